#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/components/ClampInfo.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Caps a body's speeds every physics step, in the order the limits are listed (so the strictest one of a type wins).
class RigidbodyClamper : public Behaviour {
    ENGINE_TYPE(RigidbodyClamper, Behaviour)

public:
    std::vector<ClampInfo> _clampInfos;
    Ref<engine::Rigidbody> _rigidbody;

    // Every limit of that type; the body's maximum angular velocity set at creation stays as it is.
    void SetClampVelocity(float value) { SetClamp(ClampType::Velocity, value); }
    void SetClampAngularVelocity(float value) { SetClamp(ClampType::AngularVelocity, value); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetClamp(ClampType type, float value);
};

}  // namespace game
