/*
 * Swaps clips of a controller by the name of the clip replaced. A lookup goes through the override
 * list first and falls back to the clip found in the controller's states, which stay unchanged.
 * SetClip checks the slot against those states before it touches the list.
 */
#include "platform/animation/AnimatorOverrideController.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace engine {

Ref<AnimatorOverrideController> AnimatorOverrideController::Create(AnimatorController* controller) {
    Ref<AnimatorOverrideController> made = DataAsset::Create<AnimatorOverrideController>();
    made->controller_ = controller;
    return made;
}

AnimationClip* AnimatorOverrideController::OriginalClip(std::string_view slot) const {
    AnimatorController* controller = controller_.Get();
    if (!controller) return nullptr;
    // States without a motion are passed over. If two clips share the name, the first in layer
    // order, then state order, is returned.
    for (const AnimatorControllerLayer& layer : controller->layers())
        for (const AnimatorState& state : layer.states)
            if (AnimationClip* clip = state.motion.Get(); clip && clip->name() == slot) return clip;
    return nullptr;
}

AnimationClip* AnimatorOverrideController::Override(std::string_view slot) const {
    // An entry whose clip is null counts as no override, so the caller falls back to the original.
    for (const ClipOverride& o : overrides_)
        if (o.slot == slot && o.clip) return o.clip.Get();
    return nullptr;
}

AnimationClip* AnimatorOverrideController::GetClip(std::string_view slot) const {
    AnimationClip* clip = Override(slot);
    return clip ? clip : OriginalClip(slot);
}

void AnimatorOverrideController::SetClip(std::string_view slot, AnimationClip* clip) {
    if (!OriginalClip(slot)) {
        Debug::LogError("AnimatorOverrideController '" + name() + "': the controller has no clip '" +
                        std::string(slot) + "' to override");
        return;
    }
    // The old entry goes first: Override returns the first match, so a second one appended behind
    // it would never be found.
    std::erase_if(overrides_, [&](const ClipOverride& o) { return o.slot == slot; });
    if (clip) overrides_.push_back(ClipOverride{std::string(slot), Ref<AnimationClip>(clip)});
}

AnimationClip* AnimatorOverrideController::ResolveClip(AnimationClip* original) const {
    AnimationClip* clip = original ? Override(original->name()) : nullptr;
    return clip ? clip : original;
}

void AnimatorOverrideController::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("controller", controller_);
    visitor("overrides", overrides_);
}

}  // namespace engine
