#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

enum class PuppetState { Alive = 0, Dead = 1, Frozen = 2 };

template <>
struct EnumNames<PuppetState> {
    static constexpr EnumValue values[] = {{"Alive", 0}, {"Dead", 1}, {"Frozen", 2}};
};

// How a muscle leaves the puppet with its children: Sever cuts its own joint (the branch stays one piece), Explode
// cuts every joint of the branch, Numb cuts none (the branch hangs on, without strength).
enum class MuscleRemoveMode { Sever = 0, Explode = 1, Numb = 2 };

template <>
struct EnumNames<MuscleRemoveMode> {
    static constexpr EnumValue values[] = {{"Sever", 0}, {"Explode", 1}, {"Numb", 2}};
};

// One body part of a puppet: the configurable joint on its rigid body, and the animated transform it follows.
struct Muscle {
    Ref<ConfigurableJoint> joint;
    Ref<Transform> target;
    // Multipliers of the puppet's own weights for this muscle.
    float pinWeight = 1;
    float muscleWeight = 1;

    void VisitFields(FieldVisitor& v) {
        v("joint", joint);
        v("target", target);
        v("pinWeight", pinWeight);
        v("muscleWeight", muscleWeight);
    }

    // Run time, set when the puppet starts.
    Ref<Rigidbody> rigidbody;
    // Still driven by the puppet: false once removed, disconnected, or left out for want of a joint, body or target.
    bool inPuppet = false;
    int parent = -1;  // the muscle whose body the joint connects to
    // The body's place relative to its target, and its rotation relative to the connected body, at the start.
    Vector3 targetPositionOffset;
    Quaternion targetRotationOffset;
    Quaternion startRelativeRotation;
    Quaternion jointFrame;  // the joint's frame in the body's space, in which its target rotation is given
    // This step's multipliers from the puppet's behaviours.
    float pinFactor = 1;
    float muscleFactor = 1;
};

}  // namespace engine
