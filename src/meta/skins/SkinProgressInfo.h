#pragma once

#include "meta/skins/SkinGetType.h"

namespace game {

// A progress kind and amount: a skin's unlock condition, or progress a store has counted toward a skin.
struct SkinProgressInfo {
    SkinGetType Type = SkinGetType::MainCurrency;
    int Value = 0;

    void VisitFields(engine::FieldVisitor& v) {
        v("Type", Type);
        v("Value", Value);
    }

    friend bool operator==(const SkinProgressInfo&, const SkinProgressInfo&) = default;
};

}  // namespace game
