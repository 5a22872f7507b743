#pragma once

#include <string>

#include "framework/Prelude.h"

namespace game {

// The store pages the rate prompt sends the player to, and a switch that always allows the prompt.
class RateSettings : public DataAsset {
    ENGINE_TYPE(RateSettings, DataAsset)

public:
    bool TestShow = false;
    std::string androidAppLink;
    std::string iOSAppLink;

    // The game ships on Android: its link serves every platform.
    const std::string& AppLink() const { return androidAppLink; }

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("TestShow", TestShow);
        v("androidAppLink", androidAppLink);
        v("iOSAppLink", iOSAppLink);
    }
};

}  // namespace game
