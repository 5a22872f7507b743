#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

// The base of the UI's controls: interactable by its own flag and by its canvas groups.
class Selectable : public Behaviour {
    ENGINE_TYPE(Selectable, Behaviour)

public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Its own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Selectable() = default;
    // Active, enabled and interactable: when a control reacts to a click.
    bool CanReact() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
