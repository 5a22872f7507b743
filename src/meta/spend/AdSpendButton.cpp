/*
 * Fills in the spend button for rewarded videos, leaving both affordability and payment to
 * SpendRules.
 */
#include "meta/spend/AdSpendButton.h"

#include <utility>

#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"

namespace game {

bool AdSpendButton::CanSpend() const { return SpendRules::HasNetwork(); }

std::string AdSpendButton::UnlockType() const { return std::string(SkinUnlockTypes::RandomAds); }

void AdSpendButton::TrySpend(SpendCallback callback) {
    SpendRules::SpendVideo(_placement, std::move(callback));
}

void AdSpendButton::VisitFields(FieldVisitor& v) {
    // The base already visits _placement, so only the label is added here.
    Super::VisitFields(v);
    v("_text", _text);
}

}  // namespace game
