#pragma once

#include "gameplay/characters/health/DamageInfo.h"
#include "gameplay/weapons/PushingWeapon.h"

namespace engine {
class SphereCollider;
}

namespace game {

// The water gun: its stream pushes and hurts bodies, sets off obstacles and breaks props under the finger; its spray
// volume keeps pushing and hurting what stays inside it, finger down or not.
class WaterWeapon : public PushingWeapon {
    ENGINE_TYPE(WaterWeapon, PushingWeapon)

public:
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;

    void VisitFields(FieldVisitor& v) override;

    float _force = 0;
    float _breakableForce = 0;
    int _unpin = 3;
    Ref<engine::SphereCollider> _sphereCollider;
    DamageInfo _damageInfo;

protected:
    void OnTriggerStay(engine::Collider& other) override;

private:
    void HurtBodyPart(Transform& part, const Vector3& direction);
};

}  // namespace game
