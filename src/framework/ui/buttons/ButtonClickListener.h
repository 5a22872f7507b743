#pragma once

#include <string>

#include "framework/Prelude.h"
#include "platform/ui/Button.h"

namespace game {

// Sends its key through the event hub on every click of its button while it is enabled.
class ButtonClickListener : public Behaviour {
    ENGINE_TYPE(ButtonClickListener, Behaviour)

public:
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    std::string _key;
    Ref<engine::Button> _button;
};

}  // namespace game
