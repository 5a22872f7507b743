#include "platform/physics/HingeJoint.h"

#include <cmath>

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

void HingeJoint::SetSpring(const JointSpring& spring) {
    auto coefficient = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    spring_.spring = coefficient(spring.spring);
    spring_.damper = coefficient(spring.damper);
    spring_.targetPosition = std::isfinite(spring.targetPosition) ? spring.targetPosition : 0.0f;
    // Read by every step, so the joint's frames (and so its angle's zero) are kept.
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
    visitor("useSpring", useSpring_);
    visitor("spring", spring_);
}

}  // namespace engine
