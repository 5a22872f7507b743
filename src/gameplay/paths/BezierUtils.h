#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "gameplay/paths/BezierData.h"
#include "gameplay/paths/BezierDataInfo.h"

namespace game {

// Quadratic Bezier arithmetic of the path segments, in floats as the point lists' sampling expects.
struct BezierUtils {
    // t is clamped to [0, 1]: any t >= 1 gives p3 and any t <= 0 gives p1.
    static Vector3 GetPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
    static Vector3 GetPoint(const BezierData& data, float t);
    static Vector3 GetPoint(const BezierDataInfo& info, float t);

    // floor(clamp(percentage, 0, 1) * amount) points sampled from t = 0.01 in steps of 1 / amount up to
    // `percentage`; a list cut short by its length ends on p3. Below a percentage of 0.01 the points stay zero.
    // A negative amount gives no points.
    static std::vector<Vector3> GetBezierPoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, int amount,
                                                float percentage);
    static std::vector<Vector3> GetPoints(const BezierData& data, float percentage);
    static std::vector<Vector3> GetPoints(const BezierDataInfo& info, float percentage);

    // The control polygon (green, then cyan) and the red chords of `amount` samples, kept for `duration` seconds.
    static void DrawDebugLines(const Vector3& p1, const Vector3& p2, const Vector3& p3, int amount, float duration);
    static void DrawDebugLines(const BezierDataInfo& info, float duration);
};

}  // namespace game
