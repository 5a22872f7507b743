#pragma once

#include <string>
#include <vector>

#include "gameplay/projectiles/BulletBase.h"
#include "platform/routines/Routine.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// The ball gun's ball: it sticks to a body in a random colour, blinks, and splats the body after its timer.
class BallBullet : public BulletBase {
    ENGINE_TYPE(BallBullet, BulletBase)

public:
    void Initialize() override;
    // Never ends the flight by itself.
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;
    void StopDestroy() override;
    // The splat; only a body still alive is killed, but the ball goes back to its pool either way.
    void Explosion();

    Ref<CharacterBase> StuckCharacter() const { return _hitCharacter; }

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::MeshRenderer> _renderer;
    std::vector<Color> _colors;
    float _explosionTimer = 0;
    std::string _timerSound;
    std::string _explosionSound;
    Ref<EffectSpawner> _blinkingEffect;
    Ref<EffectSpawner> _explosionEffect;

private:
    void CancelExplosion();

    Ref<CharacterBase> _hitCharacter;
    engine::RoutineHandle _explosionRoutine;
};

}  // namespace game
