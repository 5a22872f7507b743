/*
 * Switches the current state and reacts to it: the states are updated first, then the callback
 * found for the pair runs, then the event tells everyone else. Callbacks and listeners therefore
 * both read the new pair from GameState() and PrevState().
 */
#include "framework/core/states/GameStateManager.h"

#include <algorithm>
#include <utility>

namespace game {

void GameStateManager::SetGameState(game::GameState value) {
    if (value == _gameState) return;
    // Must come before the lookup, which compares each PrevState with this value.
    _prevState = _gameState;
    _gameState = value;

    if (auto found = _registeredStates.find(value); found != _registeredStates.end()) {
        const std::vector<GameStateSwitchInfo>& infos = found->second;
        auto match = std::find_if(infos.begin(), infos.end(),
                                  [&](const GameStateSwitchInfo& info) { return info.PrevState == _prevState; });
        // A copy: the callback may register more states and so move the list it came from.
        if (match != infos.end() && match->Callback) std::function<void()>(match->Callback)();
    }

    OnGameStateChanged.Invoke(value);
}

void GameStateManager::RegisterState(game::GameState state, game::GameState prevState, std::function<void()> callback) {
    _registeredStates[state].push_back(GameStateSwitchInfo{prevState, std::move(callback)});
}

void GameStateManager::RegisterState(game::GameState state, const std::vector<game::GameState>& prevStates,
                                     std::function<void()> callback) {
    // Passed by copy, since each registration needs its own callback; an empty list registers
    // nothing.
    for (game::GameState prevState : prevStates) RegisterState(state, prevState, callback);
}

}  // namespace game
