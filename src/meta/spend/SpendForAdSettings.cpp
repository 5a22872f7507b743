/*
 * Offers a rewarded video as a payment asset, leaving affordability and payment to SpendRules.
 */
#include "meta/spend/SpendForAdSettings.h"

#include <utility>

#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"

namespace game {

bool SpendForAdSettings::CanSpend() const { return SpendRules::HasNetwork(); }

std::string SpendForAdSettings::UnlockType() const { return std::string(SkinUnlockTypes::RandomAds); }

void SpendForAdSettings::TrySpend(SpendCallback callback) {
    SpendRules::SpendVideo(_placement, std::move(callback));
}

void SpendForAdSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    // Unlike the spend button's base, this one has no placement field, so it is visited here with
    // the label.
    v("_placement", _placement);
    v("_text", _text);
}

}  // namespace game
