/*
 * Stores the settings of a six-axis joint and decides which edits make it build again. Axis,
 * motion and limit setters end in the base class's Changed(), while drive and target setters only
 * store, since a step reads those values afresh. Drives and the target rotation are checked
 * whether they come from a setter or from content: content fills the members directly, so
 * AfterFieldsWritten runs the same checks afterwards.
 */
#include "platform/physics/ConfigurableJoint.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/FieldErrors.h"

namespace engine {

namespace {
// Indexed like drive_ and spelled like the names in VisitFields, so an error names the field the
// way content does.
constexpr const char* kDriveNames[5] = {"xDrive", "yDrive", "zDrive", "angularXDrive", "angularYZDrive"};
}  // namespace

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
    KeepDriveValid(index);
}

// Puppets set drives at every step: a sound value costs no text.
void ConfigurableJoint::KeepDriveValid(int index) {
    JointDrive& d = drive_[index];
    // The field's name is formatted only once the rule has returned a problem. Each part is judged
    // by itself: index 3 with a damper of -2 reports angularXDrive.positionDamper and sets it to
    // 0, while its spring and maximum force stay as given.
    auto keep = [&](const char* part, float& value, float fallback, auto rule) {
        std::string problem = rule(value);
        if (problem.empty()) return;
        FieldErrors::Report(*this, fmt::format("{}.{}", kDriveNames[index], part), problem);
        value = fallback;
    };
    keep("positionSpring", d.positionSpring, 0.0f, FieldRules::FiniteZeroOrMore);
    keep("positionDamper", d.positionDamper, 0.0f, FieldRules::FiniteZeroOrMore);
    keep("maximumForce", d.maximumForce, JointDrive().maximumForce, FieldRules::ZeroOrMore);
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
}

void ConfigurableJoint::SetTargetRotation(const Quaternion& rotation) {
    bool finite = std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
                  std::isfinite(rotation.w);
    if (!finite) {
        FieldErrors::Report(*this, "targetRotation", "a rotation with a non-finite component");
        return;
    }
    targetRotation_ = rotation.normalized();
}

void ConfigurableJoint::AfterFieldsWritten() {
    for (int i = 0; i < 5; ++i) KeepDriveValid(i);
    // SetTargetRotation keeps the old target on bad input, and here the old target would be the
    // bad input itself. Resetting to the identity first means that a NaN in the content leaves the
    // identity behind.
    Quaternion written = targetRotation_;
    targetRotation_ = Quaternion::identity();
    SetTargetRotation(written);
    Joint::AfterFieldsWritten();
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
    visitor("targetRotation", targetRotation_);
}

}  // namespace engine
