#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/JointSettings.h"

namespace engine {

// A ball joint with a swing cone and a twist range about the axis (a cone-twist joint; ragdolls use it). The twist
// range is symmetric in the simulation: the larger of the two twist limits is used both ways.
class CharacterJoint final : public Joint {
    ENGINE_TYPE(CharacterJoint, Joint)

public:
    CharacterJoint() = default;

    const Vector3& swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
    void SetSwing2Limit(const SoftJointLimit& limit);

    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwistLimit_{-20};
    SoftJointLimit highTwistLimit_{70};
    SoftJointLimit swing1Limit_{40};
    SoftJointLimit swing2Limit_{40};
};

}  // namespace engine
