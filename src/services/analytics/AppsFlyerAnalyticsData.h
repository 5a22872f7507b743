#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// The attribution SDK's settings. The developer key is content, never logged.
class AppsFlyerAnalyticsData : public DataAsset {
    ENGINE_TYPE(AppsFlyerAnalyticsData, DataAsset)

public:
    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("appsFlyerDevKey", appsFlyerDevKey);
        v("appleAppID", appleAppID);
        v("androidPackageName", androidPackageName);
    }

    std::string appsFlyerDevKey;
    std::string appleAppID;
    std::string androidPackageName;
};

}  // namespace game
