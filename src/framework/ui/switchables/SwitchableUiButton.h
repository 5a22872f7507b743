/*
 * Adds to the image toggle a label with one text and one colour for each state, chosen in Refresh.
 */
#pragma once

#include <string>

#include "framework/ui/switchables/SwitchableUiImage.h"
#include "platform/ui/Text.h"

namespace game {

// A toggle whose label also tells its state.
class SwitchableUiButton : public SwitchableUiImage {
    ENGINE_TYPE(SwitchableUiButton, SwitchableUiImage)

public:
    void Refresh(bool isActive) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Ref<engine::Text> _text;
    std::string _enabledText;
    std::string _disabledText;
    // Both colours start as white, so until one is changed only the text differs.
    Color _enabledColor = Color::white();
    Color _disabledColor = Color::white();
};

}  // namespace game
