#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "services/ads/AdvertisementImplemantationBase.h"

namespace game {

// The settings of one ad network; it makes that network's implementation, and one asset always yields the same one.
class AdvertisementSettingsBase : public DataAsset {
    ENGINE_TYPE(AdvertisementSettingsBase, DataAsset)

public:
    bool UseDebug = false;
    Color BannerBackgroundColor;

    const std::shared_ptr<AdvertisementImplemantationBase>& Implementation();

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual std::shared_ptr<AdvertisementImplemantationBase> NewImplementation() = 0;

private:
    std::shared_ptr<AdvertisementImplemantationBase> _implementation;
};

}  // namespace game
