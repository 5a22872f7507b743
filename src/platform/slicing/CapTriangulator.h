#pragma once

#include <span>
#include <vector>

namespace engine {

// Fills the cross-section of a cut: closed loops of points in the plane's 2D coordinates, nested by even-odd (a loop
// inside an odd number of others is a hole), triangulated by ear clipping with each hole bridged into the loop
// around it. The triangles wind counter-clockwise. Buffers are kept between calls, so a warm triangulator does not
// allocate.
class CapTriangulator {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };
    // Points [first, first + count) of the point list, closed back to the first.
    struct Loop {
        int first = 0;
        int count = 0;
    };

    // Appends triangles (three point indices each) to `triangles`. Loops of fewer than three points or of no area
    // are skipped.
    void Triangulate(std::span<const Point> points, std::span<const Loop> loops, std::vector<int>& triangles);

private:
    void BridgeHole(std::span<const Point> points, const Loop& hole, bool reversed);
    void ClipEars(std::span<const Point> points, std::vector<int>& triangles);

    std::vector<double> areas_;
    std::vector<int> depths_;
    std::vector<int> holes_;
    std::vector<int> polygon_;  // the outer loop with its holes bridged in, as point indices
    std::vector<int> merged_;
    std::vector<int> next_;
    std::vector<int> previous_;
};

}  // namespace engine
