#include "framework/haptics/DemoTapticCallButton.h"

#include "framework/ui/RequiredField.h"

namespace game {

void DemoTapticCallButton::Create() {
    TapticButton::Create();
    if (RequiredField(*this, _tapticNameText, "_tapticNameText"))
        _tapticNameText->SetText(ImpactFeedbackName(impactFeedbackType));
}

void DemoTapticCallButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_tapticNameText", _tapticNameText);
}

}  // namespace game
