/*
 * Keeps a flag for the banner it has shown and raises an event at each change of that flag,
 * listening to the ads manager only while enabled.
 */
#include "services/ads/BannerController.h"

#include "services/ads/AdvertisementManager.h"

namespace game {

void BannerController::ShowBanner() {
    // A show the manager refuses leaves the flag false and raises no event, so a later call asks
    // again.
    if (bannerEnabled || !AdvertisementManager::Instance()->ShowBanner("")) return;
    bannerEnabled = true;
    OnBannerActivityChanged.Invoke(true);
}

void BannerController::HideBanner() {
    if (!bannerEnabled) return;
    AdvertisementManager::Instance()->HideBanner();
    bannerEnabled = false;
    OnBannerActivityChanged.Invoke(false);
}

void BannerController::OnEnable() {
    Super::OnEnable();
    AdvertisementManager::Instance()->OnAdsDisablingChanged.Add(this, &BannerController::OnAdsDisablingChanged);
}

void BannerController::OnDisable() {
    Super::OnDisable();
    // The manager may be gone before this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (AdvertisementManager::HasInstance())
        if (Ref<AdvertisementManager> ads = AdvertisementManager::Instance())
            ads->OnAdsDisablingChanged.Remove(this, &BannerController::OnAdsDisablingChanged);
}

// Switching ads off hides the banner in the manager and leaves the mark; switching them on clears it.
void BannerController::OnAdsDisablingChanged(bool isDisabled) {
    if (!isDisabled) HideBanner();
}

}  // namespace game
