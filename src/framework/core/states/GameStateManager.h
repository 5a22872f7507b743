#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/states/GameState.h"
#include "framework/core/states/GameStateSwitchInfo.h"

namespace game {

// Holds the state the game is in, remembers the one before, raises OnGameStateChanged on each change and runs the
// transition callback registered for the pair (new state, previous state).
// Inside this class the type is spelled game::GameState, as the property GameState() hides its name.
class GameStateManager : public SingletonComponent<GameStateManager> {
    ENGINE_TYPE(GameStateManager, SingletonComponent<GameStateManager>)

public:
    // Raised after the transition callback, with the new state.
    Event<game::GameState> OnGameStateChanged;

    game::GameState GameState() const { return _gameState; }
    // Setting the current state again does nothing: no callback, no event.
    void SetGameState(game::GameState value);

    game::GameState PrevState() const { return _prevState; }
    void SetPrevState(game::GameState value) { _prevState = value; }

    // Registrations for one new state are kept in order; a change runs only the first whose PrevState matches.
    void RegisterState(game::GameState state, game::GameState prevState, std::function<void()> callback);
    // One registration per element, in the order given.
    void RegisterState(game::GameState state, const std::vector<game::GameState>& prevStates,
                       std::function<void()> callback);

    // The instance viewed as T; null when it is not a T (or is gone).
    template <class T>
    static Ref<T> SpecificInstance() {
        Ref<GameStateManager> instance = Instance();
        return Ref<T>(dynamic_cast<T*>(instance.Get()));
    }

private:
    std::map<game::GameState, std::vector<GameStateSwitchInfo>> _registeredStates;
    game::GameState _gameState = game::GameState::None;
    game::GameState _prevState = game::GameState::None;
};

}  // namespace game
