#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/RuntimeAnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr EnumValue values[] = {{"Normal", 0}, {"UnscaledTime", 2}};
};

// Plays a controller's state machine headless: state times, transitions, state behaviours, clip events and root
// motion are exact; no pose is computed. Animators update in the frame after the normal tweens, by scaled time or
// (UnscaledTime) real time, times `speed`. When its object is activated (or it is enabled) an animator starts
// again: parameters at their defaults, every layer in its default state, whose behaviours are entered at the next
// update.
class Animator final : public Behaviour {
    ENGINE_TYPE(Animator, Behaviour)

public:
    Animator() = default;

    static int StringToHash(std::string_view name);

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
    // Binds a new controller (or none): the behaviours of the old one are destroyed and the animator starts again.
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);
    float speed() const { return speed_; }
    // Non-finite speeds are ignored.
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Parameters, by name or hash. An unknown name, or one of another type, logs a warning and does nothing.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    // Goes to the state at the next update (leaving the current one and any transition); layer -1 is the first
    // layer that has the state. Without a normalized time a state already playing keeps its time, another starts
    // at 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);

    // The state a layer plays (during a transition, the one it leaves); a default info when there is none.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition goes to; a default info outside transitions.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateNameHash) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    // Clamped to [0, 1]; the first layer always weighs 1. A layer of weight 0 sends no clip events.
    void SetLayerWeight(int layer, float weight);

    // This animator's copies of its controller's state behaviours, layer by layer, state by state.
    template <class T>
    std::vector<T*> GetBehaviours() const;

    // Root motion of the first layer's state (its clip's authored velocities turned into the world, times the
    // playing speed); zero without one or while the animator is not playing.
    Vector3 velocity() const;
    Vector3 angularVelocity() const;

    // Advances by `deltaTime` seconds (before `speed`), as the frame does. Not named Update: that is the per-frame
    // callback, which an animator does not take (the engine steps every animator from its hook).
    void Step(float deltaTime);
    // The frame's animator step (installed in the engine's hooks).
    static void UpdateAll();

    void VisitFields(FieldVisitor& visitor) override;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AfterFieldsWritten() override;

private:
    struct Transition {
        int destination = -1;
        const AnimatorStateTransition* source = nullptr;
        std::vector<int> parameters;  // per condition
    };
    struct State {
        const AnimatorState* source = nullptr;
        int shortHash = 0, fullHash = 0;
        std::vector<Transition> transitions;
        std::vector<Ref<StateMachineBehaviour>> behaviours;
    };
    // A state playing on a layer: seconds of its own time, and whether it has not been advanced since it began
    // (its events at time 0 are still due).
    struct Playing {
        int state = -1;
        double time = 0;
        bool fresh = true;
    };
    struct Layer {
        std::string name;
        int defaultState = -1;
        std::vector<State> states;
        Playing current;
        Playing next;  // the destination of a transition, state -1 outside one
        double transitionElapsed = 0;
        float transitionDuration = 0;
        float weight = 1;
        bool enterPending = false;
        std::optional<std::pair<int, float>> pendingPlay;
    };
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };

    void Bind();
    void Unbind();
    void Restart();
    const Parameter* FindParameter(int id, AnimatorControllerParameterType type) const;
    Parameter* FindParameter(int id, AnimatorControllerParameterType type) {
        return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(id, type));
    }
    const Layer* FindLayer(int layer) const;
    AnimationClip* ClipOf(const State& state) const;
    float LengthOf(const State& state) const;
    AnimatorStateInfo InfoOf(const Layer& layer, const Playing& playing) const;
    Vector3 RootMotion(const Vector3& (AnimationClip::*authored)() const) const;
    // Each returns false when a callback it made rebound, restarted or destroyed the animator: the update stops.
    bool UpdateLayer(int index, float deltaTime);
    bool ApplyPendingPlay(int index);
    bool SendEvents(const std::vector<AnimationEvent>& events);
    bool Enter(int layerIndex, const Playing& playing);
    bool Exit(int layerIndex, const Playing& playing);
    bool CallBehaviours(int layerIndex, const Playing& playing,
                        void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&, int));
    // Moves the state's time on, collecting the clip events it passes; returns the normalized time it started at.
    double Advance(const Layer& layer, Playing& playing, double delta, std::vector<AnimationEvent>* events) const;
    bool ConditionsHold(const Transition& transition) const;
    void ConsumeTriggers(const Transition& transition);

    Ref<RuntimeAnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    // The bound state machine, compiled to indices.
    Ref<AnimatorController> bound_;
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
    // Counts binds and restarts, so an update sees when a callback made one.
    uint64_t generation_ = 0;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> out;
    for (const Layer& layer : layers_)
        for (const State& state : layer.states)
            for (const Ref<StateMachineBehaviour>& behaviour : state.behaviours)
                if (auto* t = dynamic_cast<T*>(behaviour.Get())) out.push_back(t);
    return out;
}

}  // namespace engine
