/*
 * Keeps its root object active only while ads are enabled, following the manager's event from Show
 * until Hide.
 */
#include "services/ads/NoAdsUiComponent.h"

#include "framework/ui/RequiredField.h"
#include "services/ads/AdvertisementManager.h"

namespace game {

void NoAdsUiComponent::Show() {
    AdvertisementManager::Instance()->OnAdsDisablingChanged.Add(this, &NoAdsUiComponent::OnAdsDisablingChanged);
    // The flag may have changed while the screen was hidden and nothing was listening, so it is
    // read afresh here.
    Refresh();
}

void NoAdsUiComponent::Hide() {
    if (!AdvertisementManager::HasInstance()) return;
    if (Ref<AdvertisementManager> ads = AdvertisementManager::Instance())
        ads->OnAdsDisablingChanged.Remove(this, &NoAdsUiComponent::OnAdsDisablingChanged);
}

// The argument is ignored, as Refresh reads the state from the manager itself.
void NoAdsUiComponent::OnAdsDisablingChanged(bool) {
    Refresh();
}

void NoAdsUiComponent::Refresh() {
    if (RequiredField(*this, _rootObject, "_rootObject"))
        _rootObject->SetActive(!AdvertisementManager::Instance()->IsAdsDisabled());
}

void NoAdsUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_rootObject", _rootObject);
}

}  // namespace game
