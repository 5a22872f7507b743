/*
 * Holds the colour and font size of a toast's text, with usable defaults.
 */
#pragma once

#include "framework/Prelude.h"

namespace game {

struct ToastExtendedTextInfo {
    Color TextColor = Color::white();
    int FontSize = 14;

    void VisitFields(FieldVisitor& v) {
        v("TextColor", TextColor);
        v("FontSize", FontSize);
    }
};

}  // namespace game
