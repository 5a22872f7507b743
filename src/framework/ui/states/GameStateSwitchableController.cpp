/*
 * Passes the game state to the elements gathered at Create, once at each Show and again at each
 * change until Hide.
 */
#include "framework/ui/states/GameStateSwitchableController.h"

#include "framework/core/states/GameStateManager.h"

namespace game {

void GameStateSwitchableController::Create() {
    // Emptied first, so a repeated Create lists no element twice. The stored references matter
    // later: an element switched off by a state can still be reached and switched on again.
    _switchableUiElements.clear();
    for (GameStateSwitchableUiElement* element : sceneObject().GetComponentsInChildren<GameStateSwitchableUiElement>())
        _switchableUiElements.emplace_back(element);
}

void GameStateSwitchableController::Show() {
    Ref<GameStateManager> manager = GameStateManager::Instance();
    if (!manager) {
        Debug::LogError("GameStateSwitchableController on '" + sceneObject().name() +
                        "': no GameStateManager; the elements keep their activity");
        return;
    }
    manager->OnGameStateChanged.Add(this, &GameStateSwitchableController::ApplyState);
    // The event reports only later changes, so the state already in force is applied here.
    ApplyState(manager->GameState());
}

void GameStateSwitchableController::Hide() {
    if (Ref<GameStateManager> manager = GameStateManager::Instance())
        manager->OnGameStateChanged.Remove(this, &GameStateSwitchableController::ApplyState);
}

void GameStateSwitchableController::ApplyState(GameState state) {
    for (const Ref<GameStateSwitchableUiElement>& element : _switchableUiElements)
        if (element) element->ApplyNewState(state);
}

}  // namespace game
