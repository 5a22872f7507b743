#pragma once

#include "meta/spend/SpendSettingsBase.h"

namespace game {

// Pays with a rewarded video at _placement; affordable while the device has some network.
class SpendForAdSettings : public SpendSettingsBase {
    ENGINE_TYPE(SpendForAdSettings, SpendSettingsBase)

public:
    std::string _placement = "free_reward_for_ad";
    std::string _text = "Free";

    std::string Text() const override { return _text; }
    bool CanSpend() const override;
    std::string UnlockType() const override;
    void TrySpend(SpendCallback callback) override;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace game
