#pragma once

#include <string>

#include "platform/sdk/AdMediationSdk.h"
#include "services/ads/AdvertisementSettingsBase.h"

namespace game {

// The ad-mediation network's key and ad units. An empty banner unit means there is no banner.
class ApplovinSettings : public AdvertisementSettingsBase {
    ENGINE_TYPE(ApplovinSettings, AdvertisementSettingsBase)

public:
    std::string ApplovingSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    engine::AdBannerPosition BannerPosition = engine::AdBannerPosition::BottomCenter;

    void VisitFields(FieldVisitor& v) override;

protected:
    std::shared_ptr<AdvertisementImplemantationBase> NewImplementation() override;
};

}  // namespace game
