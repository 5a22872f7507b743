/*
 * Compiles a controller's layers, states and transitions into index-based tables and plays them,
 * one update at a time. Bind fills the tables, Restart puts parameters and layers at their
 * defaults, and Unbind empties the tables and ends the behaviour copies; Bind only appends, so
 * Unbind has to come before a second Bind. UpdateAll calls Step, which scales the time and takes
 * the layers in index order: a requested Play, a pending enter, the advance of time, clip events,
 * then the end or the start of a transition. State behaviours and event receivers run in the
 * middle of this and may rebind or restart the animator. The code that calls them therefore
 * compares generation_ after each callback, and a false result passed upward ends the whole step.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/EnabledRegistry.h"

namespace engine {

namespace {

// The passes of a looping clip whose events one update sends at most.
constexpr int kMaxEventPasses = 16;

// Names behind the hashes, for warnings that name what was asked for.
std::unordered_map<int, std::string>& HashedNames() {
    // Constructed on first use, so a name hashed while another source file initialises its statics
    // still finds a live map.
    static std::unordered_map<int, std::string> names;
    return names;
}

// The result completes a sentence such as "parameter ... does not exist": a name that went through
// StringToHash appears in quotes, another id as "with hash 123".
std::string NameOfHash(int id) {
    auto it = HashedNames().find(id);
    return it != HashedNames().end() ? "'" + it->second + "'" : "with hash " + std::to_string(id);
}

const char* ParameterTypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Gives an animator its own instance of a controller's behaviour, so fields changed while playing
// do not reach the original. Only what VisitFields reports is carried over; a member it leaves out
// keeps its default. Null when the created object is not a StateMachineBehaviour.
Ref<StateMachineBehaviour> Copy(StateMachineBehaviour& original) {
    Ref<DataAsset> made = DataAsset::Create(original.GetType());
    auto* copy = dynamic_cast<StateMachineBehaviour*>(made.Get());
    if (!copy) return nullptr;
    FieldCollector from, to;
    original.VisitFields(from);
    copy->VisitFields(to);
    // Fields are paired by position, not by name. This works because both objects have the same
    // type and so report their fields in the same order.
    for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i)
        to.fields[i].field.type->assign(to.fields[i].field.ptr, from.fields[i].field.ptr);
    copy->SetName(original.name());
    return Ref<StateMachineBehaviour>(copy);
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and machines.
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned: a signed char above 127 would be sign-extended and change the
    // hash between platforms. The multiplication wraps modulo 2^32, which unsigned arithmetic
    // guarantees.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const int id = static_cast<int>(hash);
    // An entry already there is kept, so if two names share a hash, warnings show the one hashed
    // first.
    HashedNames().try_emplace(id, name);
    return id;
}

// Binding and starting

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    controller_ = controller;
    Unbind();
    // An inactive animator is left unbound. OnEnable then sees that the bound machine differs from
    // the controller's and binds it.
    if (isActiveAndEnabled()) {
        Bind();
        Restart();
    }
}

// Zero (a pause) and negative values are accepted. A NaN or infinity would be added into the state
// times and stay there, so it is refused.
void Animator::SetSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

// Expects empty tables. The compiled states and transitions keep raw pointers to elements of the
// controller's own lists, so those lists must not change while the machine is bound. Parameters
// come first because transition conditions are resolved to their indices.
void Animator::Bind() {
    ++generation_;
    RuntimeAnimatorController* runtime = controller_.Get();
    AnimatorController* machine = runtime ? runtime->stateMachine() : nullptr;
    bound_ = machine;
    if (!machine) return;
    const std::string owner = "AnimatorController '" + machine->name() + "'";
    for (const AnimatorControllerParameter& p : machine->parameters())
        parameters_.push_back(
            Parameter{p.name, StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    // With duplicate names the first parameter wins, as it does in FindParameter.
    const auto parameterIndex = [&](const std::string& name) {
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].name == name) return static_cast<int>(i);
        return -1;
    };
    const auto& sourceLayers = machine->layers();
    for (size_t li = 0; li < sourceLayers.size(); ++li) {
        const AnimatorControllerLayer& source = sourceLayers[li];
        Layer& layer = layers_.emplace_back();
        layer.name = source.name;
        for (const AnimatorState& s : source.states) {
            State& state = layer.states.emplace_back();
            state.source = &s;
            // Looks at the clip the state names itself; a replacement chosen through ResolveClip
            // is not examined here.
            if (AnimationClip* clip = s.motion.Get(); clip && !clip->hasValidLength())
                Debug::LogError(owner + ", layer '" + source.name + "', state '" + s.name + "': clip '" + clip->name() +
                                "' has no valid length; it plays for no time");
            state.shortHash = StringToHash(s.name);
            // A state "Run" on layer "Base" answers to both "Run" and "Base.Run". The full form
            // tells apart states of the same name on different layers.
            state.fullHash = StringToHash(source.name + "." + s.name);
            for (const Ref<StateMachineBehaviour>& b : s.behaviours) {
                Ref<StateMachineBehaviour> copy = b ? Copy(*b) : nullptr;
                if (!copy) continue;
                copy->layerIndex_ = static_cast<int>(li);
                state.behaviours.push_back(copy);
            }
        }
        const auto stateIndex = [&](const std::string& name) {
            for (size_t i = 0; i < source.states.size(); ++i)
                if (source.states[i].name == name) return static_cast<int>(i);
            return -1;
        };
        // layer.states received one entry per source state in the same order, so an index into one
        // list is valid in the other.
        for (size_t si = 0; si < source.states.size(); ++si) {
            const AnimatorState& s = source.states[si];
            const std::string where = owner + ", layer '" + source.name + "', state '" + s.name + "': ";
            for (const AnimatorStateTransition& t : s.transitions) {
                Transition transition{stateIndex(t.destination), &t, {}};
                bool usable = transition.destination >= 0;
                if (!usable) Debug::LogError(where + "transition to unknown state '" + t.destination + "'");
                for (const AnimatorCondition& c : t.conditions) {
                    const int index = parameterIndex(c.parameter);
                    if (index < 0) {
                        Debug::LogError(where + "condition on unknown parameter '" + c.parameter + "'");
                        usable = false;
                    }
                    // Pushed even when it is -1, to keep this list parallel to the conditions. A
                    // -1 is never used as an index, because the transition is then dropped below.
                    // Dropping it whole also prevents it from firing with one condition fewer than
                    // authored.
                    transition.parameters.push_back(index);
                }
                if (usable) layer.states[si].transitions.push_back(std::move(transition));
            }
        }
        // An empty name selects the first state, or -1 when the layer has no states. An unknown
        // name gives -1 first and is replaced below, after the error is logged.
        layer.defaultState =
            source.defaultState.empty() ? (source.states.empty() ? -1 : 0) : stateIndex(source.defaultState);
        if (layer.defaultState < 0 && !source.defaultState.empty()) {
            Debug::LogError(owner + ", layer '" + source.name + "': unknown default state '" + source.defaultState +
                            "'; the first state is used");
            layer.defaultState = source.states.empty() ? -1 : 0;
        }
    }
}

// The new generation stops an update that is in progress when a callback led here. The behaviours
// are gathered first because clearing the layers drops the lists that hold them.
void Animator::Unbind() {
    ++generation_;
    std::vector<Ref<StateMachineBehaviour>> behaviours;
    for (Layer& layer : layers_)
        for (State& state : layer.states)
            behaviours.insert(behaviours.end(), state.behaviours.begin(), state.behaviours.end());
    // The tables are emptied before OnDestroy runs, so a behaviour that calls back into the
    // animator finds no layers and no bound controller rather than half-removed ones.
    layers_.clear();
    parameters_.clear();
    bound_ = nullptr;
    for (const Ref<StateMachineBehaviour>& behaviour : behaviours) {
        if (!behaviour) continue;
        try {
            behaviour->OnDestroy();
        } catch (...) {
            Debug::LogException(std::current_exception(), "state behaviour '" + behaviour->name() + "'");
        }
        Destroy(behaviour);
    }
}

// Keeps the compiled tables and the behaviour copies and resets only what playing has changed.
// Parameters and layers are matched to the controller by index, which relies on the order Bind
// gave them.
void Animator::Restart() {
    ++generation_;
    if (AnimatorController* machine = bound_.Get()) {
        const auto& sources = machine->parameters();
        for (size_t i = 0; i < parameters_.size() && i < sources.size(); ++i) {
            parameters_[i].floatValue = sources[i].defaultFloat;
            parameters_[i].intValue = sources[i].defaultInt;
            parameters_[i].boolValue = sources[i].defaultBool;
        }
        for (size_t i = 0; i < layers_.size() && i < machine->layers().size(); ++i)
            layers_[i].weight = i == 0 ? 1 : std::clamp(machine->layers()[i].defaultWeight, 0.0f, 1.0f);
    }
    for (Layer& layer : layers_) {
        layer.current = Playing{layer.defaultState, 0, true};
        layer.next = Playing{};
        layer.transitionElapsed = 0;
        // OnStateEnter is only marked as due here and is called by the layer's next update, so no
        // behaviour runs inside a restart. A layer without states has nothing to enter.
        layer.enterPending = layer.defaultState >= 0;
        layer.pendingPlay.reset();
    }
}

void Animator::OnEnable() {
    EnabledRegistry<Animator>::Add(this);
    RuntimeAnimatorController* runtime = controller_.Get();
    // Binding is repeated only if the controller's machine has changed or nothing was compiled
    // yet. Otherwise the behaviour copies survive a disable and enable, with whatever their own
    // fields hold, and only Restart runs.
    if (bound_.Get() != (runtime ? runtime->stateMachine() : nullptr) || (runtime && layers_.empty())) {
        Unbind();
        Bind();
    }
    Restart();
}

// The tables stay bound, so queries and parameter calls keep working while disabled. generation_
// is not changed either.
void Animator::OnDisable() {
    EnabledRegistry<Animator>::Remove(this);
}

void Animator::AfterFieldsWritten() {
    // Values written through VisitFields bypass SetSpeed, so the same finite rule is applied again
    // here.
    if (std::isfinite(speed_)) return;
    Debug::LogError("Animator on '" + sceneObject().name() + "': speed must be finite; 1 is used");
    speed_ = 1;
}

void Animator::OnDestroy() {
    Unbind();
}

// Parameters

const Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type) const {
    // Null has three causes, each logged: no bound controller, a parameter of another type, or an
    // unknown id. Setters then do nothing and getters return false or 0. The first parameter with
    // the hash decides, and a wrong type ends the search.
    if (!bound_) {
        Debug::LogWarning("Animator on '" + sceneObject().name() + "' is not playing a controller");
        return nullptr;
    }
    for (const Parameter& p : parameters_) {
        if (p.hash != id) continue;
        if (p.type == type) return &p;
        Debug::LogWarning("Animator on '" + sceneObject().name() + "': parameter '" + p.name + "' is a " +
                          ParameterTypeName(p.type) + ", not a " + ParameterTypeName(type));
        return nullptr;
    }
    Debug::LogWarning("Animator on '" + sceneObject().name() + "': parameter " + NameOfHash(id) + " does not exist");
    return nullptr;
}

// The trigger stays set across updates until a transition that names it starts, ResetTrigger
// clears it, or a restart restores its default.
void Animator::SetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(int id) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Trigger)) p->boolValue = false;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float)) p->floatValue = value;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float);
    return p ? p->floatValue : 0;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int)) p->intValue = value;
}

int Animator::GetInteger(int id) const {
    const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Int);
    return p ? p->intValue : 0;
}

// States

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    // Only records a request, and a later Play on the same layer replaces it. ApplyPendingPlay
    // carries it out when that layer is next updated: if a callback of layer 0 plays a state on
    // layer 1, this happens within the same step, because layer 1 comes afterwards.
    for (int li = 0; li < layerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        const auto& states = layers_[static_cast<size_t>(li)].states;
        for (size_t si = 0; si < states.size(); ++si) {
            if (states[si].shortHash != stateNameHash && states[si].fullHash != stateNameHash) continue;
            layers_[static_cast<size_t>(li)].pendingPlay = std::make_pair(static_cast<int>(si), normalizedTime);
            return;
        }
    }
    Debug::LogWarning("Animator on '" + sceneObject().name() + "': Play could not find state " +
                      NameOfHash(stateNameHash) + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
}

const Animator::Layer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < layerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

// Resolved at each call instead of being stored at bind time, so length, looping, events and root
// motion all follow the clip the controller currently supplies.
AnimationClip* Animator::ClipOf(const State& state) const {
    RuntimeAnimatorController* runtime = controller_.Get();
    AnimationClip* original = state.source->motion.Get();
    return runtime ? runtime->ResolveClip(original) : original;
}

float Animator::LengthOf(const State& state) const {
    AnimationClip* clip = ClipOf(state);
    return clip ? clip->length() : 0;
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer, const Playing& playing) const {
    AnimatorStateInfo info;
    if (playing.state < 0) return info;
    const State& state = layer.states[static_cast<size_t>(playing.state)];
    AnimationClip* clip = ClipOf(state);
    info.shortNameHash = state.shortHash;
    info.fullPathHash = state.fullHash;
    info.length = clip ? clip->length() : 0;
    // Not wrapped at 1: 2.5 seconds into a 2 second clip reads 1.25, which is one full pass and a
    // quarter. A state without length reads 1, as if it had finished.
    info.normalizedTime = info.length > 0 ? static_cast<float>(playing.time / info.length) : 1;
    info.speed = state.source->speed;
    info.loop = clip && clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const Layer* l = FindLayer(layer);
    return l ? InfoOf(*l, l->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const Layer* l = FindLayer(layer);
    return l ? InfoOf(*l, l->next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const Layer* l = FindLayer(layer);
    return l && l->next.state >= 0;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    const Layer* l = FindLayer(layer);
    return l && std::any_of(l->states.begin(), l->states.end(), [&](const State& s) {
               return s.shortHash == stateNameHash || s.fullHash == stateNameHash;
           });
}

std::string Animator::GetLayerName(int layer) const {
    const Layer* l = FindLayer(layer);
    return l ? l->name : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const Layer* l = FindLayer(layer);
    return l ? l->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // NaN has to be refused here, because std::clamp would return it unchanged. Infinities are
    // clamped to 0 or 1.
    if (layer <= 0 || layer >= layerCount() || std::isnan(weight)) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The member pointer selects the linear or the angular velocity. During a transition the state
// being left still drives the motion, without blending. An authored speed of 2 with animator speed
// 1.5 and state speed 0.5 gives 1.5, turned from local to world space.
Vector3 Animator::RootMotion(const Vector3& (AnimationClip::*authored)() const) const {
    const Layer* l = FindLayer(0);
    if (!isActiveAndEnabled() || !l || l->current.state < 0) return Vector3::zero();
    const State& state = l->states[static_cast<size_t>(l->current.state)];
    AnimationClip* clip = ClipOf(state);
    if (!clip) return Vector3::zero();
    return transform().rotation() * ((clip->*authored)() * (speed_ * state.source->speed));
}

Vector3 Animator::velocity() const {
    return RootMotion(&AnimationClip::rootVelocity);
}

Vector3 Animator::angularVelocity() const {
    return RootMotion(&AnimationClip::rootAngularVelocity);
}

// The update

void Animator::UpdateAll() {
    for (Animator* animator : EnabledRegistry<Animator>::Live()) {
        // Callbacks of an animator stepped earlier in this loop can disable a later one, so the
        // state is asked again just before the step.
        if (!animator->isActiveAndEnabled()) continue;
        animator->Step(animator->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                                   : Time::deltaTime());
    }
}

void Animator::Step(float deltaTime) {
    // The animator's speed is applied here once for all layers; the speed of the single state is
    // applied in Advance.
    const float delta = deltaTime * speed_;
    for (int i = 0; i < layerCount(); ++i)
        if (!UpdateLayer(i, delta)) return;
}

bool Animator::UpdateLayer(int index, float delta) {
    const uint64_t generation = generation_;
    // Looks the layer up at each use, so no reference is held across callbacks that may rebuild
    // layers_.
    const auto layer = [&]() -> Layer& { return layers_[static_cast<size_t>(index)]; };
    if (!ApplyPendingPlay(index)) return false;
    if (layer().enterPending) {
        // Cleared before the callback, so that a restart made inside it keeps the pending enter it
        // has just set.
        layer().enterPending = false;
        if (!Enter(index, layer().current)) return false;
    }
    if (layer().current.state < 0) return true;

    // A layer of weight 0 still advances and changes states; only its events are withheld.
    const bool sendsEvents = index == 0 || layer().weight > 0;
    std::vector<AnimationEvent> events;
    // Events are collected from both states and sent after both times have moved, so receivers see
    // a consistent layer. `from` is the normalized time before this update and is needed for the
    // exit time test below.
    const double from = Advance(layer(), layer().current, delta, sendsEvents ? &events : nullptr);
    const bool inTransition = layer().next.state >= 0;
    if (inTransition) {
        Advance(layer(), layer().next, delta, sendsEvents ? &events : nullptr);
        layer().transitionElapsed += delta;
    }
    if (!SendEvents(events) || generation != generation_) return false;

    if (inTransition) {
        // The tolerance covers rounding in the summed steps: three steps of 0.1f add up to
        // slightly less than 0.3f, and without it the transition would last one update longer.
        // Until it ends no other transition is considered; only Play can cut it short.
        if (layer().transitionElapsed + 1e-6 < layer().transitionDuration) return true;
        const Playing left = layer().current;
        // The destination becomes current before OnStateExit runs, so a behaviour that queries the
        // animator there already sees the new state. The old one is copied because it is
        // overwritten here.
        layer().current = layer().next;
        layer().next = Playing{};
        return Exit(index, left);
    }

    const State& state = layer().states[static_cast<size_t>(layer().current.state)];
    const float length = LengthOf(state);
    AnimationClip* clip = ClipOf(state);
    const bool loops = clip && clip->isLooping() && length > 0;
    // Without a length the state counts as played through, so an exit time of up to 1 is met at
    // once.
    const double now = length > 0 ? layer().current.time / length : 1;
    // List order is priority: the first transition that passes its tests is taken.
    for (const Transition& t : state.transitions) {
        if (!ConditionsHold(t)) continue;
        if (t.source->hasExitTime) {
            // With exit 0.75 on a looping state, an update from 0.9 to 1.2 finds the last crossing
            // at 0.75, not after 0.9, and waits. An update from 1.7 to 1.8 finds 1.75 and goes on.
            // Conditions of a looping state must therefore hold in the very update that crosses
            // the exit time, while a state that does not loop stays eligible once past it.
            const double exit = t.source->exitTime;
            if (now < exit) continue;
            // A looping state reaches its exit time once per pass.
            if (loops && exit + std::floor(now - exit) <= from) continue;
        }
        // Done before the enter callback, so a trigger that a behaviour sets there is not wiped.
        ConsumeTriggers(t);
        const State& destination = layer().states[static_cast<size_t>(t.destination)];
        // The offset is a fraction of the destination's length: 0.25 of a 2 second clip starts it
        // at 0.5 seconds. Its time begins to move at the next update.
        layer().next = Playing{t.destination, t.source->offset * LengthOf(destination), true};
        layer().transitionElapsed = 0;
        layer().transitionDuration = std::max(0.0f, t.source->duration);
        // The destination is entered when the transition starts, and the old state is exited when
        // it ends. With a duration of 0 both happen here, still enter before exit.
        if (!Enter(index, layer().next)) return false;
        if (layer().transitionDuration > 0) return true;
        const Playing left = layer().current;
        layer().current = layer().next;
        layer().next = Playing{};
        return Exit(index, left);
    }
    return true;
}

bool Animator::ApplyPendingPlay(int index) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    if (!layer.pendingPlay) return true;
    // Copied out and cleared before any callback, so a Play made by a behaviour below is kept as a
    // new request for the next update.
    const auto [target, normalizedTime] = *layer.pendingPlay;
    layer.pendingPlay.reset();
    const bool wasPlaying = layer.current.state == target || layer.next.state == target;
    // The target may be the current state or the destination of a running transition. If it is
    // both, the current one's time is kept.
    const double keptTime = layer.current.state == target ? layer.current.time : layer.next.time;
    std::vector<Playing> leaving;
    // A default state whose enter is still due was never entered, so it is not left either.
    if (layer.current.state >= 0 && layer.current.state != target && !layer.enterPending)
        leaving.push_back(layer.current);
    if (layer.next.state >= 0 && layer.next.state != target) leaving.push_back(layer.next);
    // Negative infinity is kKeepTime, the mark for "no time given". Otherwise the value is scaled
    // by the length: 0.5 on a 2 second clip starts at 1 second.
    const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
    const double time =
        keepTime ? (wasPlaying ? keptTime : 0) : normalizedTime * LengthOf(layer.states[static_cast<size_t>(target)]);
    // A state already entered is not entered again, even when Play moves its time. A default state
    // whose enter is still due does get it now.
    const bool enteredAlready = wasPlaying && !layer.enterPending;
    layer.current = Playing{target, time, !keepTime || !wasPlaying};
    layer.next = Playing{};
    layer.enterPending = false;
    // Here the old states are exited before the new one is entered, the reverse of a transition.
    // Up to two are left: the current state and a transition's destination.
    for (const Playing& p : leaving)
        if (!Exit(index, p)) return false;
    return enteredAlready || Enter(index, layers_[static_cast<size_t>(index)].current);
}

// Takes the events in the interval (from, to], so one that falls exactly on the end is sent now
// and not repeated next time. When time runs backwards the interval is empty and no events are
// collected. Time moves on even when `events` is null.
double Animator::Advance(const Layer& layer, Playing& playing, double delta,
                         std::vector<AnimationEvent>* events) const {
    const State& state = layer.states[static_cast<size_t>(playing.state)];
    AnimationClip* clip = ClipOf(state);
    const double length = clip ? clip->length() : 0;
    const double from = playing.time;
    // A state that just began still owes the events at its start.
    const double eventsFrom = playing.fresh ? from - 1e-9 : from;
    playing.time += delta * state.source->speed;
    playing.fresh = false;
    if (events && clip) {
        const double to = playing.time;
        // (time of the pass, event), so that events of several passes come in the order they were passed.
        std::vector<std::pair<double, const AnimationEvent*>> passed;
        // For a looping 2 second clip with an event at 0.5, an update from 0.4 to 4.6 yields
        // passes at 0.5, 2.5 and 4.5. For a 0.25 second clip with an event at 0, an update from 0
        // to 10 owes 40 passes; `first` becomes 40 - 15 = 25, so passes 25 to 40 are sent.
        for (const AnimationEvent& e : clip->events()) {
            if (!clip->isLooping() || length <= 0) {
                if (eventsFrom < e.time && e.time <= to) passed.emplace_back(e.time, &e);
                continue;
            }
            // Every pass k at which the event lies in (from, to], the last kMaxEventPasses of them: a clip far
            // shorter than the update would owe passes beyond count.
            const double first = std::max({0.0, std::ceil((eventsFrom - e.time) / length),
                                           std::floor((to - e.time) / length) - (kMaxEventPasses - 1)});
            // The ceil above can land exactly on the start of the interval, a moment the previous
            // update already covered; the strict comparison leaves it out.
            for (int n = 0; n < kMaxEventPasses && e.time + (first + n) * length <= to; ++n)
                if (eventsFrom < e.time + (first + n) * length) passed.emplace_back(e.time + (first + n) * length, &e);
        }
        // The loop above groups passes by event, so they are sorted by time. A stable sort keeps
        // events of the same moment in the clip's order. They are then copied out, so a receiver
        // may change the clip's list without disturbing the sending.
        std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [when, e] : passed) events->push_back(*e);
    }
    return length > 0 ? from / length : 1;
}

bool Animator::SendEvents(const std::vector<AnimationEvent>& events) {
    const uint64_t generation = generation_;
    for (const AnimationEvent& e : events) {
        // Receivers are looked up again for each event, so one added or removed during an earlier
        // event is taken into account. An exception is logged and the remaining receivers are
        // still called.
        for (IAnimationEventReceiver* receiver : sceneObject().GetComponents<IAnimationEventReceiver>()) {
            auto* component = dynamic_cast<Component*>(receiver);
            if (!component || !component->isActiveAndEnabled()) continue;
            try {
                receiver->OnAnimationEvent(e);
            } catch (...) {
                Debug::LogException(std::current_exception(),
                                    "animation event '" + e.functionName + "' on '" + sceneObject().name() + "'");
            }
            // Disabling does not change generation_, so it is tested separately. Disabling and
            // enabling again within one callback is caught by the generation, because OnEnable
            // restarts.
            if (generation != generation_ || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

// All conditions must hold. A transition without any passes here and depends on its exit time
// alone, or fires at the first chance if it has none.
bool Animator::ConditionsHold(const Transition& transition) const {
    const auto& conditions = transition.source->conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const AnimatorCondition& c = conditions[i];
        const Parameter& p = parameters_[static_cast<size_t>(transition.parameters[i])];
        const bool isInt = p.type == AnimatorControllerParameterType::Int;
        // Lets Greater and Less serve both number types. Both are strict: a value equal to the
        // threshold satisfies neither.
        const float number = isInt ? static_cast<float>(p.intValue) : p.floatValue;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is truncated to an int, so 2.7 matches the value 2. For a
                // parameter that is not an Int, both Equals and NotEqual fail.
                holds = isInt && p.intValue == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = isInt && p.intValue != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears the triggers the taken transition names. Bools keep their value, and triggers of
// transitions not taken stay set.
void Animator::ConsumeTriggers(const Transition& transition) {
    for (int index : transition.parameters) {
        Parameter& p = parameters_[static_cast<size_t>(index)];
        if (p.type == AnimatorControllerParameterType::Trigger) p.boolValue = false;
    }
}

bool Animator::Enter(int layerIndex, const Playing& playing) {
    return CallBehaviours(layerIndex, playing, &StateMachineBehaviour::OnStateEnter);
}

bool Animator::Exit(int layerIndex, const Playing& playing) {
    return CallBehaviours(layerIndex, playing, &StateMachineBehaviour::OnStateExit);
}

bool Animator::CallBehaviours(int layerIndex, const Playing& playing,
                              void (StateMachineBehaviour::*callback)(Animator&, const AnimatorStateInfo&, int)) {
    const uint64_t generation = generation_;
    const Layer& layer = layers_[static_cast<size_t>(layerIndex)];
    if (playing.state < 0) return true;
    // `layer` and `playing` may refer into layers_, so both are read only before the first
    // callback. Each behaviour receives this same snapshot, even if an earlier one changed
    // something.
    const AnimatorStateInfo info = InfoOf(layer, playing);
    // A copy of the list, because a callback can rebind the animator and clear the layer while the
    // loop is running.
    const auto behaviours = layer.states[static_cast<size_t>(playing.state)].behaviours;
    for (const Ref<StateMachineBehaviour>& behaviour : behaviours) {
        StateMachineBehaviour* b = behaviour.Get();
        if (!b) continue;
        try {
            (b->*callback)(*this, info, layerIndex);
        } catch (...) {
            Debug::LogException(std::current_exception(),
                                "state behaviour '" + b->name() + "' on '" + sceneObject().name() + "'");
        }
        // The remaining behaviours belong to a binding or run that has ended, so they are skipped
        // and the caller must not touch the layer again.
        if (generation != generation_) return false;
    }
    return true;
}

// Only settings are visited. Tables, parameters and play state are not stored; OnEnable rebuilds
// or resets them from the controller.
void Animator::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("controller", controller_);
    visitor("speed", speed_);
    visitor("updateMode", updateMode_);
}

}  // namespace engine
