/*
 * Checks float-to-int rounding against a table of cases, then the balance of random booleans over
 * a large sample. The rounding test runs on its own, while the random one goes through a fixture
 * built on the engine test base.
 */
#include "framework/core/utils/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/core/utils/RandomUtils.h"
#include "support/EngineTest.h"

namespace game {
namespace {

TEST(MathUtilsTest, RoundToInt) {
    struct Case {
        float value;
        ValueRoundType type;
        int expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NaN gives 0, and 1e20 is held
    // at the largest int.
    const Case cases[] = {
        {2.5f, ValueRoundType::Round, 2},
        {3.5f, ValueRoundType::Round, 4},
        {-2.5f, ValueRoundType::Round, -2},
        {2.6f, ValueRoundType::Round, 3},
        {2.1f, ValueRoundType::RoundUp, 3},
        {-2.9f, ValueRoundType::RoundUp, -2},
        {3.0f, ValueRoundType::RoundUp, 3},
        {-2.1f, ValueRoundType::RoundDown, -3},
        {2.9f, ValueRoundType::RoundDown, 2},
        {2.5f, static_cast<ValueRoundType>(7), 2},  // an unknown rule rounds to nearest
        {std::nanf(""), ValueRoundType::RoundUp, 0},
        {1e20f, ValueRoundType::RoundDown, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtils::RoundToInt(c.value, c.type), c.expected)
            << c.value << " rule " << static_cast<int>(c.type);
}

class RandomUtilsTest : public test::EngineTest {};

TEST_F(RandomUtilsTest, RandomBoolGivesBoth) {
    int trues = 0;
    for (int i = 0; i < 1000; ++i) trues += RandomUtils::RandomBool() ? 1 : 0;
    // A fair coin averages 500 here with a deviation near 16, so both bounds lie about six
    // deviations out.
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
}

}  // namespace
}  // namespace game
