/*
 * Exercises the float and int ranges: conversion between a ratio and a value, clamping, and random
 * draws. The conversions are checked as plain arithmetic, including ratios outside 0 to 1 and
 * ranges of zero width. The random tests use an engine fixture and draw many times, so that both
 * ends of a range are seen to be reachable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "framework/core/utils/MinMaxFloat.h"
#include "framework/core/utils/MinMaxInt.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(MinMaxFloatTest, RatiosAndClamp) {
    const MinMaxFloat range(2, 6);
    EXPECT_FLOAT_EQ(range.ValueByRatio(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(range.ValueByRatio(1.5f), 8.0f);  // not clamped
    EXPECT_FLOAT_EQ(range.RatioByValue(3.0f), 0.25f);
    // A value below the minimum gives a negative ratio: (0 - 2) / (6 - 2) = -0.5.
    EXPECT_FLOAT_EQ(range.RatioByValue(0.0f), -0.5f);
    EXPECT_FLOAT_EQ(range.Clamp(7), 6.0f);
    EXPECT_FLOAT_EQ(range.Clamp(1), 2.0f);
    EXPECT_FLOAT_EQ(range.Clamp(4), 4.0f);
}

TEST(MinMaxFloatTest, RatioInAnEmptyRangeIsZero) {
    // The width is 0 here, so a plain division would give NaN for 3 and infinity for 10.
    EXPECT_EQ(MinMaxFloat(3, 3).RatioByValue(3), 0.0f);
    EXPECT_EQ(MinMaxFloat(3, 3).RatioByValue(10), 0.0f);
}

TEST(MinMaxIntTest, ValueByRatioRoundsByTheRule) {
    const MinMaxInt range(0, 10);
    EXPECT_EQ(range.ValueByRatio(0.25f, ValueRoundType::Round), 2);  // 2.5 to even
    EXPECT_EQ(range.ValueByRatio(0.25f, ValueRoundType::RoundUp), 3);
    EXPECT_EQ(range.ValueByRatio(0.25f, ValueRoundType::RoundDown), 2);
    EXPECT_EQ(MinMaxInt(5, 15).ValueByRatio(0.5f, ValueRoundType::Round), 10);
    // The width of the whole int range does not fit an int.
    const MinMaxInt wide(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_EQ(wide.ValueByRatio(1.0f, ValueRoundType::Round), std::numeric_limits<int>::max());
}

TEST(MinMaxIntTest, RatioByValueIsARoundedRatio) {
    const MinMaxInt range(0, 10);
    // The ratio 5 / 10 = 0.5 is itself rounded to a whole number, so the rule alone decides
    // between 0 and 1.
    EXPECT_EQ(range.RatioByValue(5, ValueRoundType::RoundUp), 1.0f);
    EXPECT_EQ(range.RatioByValue(5, ValueRoundType::RoundDown), 0.0f);
    EXPECT_EQ(range.RatioByValue(5, ValueRoundType::Round), 0.0f);  // 0.5 to even
    EXPECT_EQ(range.RatioByValue(20, ValueRoundType::Round), 2.0f);
    EXPECT_EQ(MinMaxInt(4, 4).RatioByValue(9, ValueRoundType::RoundUp), 0.0f);
}

TEST(MinMaxIntTest, ClampAndOne) {
    EXPECT_EQ(MinMaxInt(1, 3).Clamp(5), 3);
    EXPECT_EQ(MinMaxInt(1, 3).Clamp(-5), 1);
    EXPECT_EQ(MinMaxInt::One, MinMaxInt(1, 1));
}

class MinMaxRandomTest : public test::EngineTest {};

TEST_F(MinMaxRandomTest, IntRandomValueIncludesBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(MinMaxInt(2, 4).RandomValue());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(MinMaxInt(7, 7).RandomValue(), 7);
    // With the ends reversed the result is the first one, 7.
    EXPECT_EQ(MinMaxInt(7, 3).RandomValue(), 7);

    // At the top of the int range, an exclusive upper bound formed as Max + 1 would overflow.
    constexpr int kTop = std::numeric_limits<int>::max();
    std::set<int> top;
    for (int i = 0; i < 100; ++i) top.insert(MinMaxInt(kTop - 1, kTop).RandomValue());
    EXPECT_EQ(top, (std::set<int>{kTop - 1, kTop}));
}

TEST_F(MinMaxRandomTest, FloatRandomValueStaysInTheRange) {
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 500; ++i) {
        const float v = MinMaxFloat(-1, 1).RandomValue();
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The lowest 0.1 is a twentieth of the range; 500 uniform draws all miss it with a chance of
    // about 7e-12.
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
}

}  // namespace
}  // namespace game
