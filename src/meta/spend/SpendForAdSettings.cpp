#include "meta/spend/SpendForAdSettings.h"

#include "meta/skins/SkinUnlockTypes.h"
#include "meta/spend/SpendRules.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

bool SpendForAdSettings::CanSpend() const { return SpendRules::HasNetwork(); }

std::string SpendForAdSettings::UnlockType() const { return std::string(SkinUnlockTypes::RandomAds); }

void SpendForAdSettings::TrySpend(SpendCallback callback) {
    AdvertisementManager::Instance()->ShowVideo(std::move(callback), _placement);
}

void SpendForAdSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_placement", _placement);
    v("_text", _text);
}

}  // namespace game
