#pragma once

#include "gameplay/weapons/PushingWeapon.h"

namespace game {

class CameraController;

// Freezes the bodies under the finger; its shot sound loops while it works.
class IcethrowerWeapon : public PushingWeapon {
    ENGINE_TYPE(IcethrowerWeapon, PushingWeapon)

public:
    Ref<CameraController> Camera() const;
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;
    void TryShot(const Vector3& shotPoint, bool isHit) override;

    void VisitFields(FieldVisitor& v) override;

    bool _useTimeScaleOnKill = false;
};

}  // namespace game
