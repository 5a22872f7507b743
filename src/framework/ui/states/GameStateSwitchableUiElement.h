#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/core/states/GameState.h"

namespace game {

// A UI piece shown only in some game states.
class GameStateSwitchableUiElement : public Behaviour {
    ENGINE_TYPE(GameStateSwitchableUiElement, Behaviour)

public:
    virtual void ApplyNewState(GameState state);

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::vector<GameState> _activeStates;
};

}  // namespace game
