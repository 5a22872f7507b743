#pragma once

#include <memory>

#include "framework/Prelude.h"
#include "services/analytics/IAnalyticsImplementation.h"

namespace game {

// A data asset that makes one analytics back end. One asset always yields the same back end.
class AnalyticsSettingsBase : public DataAsset {
    ENGINE_TYPE(AnalyticsSettingsBase, DataAsset)

public:
    const std::shared_ptr<IAnalyticsImplementation>& Implementation();

protected:
    virtual std::shared_ptr<IAnalyticsImplementation> NewImplementation() const = 0;

private:
    std::shared_ptr<IAnalyticsImplementation> _implementation;
};

// The settings of a back end that needs nothing but its own construction.
template <class BackEnd>
class PlainAnalyticsSettings : public AnalyticsSettingsBase {
protected:
    std::shared_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_shared<BackEnd>();
    }
};

}  // namespace game
