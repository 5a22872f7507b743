#include "platform/slicing/CapTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Point = CapTriangulator::Point;
using Loop = CapTriangulator::Loop;

// Twice the signed area of (o, a, b): positive when they turn counter-clockwise.
double Turn(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool Same(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}

const Point& At(std::span<const Point> points, const Loop& loop, int i) {
    return points[static_cast<size_t>(loop.first + i)];
}

double SignedArea(std::span<const Point> points, const Loop& loop) {
    double sum = 0;
    for (int i = 0, j = loop.count - 1; i < loop.count; j = i++) {
        const Point& a = At(points, loop, j);
        const Point& b = At(points, loop, i);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

// Below this share of its box a loop has no area: a chain that doubles back on itself.
bool HasArea(std::span<const Point> points, const Loop& loop, double area) {
    if (loop.count < 3) return false;
    double lowX = At(points, loop, 0).x, highX = lowX, lowY = At(points, loop, 0).y, highY = lowY;
    for (int i = 1; i < loop.count; ++i) {
        const Point& p = At(points, loop, i);
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    const double extent = std::max(highX - lowX, highY - lowY);
    return std::abs(area) > 1e-12 * extent * extent;
}

// Even-odd: a ray to +x crosses the loop an odd number of times.
bool Contains(std::span<const Point> points, const Loop& loop, const Point& q) {
    bool inside = false;
    for (int i = 0, j = loop.count - 1; i < loop.count; j = i++) {
        const Point& a = At(points, loop, i);
        const Point& b = At(points, loop, j);
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// The middle of the first edge: a vertex may be shared with a touching loop, an edge's middle hardly.
Point Sample(std::span<const Point> points, const Loop& loop) {
    const Point& a = At(points, loop, 0);
    const Point& b = At(points, loop, 1);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

bool InTriangle(const Point& a, const Point& b, const Point& c, const Point& p) {
    const double d1 = Turn(a, b, p), d2 = Turn(b, c, p), d3 = Turn(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

void CapTriangulator::Triangulate(std::span<const Point> points, std::span<const Loop> loops,
                                  std::vector<int>& triangles) {
    const size_t count = loops.size();
    areas_.assign(count, 0);
    depths_.assign(count, -1);  // -1: skipped
    for (size_t i = 0; i < count; ++i) {
        areas_[i] = SignedArea(points, loops[i]);
        if (HasArea(points, loops[i], areas_[i])) depths_[i] = 0;
    }
    for (size_t i = 0; i < count; ++i) {
        if (depths_[i] < 0) continue;
        const Point sample = Sample(points, loops[i]);
        for (size_t j = 0; j < count; ++j)
            if (j != i && depths_[j] >= 0 && Contains(points, loops[j], sample)) ++depths_[i];
    }
    for (size_t outer = 0; outer < count; ++outer) {
        if (depths_[outer] < 0 || depths_[outer] % 2 != 0) continue;
        const Loop& loop = loops[outer];
        polygon_.clear();
        for (int i = 0; i < loop.count; ++i)
            polygon_.push_back(loop.first + (areas_[outer] > 0 ? i : loop.count - 1 - i));

        // Its holes are the loops one level deeper that lie inside it; loops of one depth never overlap.
        holes_.clear();
        for (size_t j = 0; j < count; ++j)
            if (depths_[j] == depths_[outer] + 1 && Contains(points, loop, Sample(points, loops[j])))
                holes_.push_back(static_cast<int>(j));
        // Rightmost first, so each bridge runs right to the outer loop or to a hole already bridged in.
        auto rightmost = [&](int hole) {
            const Loop& h = loops[static_cast<size_t>(hole)];
            double x = -std::numeric_limits<double>::infinity();
            for (int i = 0; i < h.count; ++i) x = std::max(x, At(points, h, i).x);
            return x;
        };
        std::sort(holes_.begin(), holes_.end(), [&](int a, int b) {
            const double xa = rightmost(a), xb = rightmost(b);
            return xa != xb ? xa > xb : a < b;
        });
        for (int hole : holes_)
            BridgeHole(points, loops[static_cast<size_t>(hole)], areas_[static_cast<size_t>(hole)] > 0);
        ClipEars(points, triangles);
    }
}

void CapTriangulator::BridgeHole(std::span<const Point> points, const Loop& hole, bool reversed) {
    // A hole runs clockwise inside a counter-clockwise outer loop.
    auto holePoint = [&](int i) { return hole.first + (reversed ? hole.count - 1 - i : i); };
    int m = 0;
    for (int i = 1; i < hole.count; ++i) {
        const Point& p = points[static_cast<size_t>(holePoint(i))];
        const Point& best = points[static_cast<size_t>(holePoint(m))];
        if (p.x > best.x || (p.x == best.x && p.y < best.y)) m = i;
    }
    const Point& mp = points[static_cast<size_t>(holePoint(m))];

    // The nearest edge a ray from the hole's rightmost point to +x meets.
    const size_t n = polygon_.size();
    double nearest = std::numeric_limits<double>::infinity();
    size_t visible = n;
    for (size_t e = 0; e < n; ++e) {
        const Point& a = points[static_cast<size_t>(polygon_[e])];
        const Point& b = points[static_cast<size_t>(polygon_[(e + 1) % n])];
        if ((a.y > mp.y) == (b.y > mp.y) && a.y != mp.y && b.y != mp.y) continue;
        double x;
        size_t candidate;
        if (a.y == b.y) {
            if (a.y != mp.y) continue;
            x = std::min(a.x, b.x);
            candidate = a.x < b.x ? e : (e + 1) % n;
        } else if (a.y == mp.y || b.y == mp.y) {
            const bool atA = a.y == mp.y;
            x = atA ? a.x : b.x;
            candidate = atA ? e : (e + 1) % n;
        } else {
            x = a.x + (mp.y - a.y) * (b.x - a.x) / (b.y - a.y);
            candidate = a.x > b.x ? e : (e + 1) % n;
        }
        if (x < mp.x || x >= nearest) continue;
        nearest = x;
        visible = candidate;
    }
    if (visible == n) return;  // not inside after all: the hole stays filled rather than breaking the loop

    // A reflex vertex inside the triangle of the ray hides the candidate: take the one closest in angle to the ray.
    const Point hit{nearest, mp.y};
    const Point candidatePoint = points[static_cast<size_t>(polygon_[visible])];
    if (!Same(candidatePoint, hit)) {
        double bestCos = -2, bestDistance = 0;
        for (size_t r = 0; r < n; ++r) {
            const Point& p = points[static_cast<size_t>(polygon_[r])];
            const Point& before = points[static_cast<size_t>(polygon_[(r + n - 1) % n])];
            const Point& after = points[static_cast<size_t>(polygon_[(r + 1) % n])];
            if (Same(p, candidatePoint) || Turn(before, p, after) > 0 || !InTriangle(mp, hit, candidatePoint, p))
                continue;
            const double dx = p.x - mp.x, dy = p.y - mp.y;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance == 0) continue;
            const double cosine = dx / distance;
            if (cosine > bestCos || (cosine == bestCos && distance < bestDistance)) {
                bestCos = cosine;
                bestDistance = distance;
                visible = r;
            }
        }
    }

    merged_.clear();
    merged_.insert(merged_.end(), polygon_.begin(), polygon_.begin() + static_cast<std::ptrdiff_t>(visible) + 1);
    for (int i = 0; i <= hole.count; ++i) merged_.push_back(holePoint((m + i) % hole.count));
    merged_.insert(merged_.end(), polygon_.begin() + static_cast<std::ptrdiff_t>(visible), polygon_.end());
    polygon_.swap(merged_);
}

void CapTriangulator::ClipEars(std::span<const Point> points, std::vector<int>& triangles) {
    const int n = static_cast<int>(polygon_.size());
    if (n < 3) return;
    next_.resize(static_cast<size_t>(n));
    previous_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        next_[static_cast<size_t>(i)] = (i + 1) % n;
        previous_[static_cast<size_t>(i)] = (i + n - 1) % n;
    }
    auto point = [&](int i) -> const Point& { return points[static_cast<size_t>(polygon_[static_cast<size_t>(i)])]; };
    auto isEar = [&](int p, int i, int q) {
        const Point &a = point(p), &b = point(i), &c = point(q);
        if (Turn(a, b, c) <= 0) return false;
        for (int r = next_[static_cast<size_t>(q)]; r != p; r = next_[static_cast<size_t>(r)]) {
            const Point& x = point(r);
            // Bridges repeat points; a repeat of a corner is not inside.
            if (Same(x, a) || Same(x, b) || Same(x, c)) continue;
            if (InTriangle(a, b, c, x)) return false;
        }
        return true;
    };
    auto turn = [&](int i) {
        return Turn(point(previous_[static_cast<size_t>(i)]), point(i), point(next_[static_cast<size_t>(i)]));
    };
    int remaining = n, i = 0, failures = 0;
    while (remaining > 3) {
        if (failures >= remaining) {
            // A full round without an ear leaves only flat or rounding-bent corners: clip the first that does not
            // turn back, so the cap stays closed.
            for (int j = 0; j < remaining && turn(i) < 0; ++j) i = next_[static_cast<size_t>(i)];
        } else if (!isEar(previous_[static_cast<size_t>(i)], i, next_[static_cast<size_t>(i)])) {
            ++failures;
            i = next_[static_cast<size_t>(i)];
            continue;
        }
        const int p = previous_[static_cast<size_t>(i)], q = next_[static_cast<size_t>(i)];
        triangles.insert(triangles.end(), {polygon_[static_cast<size_t>(p)], polygon_[static_cast<size_t>(i)],
                                           polygon_[static_cast<size_t>(q)]});
        next_[static_cast<size_t>(p)] = q;
        previous_[static_cast<size_t>(q)] = p;
        --remaining;
        failures = 0;
        i = p;
    }
    const int p = previous_[static_cast<size_t>(i)], q = next_[static_cast<size_t>(i)];
    triangles.insert(triangles.end(), {polygon_[static_cast<size_t>(p)], polygon_[static_cast<size_t>(i)],
                                       polygon_[static_cast<size_t>(q)]});
}

}  // namespace engine
