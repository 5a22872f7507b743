#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace engine {

// A controller's state machine with some clips swapped, by slot: the name of the clip it replaces.
class AnimatorOverrideController final : public RuntimeAnimatorController {
    ENGINE_TYPE(AnimatorOverrideController, RuntimeAnimatorController)

public:
    struct ClipOverride {
        std::string slot;
        Ref<AnimationClip> clip;
        void VisitFields(FieldVisitor& visitor) {
            visitor("slot", slot);
            visitor("clip", clip);
        }
    };

    AnimatorOverrideController() = default;
    // A new override of `controller` with no clip swapped yet.
    static Ref<AnimatorOverrideController> Create(AnimatorController* controller);

    AnimatorController* runtimeAnimatorController() const { return controller_.Get(); }
    void SetRuntimeAnimatorController(AnimatorController* controller) { controller_ = controller; }
    // The clip playing in the slot: the override, else the controller's clip of that name; null when the
    // controller has no such clip.
    AnimationClip* GetClip(std::string_view slot) const;
    // Null clears the override. A slot the controller does not have is refused with an error.
    void SetClip(std::string_view slot, AnimationClip* clip);

    AnimatorController* stateMachine() const override { return controller_.Get(); }
    AnimationClip* ResolveClip(AnimationClip* original) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    AnimationClip* OriginalClip(std::string_view slot) const;
    AnimationClip* Override(std::string_view slot) const;

    Ref<AnimatorController> controller_;
    std::vector<ClipOverride> overrides_;
};

}  // namespace engine
