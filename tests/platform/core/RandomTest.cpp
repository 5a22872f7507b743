/*
 * Pins the behaviour of a seeded random generator: its exact sequences, saving and restoring of
 * its state, the bounds of its int and float ranges, and the spread of its numbers and geometric
 * points. Seeds are fixed, so the statistical checks give the same result on each run. Bounds that
 * ordinary draws would hardly ever hit are tested by loading a crafted state with SetState just
 * before the draw. Changing how many raw draws a method takes, or how it maps them, can break the
 * pinned and extreme cases.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

using engine::Random;
using engine::RandomState;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Pearson's statistic of observed counts against an even spread.
double ChiSquare(const std::vector<int>& counts, int draws) {
    const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
    // Zero means a perfectly even spread, and larger sums mean more skew. Counts of 60 and 40 in
    // 100 draws have 50 expected, so each adds 100 / 50 = 2 and the sum is 4.
    double sum = 0;
    for (int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// A state whose next raw draw is all zero bits (true) or all one bits (false): with s0 = 0 the next word is
// s3 ^ (s3 >> 19), and 0xFFFFE000 maps to 0xFFFFFFFF.
RandomState StateBeforeExtremeDraw(bool zero) {
    // In the all-ones case the shift by 19 turns 0xFFFFE000 into 0x1FFF, which fills exactly the
    // 13 low bits that were clear. The two middle words of 1 keep the state from being all zero,
    // which SetState refuses.
    return RandomState{0, 1, 1, zero ? 0u : 0xFFFFE000u};
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(7);
    // b has to forget seed 7 completely. Alternating Value and Range afterwards also shows that
    // the two generators stay in step when calls are mixed.
    b.InitState(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.Value(), b.Value()) << i;
        ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50)) << i;
    }
}

TEST(RandomTest, SequencesArePinnedAcrossMachines) {
    // Computed independently of this code; a change here changes every seeded run of the game.
    Random random(12345);
    // The state right after seeding is pinned apart from the outputs, so a failure tells whether
    // the seeding or the stepping changed.
    EXPECT_EQ(random.State(), (RandomState{0xA9D111A0u, 0x22118258u, 0xF713F8EDu, 0x346EDCE5u}));
    for (int i = 0; i < 4; ++i) (void)random.Value();
    EXPECT_EQ(random.State(), (RandomState{0x151397D9u, 0xBBBED461u, 0xD302876Bu, 0x91C9E01Au}));

    random.InitState(12345);
    EXPECT_FLOAT_EQ(random.Value(), 0.08233017f);
    EXPECT_FLOAT_EQ(random.Value(), 0.73338062f);
    EXPECT_FLOAT_EQ(random.Value(), 0.82425737f);

    random.InitState(12345);
    std::vector<int> digits;
    // This pins the mapping from a raw draw to an int, which can change even while the states
    // above still match.
    for (int i = 0; i < 8; ++i) digits.push_back(random.Range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{3, 1, 5, 6, 1, 3, 0, 2}));
}

TEST(RandomTest, DifferentSeedsGiveDifferentSequences) {
    const int seeds[] = {0, 1, 2, -1, 1000, kIntMin, kIntMax};
    std::set<std::vector<int>> sequences;
    for (int seed : seeds) {
        Random random(seed);
        // A state of all zeros must not come out of any of these seeds, including 0.
        EXPECT_NE(random.State(), RandomState{}) << seed;
        std::vector<int> sequence;
        for (int i = 0; i < 8; ++i) sequence.push_back(random.Range(0, 1000));
        sequences.insert(sequence);
    }
    // The set merges equal sequences, so its size matches the number of seeds only if no two seeds
    // share a sequence.
    EXPECT_EQ(sequences.size(), std::size(seeds));
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
    Random random(99);
    for (int i = 0; i < 17; ++i) (void)random.Value();
    const RandomState saved = random.State();
    std::vector<float> first;
    for (int i = 0; i < 10; ++i) first.push_back(random.Range(-3.0f, 3.0f));

    // A generator seeded differently must continue the same way once it holds the saved state, so
    // the state carries all that the sequence depends on.
    Random other(1);
    other.SetState(saved);
    random.SetState(saved);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(random.Range(-3.0f, 3.0f), first[i]) << i;
        EXPECT_EQ(other.Range(-3.0f, 3.0f), first[i]) << i;
    }
}

TEST(RandomTest, AllZeroStateIsRejected) {
    Random random(5);
    const RandomState before = random.State();
    EXPECT_THROW(random.SetState(RandomState{}), std::invalid_argument);
    // The refused call leaves the generator as it was, so a caller that catches the exception can
    // go on drawing.
    EXPECT_EQ(random.State(), before);
}

TEST(RandomTest, IntRangeStaysInsideItsBoundsAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    // The upper bound is exclusive: {0, 1} can only give 0, and {kIntMax - 3, kIntMax} gives three
    // values, the largest being kIntMax - 1. The last two pairs sit at the ends of int, where
    // careless arithmetic would overflow.
    const Case cases[] = {{0, 10}, {-5, 5}, {-10, -3}, {0, 1}, {kIntMax - 3, kIntMax}, {kIntMin, kIntMin + 4}};
    Random random(3);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            seen.insert(value);
        }
        // With at most 10 possible values, 2000 draws are ample to meet each one, so the distinct
        // count must equal max - min; -10..-3 gives 7.
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, IntRangeOverTheWholeIntSpanIsSafe) {
    Random random(8);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, which does not fit in an int, so the width and the offset have to
        // be computed in a wider or unsigned type.
        const int value = random.Range(kIntMin, kIntMax);
        ASSERT_LT(value, kIntMax);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, EmptyOrReversedIntRangeGivesMin) {
    Random random(4);
    EXPECT_EQ(random.Range(5, 5), 5);
    // With nothing to choose from, the first argument is returned, not the smaller of the two.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-1, -7), -1);
    EXPECT_EQ(random.Range(kIntMax, kIntMin), kIntMax);
}

TEST(RandomTest, ValueIncludesBothEnds) {
    Random random;
    random.SetState(StateBeforeExtremeDraw(true));
    EXPECT_EQ(random.Value(), 0.0f);
    random.SetState(StateBeforeExtremeDraw(false));
    // Value can return exactly 1, so code that scales it to an index has to clamp the result.
    EXPECT_EQ(random.Value(), 1.0f);
}

TEST(RandomTest, FloatRangeIncludesBothBoundsInEitherOrder) {
    struct Case {
        float first, second, low, high;
    };
    // The second pair is reversed, so its zero draw must land on the bound passed second. The last
    // pair is as wide as float allows: max - min overflows to infinity there, so a plain min + t *
    // (max - min) would fail.
    const Case cases[] = {{-2.5f, 7.0f, -2.5f, 7.0f},
                          {7.0f, -2.5f, -2.5f, 7.0f},
                          {0.1f, 0.3f, 0.1f, 0.3f},
                          {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
    Random random;
    for (const auto& c : cases) {
        random.SetState(StateBeforeExtremeDraw(true));
        EXPECT_EQ(random.Range(c.first, c.second), c.low) << c.first << ", " << c.second;
        random.SetState(StateBeforeExtremeDraw(false));
        EXPECT_EQ(random.Range(c.first, c.second), c.high) << c.first << ", " << c.second;
        random.InitState(11);
        for (int i = 0; i < 1000; ++i) {
            const float value = random.Range(c.first, c.second);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
        }
    }
    EXPECT_EQ(random.Range(1.25f, 1.25f), 1.25f);
    EXPECT_TRUE(std::isnan(random.Range(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

TEST(RandomTest, DrawsAreEvenlySpread) {
    // Fixed seeds, so the statistics are the same on every run. The bounds sit far above the 99.9% points of the
    // chi-square distribution (27.9 for 9 degrees of freedom, 43.8 for 19): only a broken generator reaches them.
    Random random(2024);
    constexpr int kDraws = 100'000;

    std::vector<int> digits(10);
    for (int i = 0; i < kDraws; ++i) ++digits[random.Range(0, 10)];
    EXPECT_LT(ChiSquare(digits, kDraws), 40.0);

    // A span just above 2^31 is where a modulo without rejection is most biased (low half drawn twice as often).
    std::vector<int> halves(2);
    const int span = (1 << 30) + (1 << 29);
    for (int i = 0; i < kDraws; ++i) ++halves[random.Range(0, span) < span / 2 ? 0 : 1];
    EXPECT_LT(ChiSquare(halves, kDraws), 15.0);

    std::vector<int> buckets(20);
    // Value may be 1, which would give index 20; the clamp puts it into the last bucket.
    for (int i = 0; i < kDraws; ++i) ++buckets[std::min(19, static_cast<int>(random.Value() * 20))];
    EXPECT_LT(ChiSquare(buckets, kDraws), 60.0);
}

TEST(RandomTest, InsideUnitSphereFillsTheBall) {
    Random random(6);
    int octants[8] = {};
    double meanX = 0, meanY = 0, meanZ = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        const engine::Vector3 p = random.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
        // Each negative coordinate sets one bit, so a point with negative x and z but positive y
        // counts in octant 1 + 4 = 5.
        ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
        meanX += p.x / kDraws;
        meanY += p.y / kDraws;
        meanZ += p.z / kDraws;
    }
    // An even spread puts 1000 points in each octant; the limit works out to 800.
    for (int count : octants) EXPECT_GT(count, kDraws / 8 * 8 / 10);
    EXPECT_NEAR(meanX, 0.0, 0.05);
    EXPECT_NEAR(meanY, 0.0, 0.05);
    EXPECT_NEAR(meanZ, 0.0, 0.05);
}

TEST(RandomTest, OnUnitSphereHasUnitLength) {
    Random random(10);
    double meanZ = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        const engine::Vector3 p = random.OnUnitSphere();
        // Scaling to unit length rounds, so the length is compared with a tolerance rather than
        // exactly.
        ASSERT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 1.0, 1e-6);
        meanZ += p.z / kDraws;
    }
    EXPECT_NEAR(meanZ, 0.0, 0.05);
}

TEST(RandomTest, InsideUnitCircleFillsTheDisc) {
    Random random(12);
    int quadrants[4] = {};
    int inner = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        const engine::Vector2 p = random.InsideUnitCircle();
        const float squared = p.x * p.x + p.y * p.y;
        ASSERT_LE(squared, 1.0f);
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
        // Comparing the squared length with 0.25 tests for a radius of at most 0.5 without a
        // square root. Drawing the radius itself evenly would put about half of the points here
        // instead of a quarter.
        inner += squared <= 0.25f ? 1 : 0;
    }
    for (int count : quadrants) EXPECT_GT(count, kDraws / 4 * 8 / 10);
    // Uniform over the area: a quarter of the points within half the radius.
    EXPECT_NEAR(static_cast<double>(inner) / kDraws, 0.25, 0.03);
}

TEST(RandomTest, GeometryIsReproducible) {
    Random a(77);
    Random b(77);
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 p = a.OnUnitSphere();
        const engine::Vector3 q = b.OnUnitSphere();
        ASSERT_EQ(p.x, q.x);
        ASSERT_EQ(p.y, q.y);
        ASSERT_EQ(p.z, q.z);
    }
    // Equal end states show that both generators also consumed the same draws, not just that they
    // returned the same points.
    EXPECT_EQ(a.State(), b.State());
}

}  // namespace
