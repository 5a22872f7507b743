/*
 * Checks the lines that DebugUtils hands to DebugDraw against corners worked out by hand.
 * DrawPoint leaves two crossing lines with a given duration, DrawGizmos the edges of a box with
 * duration 0, which are gone after the next frames.
 */
#include "framework/core/utils/DebugUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "platform/render/DebugDraw.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::DebugDraw;
using engine::DebugLine;
using engine::Vector3;

using DebugUtilsTest = test::EngineTest;

TEST_F(DebugUtilsTest, DrawPointIsAnXInTheXYPlane) {
    // The last argument, 2, is the reach to each side of the centre: x runs from 1 - 2 = -1 to 3
    // and y from 0 to 4, while z stays 3.
    DebugUtils::DrawPoint({1, 2, 3}, engine::Color::red(), 5, 2);
    const std::vector<DebugLine> lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].start, Vector3(-1, 0, 3));
    EXPECT_EQ(lines[0].end, Vector3(3, 4, 3));
    EXPECT_EQ(lines[1].start, Vector3(3, 0, 3));
    EXPECT_EQ(lines[1].end, Vector3(-1, 4, 3));
    EXPECT_EQ(lines[0].color, engine::Color::red());
    EXPECT_FLOAT_EQ(lines[1].duration, 5);
}

TEST_F(DebugUtilsTest, DrawGizmosDrawsTheTwelveEdgesForOneFrame) {
    // Bounds takes a centre and a full size, so the corners lie at 1, 2 and 3 on either side of
    // zero.
    DebugUtils::DrawGizmos(engine::Bounds({0, 0, 0}, {2, 4, 6}), engine::Color::green());
    const std::vector<DebugLine> lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 12u);
    std::set<std::tuple<float, float, float, float, float, float>> edges;
    int alongX = 0, alongY = 0, alongZ = 0;
    for (const DebugLine& line : lines) {
        const Vector3 d = line.end - line.start;
        // Each comparison adds 0 or 1. An edge drawn from the high end to the low end would match
        // none of the three.
        alongX += d == Vector3(2, 0, 0);
        alongY += d == Vector3(0, 4, 0);
        alongZ += d == Vector3(0, 0, 6);
        for (float c : {line.start.x, line.end.x}) EXPECT_EQ(std::abs(c), 1);
        for (float c : {line.start.y, line.end.y}) EXPECT_EQ(std::abs(c), 2);
        for (float c : {line.start.z, line.end.z}) EXPECT_EQ(std::abs(c), 3);
        EXPECT_FLOAT_EQ(line.duration, 0);
        edges.emplace(line.start.x, line.start.y, line.start.z, line.end.x, line.end.y, line.end.z);
    }
    // The set drops repeats, so twelve entries mean twelve different edges. With four along each
    // axis and every end on a corner, that is the whole box.
    EXPECT_EQ(edges.size(), 12u);
    EXPECT_EQ(alongX, 4);
    EXPECT_EQ(alongY, 4);
    EXPECT_EQ(alongZ, 4);
    Step(2);
    EXPECT_TRUE(DebugDraw::lines().empty());
}

}  // namespace
}  // namespace game
