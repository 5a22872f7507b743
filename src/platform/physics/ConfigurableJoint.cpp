#include "platform/physics/ConfigurableJoint.h"

namespace engine {

void ConfigurableJoint::SetSecondaryAxis(const Vector3& axis) {
    secondaryAxis_ = axis;
    Changed();
}

void ConfigurableJoint::SetMotion(int index, ConfigurableJointMotion motion) {
    motion_[index] = motion;
    Changed();
}

void ConfigurableJoint::SetDrive(int index, const JointDrive& drive) {
    drive_[index] = drive;
    Changed();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& limit) {
    linearLimit_ = limit;
    Changed();
}

void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& limit) {
    lowAngularXLimit_ = limit;
    Changed();
}

void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& limit) {
    highAngularXLimit_ = limit;
    Changed();
}

void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& limit) {
    angularYLimit_ = limit;
    Changed();
}

void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& limit) {
    angularZLimit_ = limit;
    Changed();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& position) {
    targetPosition_ = position;
    Changed();
}

void ConfigurableJoint::VisitFields(FieldVisitor& visitor) {
    Joint::VisitFields(visitor);
    visitor("secondaryAxis", secondaryAxis_);
    visitor("xMotion", motion_[0]);
    visitor("yMotion", motion_[1]);
    visitor("zMotion", motion_[2]);
    visitor("angularXMotion", motion_[3]);
    visitor("angularYMotion", motion_[4]);
    visitor("angularZMotion", motion_[5]);
    visitor("linearLimit", linearLimit_);
    visitor("lowAngularXLimit", lowAngularXLimit_);
    visitor("highAngularXLimit", highAngularXLimit_);
    visitor("angularYLimit", angularYLimit_);
    visitor("angularZLimit", angularZLimit_);
    visitor("xDrive", drive_[0]);
    visitor("yDrive", drive_[1]);
    visitor("zDrive", drive_[2]);
    visitor("angularXDrive", drive_[3]);
    visitor("angularYZDrive", drive_[4]);
    visitor("targetPosition", targetPosition_);
}

}  // namespace engine
