#pragma once

#include <string>

#include "framework/Prelude.h"
#include "meta/currencies/animations/CurrencyAnimationControllerBase.h"
#include "meta/currencies/animations/CurrencyAnimationSettingsBase.h"
#include "platform/ui/Text.h"

namespace game {

// One HUD counter: its currency key ("Main", "Key", or a reward type), the flight that lands on it and its text.
// The controller's object is the counter's panel.
struct CustomCurrencyAnimateInfo {
    std::string Type;
    Ref<CurrencyAnimationSettingsBase> AnimationInfo;
    Ref<CurrencyAnimationControllerBase> CurrencyAnimationController;
    Ref<engine::Text> CurrencyText;

    void VisitFields(FieldVisitor& v) {
        v("Type", Type);
        v("AnimationInfo", AnimationInfo);
        v("CurrencyAnimationController", CurrencyAnimationController);
        v("CurrencyText", CurrencyText);
    }
};

}  // namespace game
