/*
 * Compares the curve functions with an independent formula, first for single points, then for
 * sampled lists and debug lines. The same three control points serve throughout, so expected
 * values come from Quadratic() or directly from the control points. The list cases also pin down
 * what happens when the samples do not match the slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/paths/BezierUtils.h"
#include "platform/render/DebugDraw.h"
#include "support/EngineTest.h"

namespace game {
namespace {

const Vector3 kP1{0, 0, 0};
const Vector3 kP2{2, 4, 1};
const Vector3 kP3{6, 0, -2};

// The closed form, written apart from the nested lerps under test.
Vector3 Quadratic(float t) {
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, which gives (2.5, 2, 0).
    const float u = 1 - t;
    return kP1 * (u * u) + kP2 * (2 * u * t) + kP3 * (t * t);
}

// Compares each axis with a small tolerance, as the two ways of computing a point round
// differently; the label tells which case failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << label;
}

TEST(BezierUtilsTest, PointIsTheQuadraticAndClampsItsParameter) {
    const struct {
        float t;
        Vector3 expected;
    } cases[] = {{-0.5f, kP1}, {0, kP1},  {0.25f, Quadratic(0.25f)}, {0.5f, Quadratic(0.5f)}, {1, kP3},
                 {1.3f, kP3},  {100, kP3}};
    for (const auto& c : cases) ExpectNear(BezierUtils::GetPoint(kP1, kP2, kP3, c.t), c.expected, "t");
    // Past the end the end point comes back exactly, not just nearly.
    const Vector3 beyond = BezierUtils::GetPoint(kP1, kP2, kP3, 1.3f);
    EXPECT_EQ(beyond.x, kP3.x);
    EXPECT_EQ(beyond.y, kP3.y);
    EXPECT_EQ(beyond.z, kP3.z);
}

TEST(BezierUtilsTest, PointListsSampleFromOneHundredthUpToThePercentage) {
    // An entry of `ts` below 0 stands for the end point; an empty `ts` with a count means that many zeros.
    const struct {
        const char* name;
        float percentage;
        int amount;
        size_t count;
        std::vector<float> ts;
    } cases[] = {
        {"whole curve", 1, 10, 10, {0.01f, 0.11f, 0.21f, 0.31f, 0.41f, 0.51f, 0.61f, 0.71f, 0.81f, 0.91f}},
        {"cut short by its length", 0.55f, 10, 5, {0.01f, 0.11f, 0.21f, 0.31f, -1}},
        {"below one hundredth stays zero", 0.005f, 1000, 5, {}},
        {"one sample inside a long list", 0.01f, 1000, 10, {0.01f}},
        {"beyond the whole curve ends on the end point", 1.5f, 4, 4, {0.01f, 0.26f, 0.51f, -1}},
        {"too few samples for one point", 0.5f, 1, 0, {}},
        {"no samples", 1, 0, 0, {}},
        {"negative sample count", 1, -3, 0, {}},
        {"negative percentage", -1, 10, 0, {}},
        {"not a number", std::nanf(""), 10, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<Vector3> points = BezierUtils::GetBezierPoints(kP1, kP2, kP3, c.amount, c.percentage);
        // A wrong size stops the test here, before the points are matched with the expected
        // entries.
        ASSERT_EQ(points.size(), c.count) << c.name;
        for (size_t i = 0; i < points.size(); ++i) {
            const Vector3 expected = i >= c.ts.size() ? Vector3::zero() : c.ts[i] < 0 ? kP3 : Quadratic(c.ts[i]);
            ExpectNear(points[i], expected, c.name);
        }
    }
}

TEST(BezierUtilsTest, ListsOfDataAndSnapshotUseTheirOwnSampleCount) {
    const BezierDataInfo info{kP1, kP2, kP3, 4};
    const std::vector<Vector3> fromInfo = BezierUtils::GetPoints(info, 1);
    ASSERT_EQ(fromInfo.size(), 4u);
    // Four samples are 0.25 apart, so the last is 0.01 + 3 * 0.25 = 0.76.
    ExpectNear(fromInfo[3], Quadratic(0.76f), "last sample");
    ExpectNear(BezierUtils::GetPoint(info, 0.5f), Quadratic(0.5f), "snapshot point");
}

class BezierDebugLinesTest : public test::EngineTest {};

TEST_F(BezierDebugLinesTest, DrawsThePolygonAndOneChordPerSample) {
    BezierUtils::DrawDebugLines(BezierDataInfo{kP1, kP2, kP3, 4}, 2);
    const std::vector<engine::DebugLine> lines = engine::DebugDraw::lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].color, Color::green());
    EXPECT_EQ(lines[0].start, kP1);
    EXPECT_EQ(lines[0].end, kP2);
    EXPECT_EQ(lines[1].color, Color::cyan());
    EXPECT_EQ(lines[1].end, kP3);
    // The chords use the middle of each quarter, (i + 0.5) / 4, not the 0.01 offset of the point
    // lists. Each joins the points at t on the two polygon sides, so it touches the curve at t.
    const float ts[] = {0.125f, 0.375f, 0.625f, 0.875f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i + 2].color, Color::red());
        ExpectNear(lines[i + 2].start, Vector3::Lerp(kP1, kP2, ts[i]), "chord start");
        ExpectNear(lines[i + 2].end, Vector3::Lerp(kP2, kP3, ts[i]), "chord end");
    }
    for (const engine::DebugLine& line : lines) EXPECT_EQ(line.duration, 2);

    // Drawn lines pile up until cleared, so the earlier six must go before counting. A negative
    // sample count leaves just the two polygon sides.
    engine::DebugDraw::Clear();
    BezierUtils::DrawDebugLines(kP1, kP2, kP3, -1, 0);
    EXPECT_EQ(engine::DebugDraw::lines().size(), 2u);
}

}  // namespace
}  // namespace game
