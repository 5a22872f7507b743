#include "meta/rewards/CurrencyRewardUIElement.h"

#include "meta/currencies/animations/CurrencyAnimationSeams.h"

namespace game {

void CurrencyRewardUIElement::Collect(bool) {
    Ref<RewardSO> reward = _reward;
    if (!reward) {
        Debug::LogError("CurrencyRewardUIElement on '" + sceneObject().name() + "': Collect with no reward");
        RewardUIElementBase::Collect(false);
        return;
    }
    CurrencyAnimationSpawnInfo info;
    info.SpawnPosition = ImageTransform().position();
    Ref<CurrencyRewardUIElement> self(this);
    CurrencyAnimationSeams::PlayCurrencyAnimation(
        reward->RewardType(), info,
        [self] {
            if (self) self->RewardUIElementBase::Collect(false);
        },
        [reward] {
            // Paid even when the element went during the flight.
            if (reward) reward->Collect();
        });
}

}  // namespace game
