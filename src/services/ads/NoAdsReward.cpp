/*
 * Collecting sets the ads manager's disabled flag, and the picture and text are listed for field
 * visitors.
 */
#include "services/ads/NoAdsReward.h"

#include "services/ads/AdvertisementManager.h"

namespace game {

void NoAdsReward::Collect() {
    AdvertisementManager::Instance()->SetIsAdsDisabled(true);
}

void NoAdsReward::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Sprite", _noAdsSprite);
    v("Text", _noAdsText);
}

}  // namespace game
