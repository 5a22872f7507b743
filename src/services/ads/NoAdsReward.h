#pragma once

#include "meta/resources/RewardSO.h"

namespace game {

// The reward that switches ads off for good.
class NoAdsReward : public RewardSO {
    ENGINE_TYPE(NoAdsReward, RewardSO)

public:
    static constexpr const char* NoAdsRewardType = "no_ads";

    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 1; }
    std::string RewardType() const override { return NoAdsRewardType; }
    Ref<engine::Sprite> Sprite() const override { return _noAdsSprite; }
    std::string Text() const override { return _noAdsText; }
    // Saves the flag, hides the banner and tells the listeners.
    void Collect() override;

    void VisitFields(FieldVisitor& v) override;

    // Authored as "Sprite" and "Text".
    Ref<engine::Sprite> _noAdsSprite;
    std::string _noAdsText;
};

}  // namespace game
