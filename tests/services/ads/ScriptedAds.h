#pragma once

#include <string>
#include <vector>

#include "services/ads/AdvertisementManager.h"

namespace game::testing {

// The ads manager answering every video at once as the test scripts it, and recording the placements.
class ScriptedAds : public AdvertisementManager {
    ENGINE_TYPE(ScriptedAds, AdvertisementManager)

public:
    void ShowVideo(ResultCallback done, const std::string& placement) override {
        placements.push_back(placement);
        done(succeeds);
    }
    std::vector<std::string> placements;
    bool succeeds = true;
};

}  // namespace game::testing
