#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "meta/currencies/animations/CurrencyAnimationSpawnInfo.h"

namespace game {

// The HUD's currency calls (its controllers per currency key), until the HUD screen is built. Read at the moment
// of use; engine::Reset() empties them. An empty seam is logged: a play then calls back at once, a bounce does
// nothing.
struct CurrencyAnimationSeams {
    using Callback = std::function<void()>;

    static std::function<void(const std::string& currencyKey, const CurrencyAnimationSpawnInfo& info,
                              Callback animationCallback, Callback firstCollideCallback)>
        CommonUniversalScreenPlayCurrencyAnimation;
    static std::function<void(const std::string& currencyKey, Ref<Transform> point)>
        CommonUniversalScreenBounceCurrency;

    static void PlayCurrencyAnimation(const std::string& currencyKey, const CurrencyAnimationSpawnInfo& info,
                                      Callback animationCallback, Callback firstCollideCallback);
    static void BounceCurrency(const std::string& currencyKey, Ref<Transform> point);
};

}  // namespace game
