/*
 * Sets the configured game state when its button is clicked, listening only from the screen's Show
 * to its Hide.
 */
#include "framework/ui/states/ChangeGameStateButton.h"

#include "framework/ui/RequiredField.h"

#include "framework/core/states/GameStateManager.h"

namespace game {

void ChangeGameStateButton::Show() {
    if (RequiredField(*this, _button, "_button")) _button->onClick().Add(this, &ChangeGameStateButton::OnClick);
}

// Removes the same object and method pair that Show added, so shows and hides must alternate.
void ChangeGameStateButton::Hide() {
    if (_button) _button->onClick().Remove(this, &ChangeGameStateButton::OnClick);
}

void ChangeGameStateButton::OnClick() {
    // Looked up at each click; without a manager the click is logged and dropped.
    Ref<GameStateManager> manager = GameStateManager::Instance();
    if (!manager) {
        Debug::LogError("ChangeGameStateButton on '" + sceneObject().name() +
                        "': no GameStateManager to set the state on");
        return;
    }
    manager->SetGameState(_switchState);
}

void ChangeGameStateButton::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_button", _button);
    visitor("_switchState", _switchState);
}

}  // namespace game
