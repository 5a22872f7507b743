#pragma once

#include <string>

#include "framework/ui/toasts/ToastExtendedTextInfo.h"
#include "framework/ui/toasts/ToastInfoBase.h"

namespace game {

// A text toast, on screen for DelayToHide + HideDuration seconds of real time.
class TextualToastInfo : public ToastInfoBase {
    ENGINE_TYPE(TextualToastInfo, ToastInfoBase)

public:
    TextualToastInfo() = default;

    // Plain text for now; a localization key once the game has localized texts.
    std::string Text;
    float DelayToHide = 1;
    float HideDuration = 0.5f;
    bool UseExtendedTextInfo = false;
    ToastExtendedTextInfo ExtendedTextInfo;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("Text", Text);
        v("DelayToHide", DelayToHide);
        v("HideDuration", HideDuration);
        v("UseExtendedTextInfo", UseExtendedTextInfo);
        v("ExtendedTextInfo", ExtendedTextInfo);
    }
};

}  // namespace game
