#pragma once

#include <string>

#include "gameplay/projectiles/BulletBase.h"

namespace engine {
class SphereCollider;
}

namespace game {

class Sound3dSfxSource;

// A projectile under physics that explodes on a body or when its lifetime ends: it hurts the other team's bodies
// within its blast sphere, breaks breakables and pushes the other bodies there.
class Grenade : public BulletBase {
    ENGINE_TYPE(Grenade, BulletBase)

public:
    void Initialize() override;
    bool TryDamage(const Ref<Transform>& hitTransform, const Vector3& hitPoint, bool canHit) override;
    void DestroyTimerCompleted() override;
    void Explosion();

    void VisitFields(FieldVisitor& v) override;

    bool _useConstantForce = false;
    // Its radius is the blast radius; it serves as nothing else.
    Ref<engine::SphereCollider> _radiusCollider;
    Ref<Sound3dSfxSource> _idleSound;
    bool _shouldBlowOnCollision = false;
    Ref<EffectSpawner> _explosionEffect;
    std::string _explosionSound;

protected:
    // The launch waits for the first physics step after Initialize.
    void FixedUpdate() override;

private:
    bool _isLaunchPending = false;
};

}  // namespace game
