#pragma once

#include "platform/core/Fields.h"

namespace engine {

// The small records joints are tuned with (angles in degrees, distances in metres).

struct JointLimits {
    float min = 0;
    float max = 0;
    void VisitFields(FieldVisitor& v) {
        v("min", min);
        v("max", max);
    }
};

struct JointMotor {
    float targetVelocity = 0;  // degrees per second
    float force = 0;
    void VisitFields(FieldVisitor& v) {
        v("targetVelocity", targetVelocity);
        v("force", force);
    }
};

struct JointSpring {
    float spring = 0;          // torque per radian away from the target
    float damper = 0;          // torque per radian per second
    float targetPosition = 0;  // degrees
    void VisitFields(FieldVisitor& v) {
        v("spring", spring);
        v("damper", damper);
        v("targetPosition", targetPosition);
    }
};

struct SoftJointLimit {
    float limit = 0;
    void VisitFields(FieldVisitor& v) { v("limit", limit); }
};

struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = 3.4028235e38f;
    void VisitFields(FieldVisitor& v) {
        v("positionSpring", positionSpring);
        v("positionDamper", positionDamper);
        v("maximumForce", maximumForce);
    }
};

enum class ConfigurableJointMotion { Locked = 0, Limited = 1, Free = 2 };

template <>
struct EnumNames<ConfigurableJointMotion> {
    static constexpr EnumValue values[] = {{"Locked", 0}, {"Limited", 1}, {"Free", 2}};
};

}  // namespace engine
