#pragma once

#include "framework/core/utils/ValueRoundType.h"
#include "platform/core/Fields.h"

namespace game {

// A range of ints from content (a count range, a reward range).
struct MinMaxInt {
    // {1, 1}
    static const MinMaxInt One;

    int Min = 0;
    int Max = 0;

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(int min, int max) : Min(min), Max(max) {}

    // Uniform from Min to Max, both included; Min when Max is below Min.
    int RandomValue() const;
    int Clamp(int value) const;
    // RoundToInt((Max - Min) * ratio + Min, roundType); the ratio is not clamped.
    int ValueByRatio(float ratio, ValueRoundType roundType) const;
    // RoundToInt((value - Min) / (Max - Min), roundType) as a float; 0 for an empty range (Max == Min) instead of a
    // division by zero.
    float RatioByValue(float value, ValueRoundType roundType) const;

    void VisitFields(engine::FieldVisitor& v) {
        v("Min", Min);
        v("Max", Max);
    }

    friend bool operator==(const MinMaxInt&, const MinMaxInt&) = default;
};

inline constexpr MinMaxInt MinMaxInt::One{1, 1};

}  // namespace game
