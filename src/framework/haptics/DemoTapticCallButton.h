#pragma once

#include "framework/haptics/TapticButton.h"
#include "platform/ui/Text.h"

namespace game {

// A haptics demo button that shows the name of its kind ("Medium").
class DemoTapticCallButton : public TapticButton {
    ENGINE_TYPE(DemoTapticCallButton, TapticButton)

public:
    void Create() override;

    void VisitFields(FieldVisitor& visitor) override;

    Ref<engine::Text> _tapticNameText;
};

}  // namespace game
