#include "meta/spend/AdSpendButton.h"

#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

bool AdSpendButton::CanSpend() const { return SpendRules::HasNetwork(); }

std::string AdSpendButton::UnlockType() const { return std::string(SkinUnlockTypes::RandomAds); }

void AdSpendButton::TrySpend(SpendCallback callback) {
    AdvertisementManager::Instance()->ShowVideo(std::move(callback), _placement);
}

void AdSpendButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_text", _text);
}

}  // namespace game
