/*
 * Checks Rect, which holds a corner and a size and derives its edges and centre from them, along
 * with its setters, containment and overlap tests, and how negative sizes are treated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MathTestSupport.h"
#include "platform/math/Rect.h"

namespace engine {
namespace {

TEST(RectTest, EdgesCenterAndSize) {
    const Rect rect(10.0f, 20.0f, 30.0f, 40.0f);
    EXPECT_EQ(rect.xMin(), 10.0f);
    EXPECT_EQ(rect.xMax(), 40.0f);
    EXPECT_EQ(rect.yMin(), 20.0f);
    EXPECT_EQ(rect.yMax(), 60.0f);
    EXPECT_EQ(rect.center(), Vector2(25.0f, 40.0f));
    EXPECT_EQ(rect.size(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(rect.position(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), rect);
}

TEST(RectTest, SettersMoveOneEdgeOrTheWholeRect) {
    Rect rect(10.0f, 20.0f, 30.0f, 40.0f);
    // Moving the left edge from 10 to 0 must widen the rect from 30 to 40, or the right edge would
    // move as well.
    rect.SetXMin(0.0f);  // keeps xMax
    EXPECT_EQ(rect.width, 40.0f);
    EXPECT_EQ(rect.xMax(), 40.0f);
    rect.SetYMax(100.0f);  // keeps yMin
    EXPECT_EQ(rect.y, 20.0f);
    EXPECT_EQ(rect.height, 80.0f);
    rect.SetCenter({0.0f, 0.0f});  // keeps the size
    // Half of 40 by 80 is taken off the centre, which puts the corner at (-20, -40).
    EXPECT_EQ(rect, Rect(-20.0f, -40.0f, 40.0f, 80.0f));
    rect.SetPosition({1.0f, 2.0f});
    rect.SetSize({3.0f, 4.0f});
    EXPECT_EQ(rect, Rect(1.0f, 2.0f, 3.0f, 4.0f));
}

struct ContainsCase {
    Vector2 point;
    bool inside;
};

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    // With the maximum edges left out, a point on the border between two adjoining rects belongs
    // to just one of them.
    const std::vector<ContainsCase> cases = {
        {{5.0f, 2.0f}, true},  {{0.0f, 0.0f}, true},   {{10.0f, 2.0f}, false},
        {{5.0f, 5.0f}, false}, {{-0.1f, 2.0f}, false}, {{9.99f, 4.99f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(rect.Contains(c.point), c.inside) << ::testing::PrintToString(c.point);
}

TEST(RectTest, InvertedRectsNeedAllowInverse) {
    // This spans 0 to 10 and 0 to 5 from the far corner. Taken literally its range runs from 10
    // down to 0 and holds no point.
    const Rect inverted(10.0f, 5.0f, -10.0f, -5.0f);
    EXPECT_FALSE(inverted.Contains({5.0f, 2.0f}));
    EXPECT_TRUE(inverted.Contains({5.0f, 2.0f}, true));
    const Rect normal(4.0f, 1.0f, 2.0f, 2.0f);
    EXPECT_FALSE(inverted.Overlaps(normal));
    EXPECT_TRUE(inverted.Overlaps(normal, true));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(rect.Overlaps(Rect(5.0f, 5.0f, 10.0f, 10.0f)));
    EXPECT_TRUE(rect.Overlaps(Rect(2.0f, 2.0f, 1.0f, 1.0f)));
    // The two share the line x = 10 but no area, so the edge comparison has to be strict.
    EXPECT_FALSE(rect.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));  // touching edges
    EXPECT_FALSE(rect.Overlaps(Rect(20.0f, 20.0f, 1.0f, 1.0f)));
}

}  // namespace
}  // namespace engine
