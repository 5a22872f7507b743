#pragma once

#include "meta/currencies/IHasAmount.h"
#include <cstdint>

#include "meta/resources/CustomizableRewardSO.h"
#include "meta/resources/RewardTypes.h"
#include "meta/resources/SaturatingSum.h"

namespace game {

// Adds an amount of one currency: the nearest integer (halves to even) of RewardMultiplier x amountToAdd +
// AdditionalAmount, computed in floats. H is a CurrencyHandler.
template <class H>
class CurrencyRewardSO : public CustomizableRewardSO<H, int>, public IHasAmount {
public:
    int DataForAdd() const override { return AmountToAdd(); }
    int Amount() const override { return amountToAdd; }

    // Saturates at the int range (a huge multiplier from content).
    int AmountToAdd() const {
        return Mathf::RoundToInt(RewardMultiplier * static_cast<float>(amountToAdd) +
                                 static_cast<float>(AdditionalAmount));
    }
    // With a multiplier of 1 the reward then adds exactly newValue.
    void SetAmount(int newValue) {
        AdditionalAmount = SaturatingSum(newValue, -static_cast<int64_t>(amountToAdd));
    }

    void VisitFields(FieldVisitor& v) override {
        CustomizableRewardSO<H, int>::VisitFields(v);
        v("amountToAdd", amountToAdd);
    }

    int amountToAdd = 0;
    float RewardMultiplier = 1;
    int AdditionalAmount = 0;
};

}  // namespace game
