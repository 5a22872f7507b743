#pragma once

#include "framework/Prelude.h"
#include "framework/core/states/GameState.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/Button.h"

namespace game {

// A button that puts the game into its state, while its screen is shown.
class ChangeGameStateButton : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(ChangeGameStateButton, Behaviour)

public:
    GameState SwitchState() const { return _switchState; }

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    void OnClick();

    Ref<engine::Button> _button;
    GameState _switchState = GameState::None;
};

}  // namespace game
