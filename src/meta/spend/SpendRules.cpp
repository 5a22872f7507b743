/*
 * Holds the stateless price, affordability and payment rules for both ways to pay. SpendMainMoney
 * reports its result before it returns, while SpendVideo hands its callback to the ad manager.
 */
#include "meta/spend/SpendRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "framework/ui/toasts/ToastManager.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "platform/core/Engine.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

int SpendRules::SpendValue(int baseValue, int increaseDeltaValue, int multiplier) {
    // The sum is formed in 64 bits so it cannot overflow before the clamp: base 0, step
    // 2,000,000,000 and multiplier 2 give 4,000,000,000, returned as 2,147,483,647.
    const int64_t value = static_cast<int64_t>(std::max(baseValue, 0)) +
                          static_cast<int64_t>(std::max(increaseDeltaValue, 0)) * std::max(multiplier, 0);
    return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

bool SpendRules::CanSpendMainMoney(int value) { return MainMoneyHandler::Instance()->IsEnoughCurrency(value); }

void SpendRules::SpendMainMoney(int value, const std::function<void(bool)>& callback) {
    const bool spent = MainMoneyHandler::Instance()->TrySpend(value);
    if (!spent) ToastManager::Instance()->ShowNoCurrency();
    // Called on failure too, after the toast, so the caller hears of a refused payment.
    if (callback) callback(spent);
}

bool SpendRules::HasNetwork() {
    // Reachability alone does not promise that a video is ready.
    return engine::Engine::Instance().device().internetReachability != engine::NetworkReachability::NotReachable;
}

void SpendRules::SpendVideo(const std::string& placement, std::function<void(bool)> callback) {
    AdvertisementManager::Instance()->ShowVideo(std::move(callback), placement);
}

}  // namespace game
