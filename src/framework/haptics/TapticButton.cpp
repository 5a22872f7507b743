#include "framework/haptics/TapticButton.h"

#include "framework/haptics/TapticManager.h"

namespace game {

void TapticButton::Click() {
    ButtonBase::Click();
    TapticManager::Instance().Impact(impactFeedbackType);
}

void TapticButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("impactFeedbackType", impactFeedbackType);
}

}  // namespace game
