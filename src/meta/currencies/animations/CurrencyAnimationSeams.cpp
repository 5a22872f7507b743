/*
 * Sends a currency flight or a counter bounce to whichever handler is installed in two static
 * function slots, and logs instead when a slot is empty. A play with no handler runs both
 * callbacks before it returns, so a caller that waits on them still moves on. The slots are shared
 * by all callers, and a reset hook empties them.
 */
#include "meta/currencies/animations/CurrencyAnimationSeams.h"

#include <utility>

#include "platform/core/ResetHooks.h"

namespace game {

std::function<void(const std::string&, const CurrencyAnimationSpawnInfo&, CurrencyAnimationSeams::Callback,
                   CurrencyAnimationSeams::Callback)>
    CurrencyAnimationSeams::CommonUniversalScreenPlayCurrencyAnimation;
std::function<void(const std::string&, Ref<Transform>)> CurrencyAnimationSeams::CommonUniversalScreenBounceCurrency;

namespace {
// The comma expression calls Add during static initialisation and then yields true, so the
// constant exists for the side effect of registering the hook.
const bool registered = (engine::ResetHooks::Add([] {
                             CurrencyAnimationSeams::CommonUniversalScreenPlayCurrencyAnimation = nullptr;
                             CurrencyAnimationSeams::CommonUniversalScreenBounceCurrency = nullptr;
                         }),
                         true);
}  // namespace

void CurrencyAnimationSeams::PlayCurrencyAnimation(const std::string& currencyKey,
                                                   const CurrencyAnimationSpawnInfo& info,
                                                   Callback animationCallback, Callback firstCollideCallback) {
    (void)registered;
    if (CommonUniversalScreenPlayCurrencyAnimation) {
        // The handler takes over both callbacks here; this function does not run them itself on
        // this path.
        CommonUniversalScreenPlayCurrencyAnimation(currencyKey, info, std::move(animationCallback),
                                                   std::move(firstCollideCallback));
        return;
    }
    // No HUD: the currency is still granted, without a flight.
    Debug::Log("CurrencyAnimationSeams: no universal screen to play the '" + currencyKey +
               "' animation; finished at once");
    // First hit before end, as in a real flight. Calling an empty std::function throws, hence the
    // tests.
    if (firstCollideCallback) firstCollideCallback();
    if (animationCallback) animationCallback();
}

void CurrencyAnimationSeams::BounceCurrency(const std::string& currencyKey, Ref<Transform> point) {
    if (CommonUniversalScreenBounceCurrency) {
        CommonUniversalScreenBounceCurrency(currencyKey, point);
        return;
    }
    Debug::Log("CurrencyAnimationSeams: no universal screen to bounce the '" + currencyKey + "' counter");
}

}  // namespace game
