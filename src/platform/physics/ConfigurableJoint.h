#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/JointSettings.h"

namespace engine {

// Six degrees of freedom in the joint's frame (X = axis, Y = secondaryAxis), each locked, limited or free, with
// drives: spring-dampers that pull towards targetPosition and targetRotation with at most their maximumForce (a
// torque for the angular ones). Drives and targets are read by every step, so setting them (every step, as a puppet
// does) never rebuilds the joint.
class ConfigurableJoint final : public Joint {
    ENGINE_TYPE(ConfigurableJoint, Joint)

public:
    ConfigurableJoint() = default;

    const Vector3& secondaryAxis() const { return secondaryAxis_; }
    void SetSecondaryAxis(const Vector3& axis);

    ConfigurableJointMotion xMotion() const { return motion_[0]; }
    ConfigurableJointMotion yMotion() const { return motion_[1]; }
    ConfigurableJointMotion zMotion() const { return motion_[2]; }
    ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
    ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
    ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
    void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
    void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
    void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }

    // Distance from the built pose along each limited linear axis.
    const SoftJointLimit& linearLimit() const { return linearLimit_; }
    void SetLinearLimit(const SoftJointLimit& limit);
    const SoftJointLimit& lowAngularXLimit() const { return lowAngularXLimit_; }
    void SetLowAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highAngularXLimit() const { return highAngularXLimit_; }
    void SetHighAngularXLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularYLimit() const { return angularYLimit_; }
    void SetAngularYLimit(const SoftJointLimit& limit);
    const SoftJointLimit& angularZLimit() const { return angularZLimit_; }
    void SetAngularZLimit(const SoftJointLimit& limit);

    // Negative or non-finite springs and dampers, and a negative or NaN maximum force, are errors and take their
    // defaults (also from content).
    const JointDrive& xDrive() const { return drive_[0]; }
    const JointDrive& yDrive() const { return drive_[1]; }
    const JointDrive& zDrive() const { return drive_[2]; }
    const JointDrive& angularXDrive() const { return drive_[3]; }
    // One drive for both swing axes.
    const JointDrive& angularYZDrive() const { return drive_[4]; }
    void SetXDrive(const JointDrive& d) { SetDrive(0, d); }
    void SetYDrive(const JointDrive& d) { SetDrive(1, d); }
    void SetZDrive(const JointDrive& d) { SetDrive(2, d); }
    void SetAngularXDrive(const JointDrive& d) { SetDrive(3, d); }
    void SetAngularYZDrive(const JointDrive& d) { SetDrive(4, d); }

    // Where the linear drives pull this body's anchor, from the connected anchor, in the joint's frame.
    const Vector3& targetPosition() const { return targetPosition_; }
    void SetTargetPosition(const Vector3& position);
    // The rotation the angular drives pull this body's joint frame to, relative to the connected body's, in the joint's
    // frame: the identity is the pose the joint was built in. Normalized when set; a non-finite one is an error and
    // the old target stays.
    const Quaternion& targetRotation() const { return targetRotation_; }
    void SetTargetRotation(const Quaternion& rotation);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override;

private:
    void SetMotion(int index, ConfigurableJointMotion motion);
    void SetDrive(int index, const JointDrive& drive);
    void KeepDriveValid(int index);

    Vector3 secondaryAxis_ = Vector3::up();
    ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit linearLimit_;
    SoftJointLimit lowAngularXLimit_;
    SoftJointLimit highAngularXLimit_;
    SoftJointLimit angularYLimit_;
    SoftJointLimit angularZLimit_;
    JointDrive drive_[5];
    Vector3 targetPosition_ = Vector3::zero();
    Quaternion targetRotation_ = Quaternion::identity();
};

}  // namespace engine
