/*
 * Builds the network implementation at the first request and hands out the same one afterwards,
 * and lists the two shared settings for field visitors.
 */
#include "services/ads/AdvertisementSettingsBase.h"

namespace game {

const std::shared_ptr<AdvertisementImplemantationBase>& AdvertisementSettingsBase::Implementation() {
    if (!_implementation) _implementation = NewImplementation();
    return _implementation;
}

void AdvertisementSettingsBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("UseDebug", UseDebug);
    v("BannerBackgroundColor", BannerBackgroundColor);
}

}  // namespace game
