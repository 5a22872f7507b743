#include "platform/physics/HingeJoint.h"

#include "platform/math/Mathf.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace engine {

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    Changed();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    Changed();
}

void HingeJoint::SetUseMotor(bool use) {
    useMotor_ = use;
    Changed();
}

void HingeJoint::SetMotor(const JointMotor& motor) {
    motor_ = motor;
    Changed();
}

float HingeJoint::angle() const {
    if (!isBuilt()) return 0;
    auto* hinge = static_cast<btHingeConstraint*>(record()->constraint.get());
    return hinge->getHingeAngle() * Mathf::Rad2Deg;
}

void HingeJoint::VisitFields(FieldVisitor& visitor) {
    Joint::VisitFields(visitor);
    visitor("useLimits", useLimits_);
    visitor("limits", limits_);
    visitor("useMotor", useMotor_);
    visitor("motor", motor_);
}

}  // namespace engine
