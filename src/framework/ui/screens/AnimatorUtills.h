/*
 * Wraps an animator parameter's name and value in an object that knows which Animator setter to
 * call, so one loop can apply any kind of parameter to a list of animators. The caller builds the
 * parameter and passes it to AnimatorsSet, which uses it during the call and keeps no hold on it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "platform/animation/Animator.h"

namespace game::AnimatorUtills {

// The triggers ScreenBase fires for animated shows and hides; the animators' own parameters must
// be spelled the same.
struct AnimatorConstants {
    static constexpr const char* SHOW_KEY = "Show";
    static constexpr const char* HIDE_KEY = "Hide";
};

// A parameter value to set on animators.
class AnimatorParameter {
public:
    explicit AnimatorParameter(std::string name) : Name(std::move(name)) {}
    virtual ~AnimatorParameter() = default;
    // Each subclass picks the setter for its value type, so Name must be a parameter of that type
    // on the animator.
    virtual void PushToAnimator(engine::Animator& animator) const = 0;

    std::string Name;
};

class Bool final : public AnimatorParameter {
public:
    Bool(std::string name, bool value) : AnimatorParameter(std::move(name)), Value(value) {}
    void PushToAnimator(engine::Animator& animator) const override { animator.SetBool(Name, Value); }
    bool Value;
};

class Float final : public AnimatorParameter {
public:
    Float(std::string name, float value) : AnimatorParameter(std::move(name)), Value(value) {}
    void PushToAnimator(engine::Animator& animator) const override { animator.SetFloat(Name, Value); }
    float Value;
};

class Int final : public AnimatorParameter {
public:
    Int(std::string name, int value) : AnimatorParameter(std::move(name)), Value(value) {}
    void PushToAnimator(engine::Animator& animator) const override { animator.SetInteger(Name, Value); }
    int Value;
};

// Has no Value, since firing a trigger takes only its name.
class Trigger final : public AnimatorParameter {
public:
    explicit Trigger(std::string name) : AnimatorParameter(std::move(name)) {}
    void PushToAnimator(engine::Animator& animator) const override { animator.SetTrigger(Name); }
};

struct AnimatorHelper {
    // In list order; missing animators are skipped.
    static void AnimatorsSet(const std::vector<Ref<engine::Animator>>& animators, const AnimatorParameter& parameter) {
        for (const Ref<engine::Animator>& animator : animators)
            if (animator) parameter.PushToAnimator(*animator);
    }
};

}  // namespace game::AnimatorUtills
