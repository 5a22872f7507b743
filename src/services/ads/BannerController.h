#pragma once

#include "framework/core/singletons/SingletonComponent.h"

namespace game {

// Remembers whether it has the banner shown, so a show or hide is asked of the ads manager once.
class BannerController : public SingletonComponent<BannerController> {
    ENGINE_TYPE(BannerController, SingletonComponent<BannerController>)

public:
    Event<bool> OnBannerActivityChanged;

    void ShowBanner();
    void HideBanner();
    bool BannerEnabled() const { return bannerEnabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdsDisablingChanged(bool isDisabled);

    bool bannerEnabled = false;
};

}  // namespace game
