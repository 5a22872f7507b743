#pragma once

#include <cstdint>

#include "gameplay/weapons/WeaponBase.h"

namespace game {

class Knife;

// The knife thrower: on release, when unblocked, it turns and after a delay in real time throws a pooled spinning
// knife toward the aimed point.
class KnifeController : public WeaponBase {
    ENGINE_TYPE(KnifeController, WeaponBase)

public:
    Ref<Transform> SpawnBulletPoint() const override { return _spawnKnifePoint; }
    void Initialize() override;
    // Cancels a throw still waiting.
    void Dispose() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Knife> _knifeTemplate;
    Ref<Transform> _spawnKnifePoint;
    float _throwDelay = 0;  // real seconds

    bool _isValid = true;
    // Bumped by Dispose: a throw scheduled under an older value does nothing.
    uint32_t _throwGeneration = 0;
};

}  // namespace game
