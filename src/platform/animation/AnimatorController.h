#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

template <>
struct EnumNames<AnimatorControllerParameterType> {
    static constexpr EnumValue values[] = {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}};
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr EnumValue values[] = {{"If", 1},   {"IfNot", 2},  {"Greater", 3},
                                           {"Less", 4}, {"Equals", 6}, {"NotEqual", 7}};
};

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    void VisitFields(FieldVisitor& visitor) {
        visitor("name", name);
        visitor("type", type);
        visitor("defaultFloat", defaultFloat);
        visitor("defaultInt", defaultInt);
        visitor("defaultBool", defaultBool);
    }
};

// If / IfNot test a bool (If also a trigger); Greater / Less a float or int; Equals / NotEqual an int.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    void VisitFields(FieldVisitor& visitor) {
        visitor("mode", mode);
        visitor("parameter", parameter);
        visitor("threshold", threshold);
    }
};

// Taken when every condition holds and, with an exit time, once the state has played that far (normalized).
// The destination is entered at once and the source left `duration` seconds later.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;  // seconds of the animator's time
    float offset = 0;    // normalized start of the destination

    void VisitFields(FieldVisitor& visitor) {
        visitor("destination", destination);
        visitor("conditions", conditions);
        visitor("hasExitTime", hasExitTime);
        visitor("exitTime", exitTime);
        visitor("duration", duration);
        visitor("offset", offset);
    }
};

struct AnimatorState {
    std::string name;
    // Its length and loop; none plays for no time.
    Ref<AnimationClip> motion;
    float speed = 1;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<Ref<StateMachineBehaviour>> behaviours;

    void VisitFields(FieldVisitor& visitor) {
        visitor("name", name);
        visitor("motion", motion);
        visitor("speed", speed);
        visitor("transitions", transitions);
        visitor("behaviours", behaviours);
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;   // the first layer always weighs 1
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;

    void VisitFields(FieldVisitor& visitor) {
        visitor("name", name);
        visitor("defaultWeight", defaultWeight);
        visitor("defaultState", defaultState);
        visitor("states", states);
    }
};

// A state machine as content: parameters and layers of states joined by transitions.
class AnimatorController final : public RuntimeAnimatorController {
    ENGINE_TYPE(AnimatorController, RuntimeAnimatorController)

public:
    AnimatorController() = default;

    std::vector<AnimatorControllerParameter>& parameters() { return parameters_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    std::vector<AnimatorControllerLayer>& layers() { return layers_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }

    AnimatorController* stateMachine() const override { return const_cast<AnimatorController*>(this); }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
