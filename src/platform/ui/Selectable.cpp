/*
 * Joins a control's own flag with the answer of its canvas groups, which are asked only when the
 * flag is set.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Fields.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("interactable", interactable_);
    visitor("targetGraphic", targetGraphic_);
}

}  // namespace engine
