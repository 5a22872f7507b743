#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class SceneObject;

// Alpha, interactivity and hit-testing of everything below it. Groups combine up the parents until one that
// ignores its parents; disabled groups count for nothing. Alpha is only drawn: it never gates input.
class CanvasGroup final : public Behaviour {
    ENGINE_TYPE(CanvasGroup, Behaviour)

public:
    CanvasGroup() = default;

    float alpha() const { return alpha_; }
    // Clamped to [0, 1]; NaN is ignored.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the groups on the object and above it allow.
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
    static float CombinedAlpha(const SceneObject& object);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void AfterFieldsWritten() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
