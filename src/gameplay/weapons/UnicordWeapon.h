#pragma once

#include "gameplay/weapons/PushingWeapon.h"

namespace engine {
class SliceKnife;
}

namespace game {

// The unicorn: while the finger is down its horn blade kills the bodies it touches, sets off obstacles and breaks
// props.
class UnicordWeapon : public PushingWeapon {
    ENGINE_TYPE(UnicordWeapon, PushingWeapon)

public:
    void Initialize() override;
    void Dispose() override;
    void StartDragging() override;
    void EndDragging() override;

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::SliceKnife> _sliceKnife;
    Ref<engine::Collider> _sliceKnifeCollider;
    bool _useTimeScaleOnKill = false;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Sheathe();
};

}  // namespace game
