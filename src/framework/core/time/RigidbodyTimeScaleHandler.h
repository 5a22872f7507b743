#pragma once

#include "framework/core/time/TimeScaleHandler.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Freezes a body as kinematic while the world is frozen, and gives it back the kinematic flag it had before.
class RigidbodyTimeScaleHandler : public TimeScaleHandler {
    ENGINE_TYPE(RigidbodyTimeScaleHandler, TimeScaleHandler)

public:
    Ref<engine::Rigidbody> _rigidbody;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void ZeroTimeScaleSet() override;
    void SwitchActivity(bool isActive) override;

private:
    bool _prevValue = false;
};

}  // namespace game
