#pragma once

#include "gameplay/weapons/WeaponBase.h"
#include "platform/physics/RaycastHit.h"

namespace game {

// The hitscan gun: on release a ray from its muzzle makes a hit character vanish in a kill effect, breaks a hit prop
// or sets off a hit obstacle. A release whose aim ray missed turns the gun and plays its effect but casts nothing.
class RaycastWeapon : public WeaponBase {
    ENGINE_TYPE(RaycastWeapon, WeaponBase)

public:
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    virtual void HitCharacter(const engine::RaycastHit& hit);

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<EffectSpawner> _killEffect;
    Ref<Transform> _spawnPoint;
};

}  // namespace game
