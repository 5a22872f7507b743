/*
 * Adds the key, ad units and banner position to the inherited fields, and makes the network object
 * under a shared_ptr, which its weakly bound event handlers need.
 */
#include "services/ads/ApplovinSettings.h"

#include "services/ads/ApplovinAdvertisement.h"

namespace game {

void ApplovinSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ApplovingSdkKey", ApplovingSdkKey);
    v("InterstitialAdUnitId", InterstitialAdUnitId);
    v("RewardedAdUnitId", RewardedAdUnitId);
    v("BannerAdUnitId", BannerAdUnitId);
    v("BannerPosition", BannerPosition);
}

std::shared_ptr<AdvertisementImplemantationBase> ApplovinSettings::NewImplementation() {
    return std::make_shared<ApplovinAdvertisement>();
}

}  // namespace game
