#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "platform/tween/Tween.h"

namespace game {

// One flying currency icon, taken from its pool for one flight.
class CurrencyUiObject : public Behaviour {
    ENGINE_TYPE(CurrencyUiObject, Behaviour)

public:
    // Cleared on every return to the pool, so a reused icon starts without handlers.
    Event<> OnCurrencyObjectDestroyed;
    std::vector<engine::Tween> CurrentTweeners;

    void StopTweener();
    // Stops its tweens, raises OnCurrencyObjectDestroyed, clears it and returns the icon to its pool.
    void DestroyObject();
};

}  // namespace game
