#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/JointSettings.h"

namespace engine {

// Turns about the axis through the anchor, optionally limited (degrees from the built pose), motor-driven (the motor
// reaches its target velocity with at most `force` of torque) and sprung towards a target angle.
class HingeJoint final : public Joint {
    ENGINE_TYPE(HingeJoint, Joint)

public:
    HingeJoint() = default;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    const JointMotor& motor() const { return motor_; }
    void SetMotor(const JointMotor& motor);
    bool useSpring() const { return useSpring_; }
    void SetUseSpring(bool use) { useSpring_ = use; }
    const JointSpring& spring() const { return spring_; }
    // Negative or non-finite coefficients, and a non-finite target, are errors and count as 0 (also from content).
    void SetSpring(const JointSpring& spring);

    // Degrees from the built pose; 0 while the joint is not built.
    float angle() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override;

private:
    void KeepSpringValid();

    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
    bool useSpring_ = false;
    JointSpring spring_;
};

}  // namespace engine
