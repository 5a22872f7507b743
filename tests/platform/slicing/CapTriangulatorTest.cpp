/*
 * Checks the triangulation of flat outlines by its result, not by a particular choice of
 * triangles. Outlines go in as one shared point array plus loops, each a first index and a count,
 * and triangles come back as index triples into that same array. Both tests sum the signed areas
 * of the triples and compare the total with one worked out by hand, so a filled hole or a missing
 * piece shows up as a wrong sum.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/slicing/CapTriangulator.h"

using engine::CapTriangulator;
using Point = CapTriangulator::Point;
using Loop = CapTriangulator::Loop;

namespace {

// A square of side `size` at (x, y), clockwise or not.
void Square(std::vector<Point>& points, std::vector<Loop>& loops, double x, double y, double size, bool clockwise) {
    // The loop goes in before its points, while the array's size is still the index its first
    // corner will get.
    loops.push_back({static_cast<int>(points.size()), 4});
    const Point corners[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    // Reading the corners from 3 down to 0 gives the same square with the opposite winding.
    for (int i = 0; i < 4; ++i) points.push_back(corners[clockwise ? 3 - i : i]);
}

struct NestCase {
    const char* name;
    std::vector<std::vector<double>> squares;  // x, y, size, clockwise
    double area;
};

TEST(CapTriangulatorTest, LoopsNestByEvenOddWhateverTheirWinding) {
    const NestCase cases[] = {
        {"one loop", {{0, 0, 4, 0}}, 16},
        {"one loop given clockwise", {{0, 0, 4, 1}}, 16},
        {"a hole", {{0, 0, 4, 0}, {1, 1, 2, 1}}, 12},
        {"a hole wound like its outer loop", {{0, 0, 4, 0}, {1, 1, 2, 0}}, 12},
        {"two holes side by side", {{0, 0, 4, 0}, {0.5, 0.5, 1, 1}, {2.5, 2.5, 1, 1}}, 14},
        {"two holes at one height", {{0, 0, 4, 0}, {0.5, 1, 1, 1}, {2.5, 1, 1, 1}}, 14},
        {"an island in a hole", {{0, 0, 4, 0}, {0.5, 0.5, 3, 1}, {1.5, 1.5, 1, 0}}, 16 - 9 + 1},
        {"two separate loops", {{0, 0, 1, 0}, {5, 5, 2, 1}}, 5},
    };
    // Shared by all cases, so anything left over from one outline would disturb the next.
    CapTriangulator triangulator;
    for (const NestCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> points;
        std::vector<Loop> loops;
        for (const auto& s : c.squares) Square(points, loops, s[0], s[1], s[2], s[3] != 0);
        std::vector<int> triangles;
        triangulator.Triangulate(points, loops, triangles);
        double area = 0;
        for (size_t t = 0; t < triangles.size(); t += 3) {
            const Point &a = points[static_cast<size_t>(triangles[t])],
                        &b = points[static_cast<size_t>(triangles[t + 1])],
                        &d = points[static_cast<size_t>(triangles[t + 2])];
            // Cross product of two edges: twice the triangle's area, positive when it runs
            // counter-clockwise.
            const double twice = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
            // Zero passes, so degenerate triangles are tolerated; a negative one could otherwise
            // cancel out surplus area elsewhere.
            EXPECT_GE(twice, 0) << "triangle " << t / 3 << " winds clockwise";
            area += twice / 2;
        }
        EXPECT_NEAR(area, c.area, 1e-12);
    }
}

TEST(CapTriangulatorTest, ConcaveAndFlatLoops) {
    CapTriangulator triangulator;
    // A comb: deep notches, with points along its straight back that add no corner.
    std::vector<Point> points = {{0, 0},   {1, 0}, {2, 0}, {3, 0},   {3, 3},   {2.5, 3}, {2.5, 1}, {1.5, 1},
                                 {1.5, 3}, {1, 3}, {1, 1}, {0.5, 1}, {0.5, 3}, {0, 3},   {0, 1.5}};
    // And a loop that doubles back on itself, which covers nothing.
    const int flat = static_cast<int>(points.size());
    // All three points lie on y = 5, so the loop has no area to add to the sum.
    points.insert(points.end(), {{5, 5}, {6, 5}, {7, 5}});
    const std::vector<Loop> loops = {{0, flat}, {flat, 3}};
    std::vector<int> triangles;
    triangulator.Triangulate(points, loops, triangles);
    double area = 0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        // Indices from 15 up belong to the flat loop, and no triangle may start there.
        EXPECT_LT(triangles[t], flat);
        const Point &a = points[static_cast<size_t>(triangles[t])], &b = points[static_cast<size_t>(triangles[t + 1])],
                    &c = points[static_cast<size_t>(triangles[t + 2])];
        const double twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GE(twice, 0);
        area += twice / 2;
    }
    // The 3 x 3 square less notches of 1 x 2 and 0.5 x 2.
    EXPECT_NEAR(area, 9 - 2 - 1, 1e-12);
}

}  // namespace
