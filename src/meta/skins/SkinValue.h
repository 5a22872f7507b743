#pragma once

#include <string>
#include <utility>

#include "meta/skins/SkinProgressInfo.h"

namespace game {

// What a skin store takes: progress toward a skin (a non-zero amount) or its ownership (amount 0).
struct SkinValue {
    std::string SkinId;
    SkinProgressInfo Progress;
    // How the skin is being obtained, for analytics.
    std::string UnlockType;

    SkinValue() = default;
    explicit SkinValue(std::string skinId) : SkinId(std::move(skinId)), UnlockType("default") {}
    // The skin asset fills in its id when it collects the value.
    SkinValue(int value, SkinGetType type, std::string unlockType)
        : Progress{type, value}, UnlockType(std::move(unlockType)) {}

    void VisitFields(engine::FieldVisitor& v) {
        v("SkinId", SkinId);
        v("Progress", Progress);
        v("UnlockType", UnlockType);
    }
};

}  // namespace game
