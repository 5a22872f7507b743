#pragma once

#include "gameplay/weapons/PushingWeapon.h"

namespace game {

// Sets the bodies under the finger burning.
class FlamethrowerWeapon : public PushingWeapon {
    ENGINE_TYPE(FlamethrowerWeapon, PushingWeapon)

public:
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;

    void VisitFields(FieldVisitor& v) override;

    bool _useTimeScaleOnKill = false;
};

}  // namespace game
