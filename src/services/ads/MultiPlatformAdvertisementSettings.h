/*
 * Gives the per-platform choice of an ad settings asset its own type, with the base constructors
 * inherited.
 */
#pragma once

#include "framework/core/startup/MultiPlatformInfo.h"
#include "services/ads/AdvertisementSettingsBase.h"

namespace game {

class MultiPlatformAdvertisementSettings : public MultiPlatformInfo<Ref<AdvertisementSettingsBase>> {
public:
    using MultiPlatformInfo::MultiPlatformInfo;
};

}  // namespace game
