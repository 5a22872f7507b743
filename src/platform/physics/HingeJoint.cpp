/*
 * Keeps a hinge's settings and reads its angle back from Bullet. Limit and motor edits ask for a
 * rebuild through Changed(), while the spring is only stored and checked, by one method for setter
 * and content alike. Reading the angle can itself carry out a pending rebuild.
 */
#include "platform/physics/HingeJoint.h"

#include <cmath>

#include "platform/core/FieldErrors.h"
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
    spring_ = spring;
    KeepSpringValid();
    // Read by every step, so the joint's frames (and so its angle's zero) are kept.
}

void HingeJoint::KeepSpringValid() {
    KeepFieldValid(*this, "spring.spring", spring_.spring, 0.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "spring.damper", spring_.damper, 0.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "spring.targetPosition", spring_.targetPosition, 0.0f, FieldRules::Finite);
}

void HingeJoint::AfterFieldsWritten() {
    KeepSpringValid();
    Joint::AfterFieldsWritten();
}

float HingeJoint::angle() const {
    // isBuilt() syncs a joint with pending changes first, so the angle comes from the current
    // constraint. Its true result also guarantees that record() and the constraint used below are
    // not null.
    if (!isBuilt()) return 0;
    auto* hinge = static_cast<btHingeConstraint*>(record()->constraint.get());
    // Bullet answers in radians: about 1.5708 becomes 90.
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
