/*
 * Makes its object active when the given state is in its list and inactive otherwise; an empty
 * list therefore hides it for every state.
 */
#include "framework/ui/states/GameStateSwitchableUiElement.h"

#include <algorithm>

namespace game {

void GameStateSwitchableUiElement::ApplyNewState(GameState state) {
    sceneObject().SetActive(std::ranges::find(_activeStates, state) != _activeStates.end());
}

void GameStateSwitchableUiElement::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_activeStates", _activeStates);
}

}  // namespace game
