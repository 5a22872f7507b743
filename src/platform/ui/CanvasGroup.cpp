/*
 * Works out the alpha, interactivity and hit-testing that apply to an object by combining the
 * groups on it and above it. The three static queries share ForEachGroup and keep no cached
 * result, so a changed group or parent counts from the next call.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Visits the enabled groups that apply to the object, nearest first, until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->sceneObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // The stop is only noted here, so other groups on the same object still count; just
            // the parents are cut off.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allows = allows && g.interactable_; });
    return allows;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allows = allows && g.blocksRaycasts_; });
    return allows;
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
    float alpha = 1;
    // Alphas multiply: 0.5 on the object and 0.5 on its parent give 0.25, or 0.5 if the nearer
    // group ignores its parents.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

void CanvasGroup::AfterFieldsWritten() {
    // NaN fails both comparisons and so reaches the repair below, where it becomes 1 because
    // std::clamp would hand it back unchanged.
    if (alpha_ >= 0 && alpha_ <= 1) return;
    Debug::LogError("CanvasGroup on '" + sceneObject().name() + "': alpha " + std::to_string(alpha_) +
                    " is outside 0..1; clamped");
    alpha_ = std::isnan(alpha_) ? 1 : std::clamp(alpha_, 0.0f, 1.0f);
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("alpha", alpha_);
    visitor("interactable", interactable_);
    visitor("blocksRaycasts", blocksRaycasts_);
    visitor("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
