/*
 * Collects a currency reward through a coin flight on the HUD, with the payment and the element's
 * collected state split into two callbacks. Without a HUD both run at once, payment first.
 */
#include "meta/rewards/CurrencyRewardUIElement.h"

#include "gameplay/screens/CommonUniversalScreen.h"

namespace game {

void CurrencyRewardUIElement::Collect(bool) {
    // A local copy, because Dispose clears _reward and may run while the coins still fly.
    Ref<RewardSO> reward = _reward;
    if (!reward) {
        Debug::LogError("CurrencyRewardUIElement on '" + sceneObject().name() + "': Collect with no reward");
        RewardUIElementBase::Collect(false);
        return;
    }
    CurrencyAnimationSpawnInfo info;
    info.SpawnPosition = ImageTransform().position();
    Ref<CurrencyRewardUIElement> self(this);
    auto collected = [self] {
        // False, since the paid callback grants the reward and true would grant it twice. The
        // qualified call bypasses this override, which would start another flight.
        if (self) self->RewardUIElementBase::Collect(false);
    };
    // Paid even when the element went during the flight.
    auto paid = [reward] {
        if (reward) reward->Collect();
    };
    Ref<CommonUniversalScreen> hud = CommonUniversalScreen::Current();
    if (!hud) {
        Debug::LogWarning("CurrencyRewardUIElement on '" + sceneObject().name() +
                          "': no HUD screen to fly the reward to; granted without a flight");
        paid();
        collected();
        return;
    }
    hud->PlayCurrencyAnimation(reward->RewardType(), info, collected, paid);
}

}  // namespace game
