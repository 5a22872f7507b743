#pragma once

#include "platform/core/Fields.h"

namespace game {

// A range of floats from content (a speed range, a delay range).
struct MinMaxFloat {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float min, float max) : Min(min), Max(max) {}

    // Uniform in [Min, Max], both ends included.
    float RandomValue() const;
    float Clamp(float value) const;
    // Min + (Max - Min) * ratio; the ratio is not clamped.
    float ValueByRatio(float ratio) const;
    // (value - Min) / (Max - Min), not clamped; 0 for an empty range (Max == Min) instead of a division by zero.
    float RatioByValue(float value) const;

    void VisitFields(engine::FieldVisitor& v) {
        v("Min", Min);
        v("Max", Max);
    }

    friend bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

}  // namespace game
