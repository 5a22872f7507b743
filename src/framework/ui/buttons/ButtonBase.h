#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/Button.h"

namespace game {

// A button that reacts only while its screen is shown. Buttons with an action derive and override Click, calling
// the base.
class ButtonBase : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(ButtonBase, Behaviour)

public:
    Ref<engine::Button> button;

    void Create() override;
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;
    virtual void Click() {}

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace game
