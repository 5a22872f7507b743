/*
 * Stores a joint's swing axis and its twist and swing limits, with each setter calling the
 * inherited Changed after the new value is in place.
 */
#include "platform/physics/CharacterJoint.h"

namespace engine {

// The axis is kept exactly as given, without normalising it.
void CharacterJoint::SetSwingAxis(const Vector3& axis) {
    swingAxis_ = axis;
    Changed();
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) {
    lowTwistLimit_ = limit;
    Changed();
}

void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) {
    highTwistLimit_ = limit;
    Changed();
}

void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) {
    swing1Limit_ = limit;
    Changed();
}

void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) {
    swing2Limit_ = limit;
    Changed();
}

// Fields are visited after the base class's own, and Changed is not called here.
void CharacterJoint::VisitFields(FieldVisitor& visitor) {
    Joint::VisitFields(visitor);
    visitor("swingAxis", swingAxis_);
    visitor("lowTwistLimit", lowTwistLimit_);
    visitor("highTwistLimit", highTwistLimit_);
    visitor("swing1Limit", swing1Limit_);
    visitor("swing2Limit", swing2Limit_);
}

}  // namespace engine
