#pragma once

#include "framework/haptics/ImpactFeedback.h"
#include "framework/ui/buttons/ButtonBase.h"

namespace game {

// A button that gives its haptic feedback after its own click.
class TapticButton : public ButtonBase {
    ENGINE_TYPE(TapticButton, ButtonBase)

public:
    void Click() override;

    void VisitFields(FieldVisitor& visitor) override;

    ImpactFeedback impactFeedbackType = ImpactFeedback::Medium;
};

}  // namespace game
