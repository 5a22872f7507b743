#pragma once

#include "platform/core/Fields.h"
#include "platform/math/Color.h"

namespace game {

// How fog thickens with distance: between Start and End, or by Density.
enum class FogMode {
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};

// A complete fog setting of the scene, as a location's content states it.
struct FogConfiguration {
    bool IsFog = false;
    engine::Color Color;
    FogMode Mode = FogMode::Linear;
    float Density = 0.0f;
    float Start = 0.0f;
    float End = 0.0f;

    void VisitFields(engine::FieldVisitor& v) {
        v("IsFog", IsFog);
        v("Color", Color);
        v("Mode", Mode);
        v("Density", Density);
        v("Start", Start);
        v("End", End);
    }

    friend bool operator==(const FogConfiguration&, const FogConfiguration&) = default;
};

}  // namespace game

template <>
struct engine::EnumNames<game::FogMode> {
    static constexpr EnumValue values[] = {
        {"Linear", 1},
        {"Exponential", 2},
        {"ExponentialSquared", 3},
    };
};
