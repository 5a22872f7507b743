/*
 * Evaluates a quadratic curve by repeated interpolation, samples it into point lists and draws its
 * construction lines. The overloads unpack their argument and forward to the versions that take
 * three vectors. Those given a BezierData read the scene positions at each call, while a
 * BezierDataInfo keeps giving the same curve.
 */
#include "gameplay/paths/BezierUtils.h"

#include <cmath>

#include "platform/render/DebugDraw.h"

namespace game {

Vector3 BezierUtils::GetPoint(const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    // For x values 0, 4 and 12 at t = 0.5, the inner steps give 2 and 8, and the outer one gives
    // 5.
    return Vector3::Lerp(Vector3::Lerp(p1, p2, t), Vector3::Lerp(p2, p3, t), t);
}

Vector3 BezierUtils::GetPoint(const BezierData& data, float t) {
    return GetPoint(data.Info(), t);
}

Vector3 BezierUtils::GetPoint(const BezierDataInfo& info, float t) {
    return GetPoint(info.Point1, info.Point2, info.Point3, t);
}

std::vector<Vector3> BezierUtils::GetBezierPoints(const Vector3& p1, const Vector3& p2, const Vector3& p3, int amount,
                                                  float percentage) {
    // NaN reads as 0 so the length below is always defined.
    const float share = percentage > 0 ? Mathf::Clamp01(percentage) : 0.0f;
    // An amount of 0 gives a count of 0, and the loop then leaves before it divides by the amount.
    const int count = amount > 0 ? static_cast<int>(std::floor(share * static_cast<float>(amount))) : 0;
    std::vector<Vector3> points(static_cast<size_t>(count));
    if (!(percentage >= 0.01f)) return points;
    // Accumulated in floats: which samples fall below `percentage` depends on it.
    float t = 0.01f;
    for (int i = 0;; ++i) {
        // With amount 4 and percentage 0.6 the count is 2: samples are taken at 0.01 and 0.26, t =
        // 0.51 is still within the percentage, so the second point is replaced by p3.
        if (i == count) {
            if (!points.empty()) points.back() = p3;
            break;
        }
        points[static_cast<size_t>(i)] = GetPoint(p1, p2, p3, t);
        t += 1.0f / static_cast<float>(amount);
        if (t > percentage) break;
    }
    return points;
}

std::vector<Vector3> BezierUtils::GetPoints(const BezierData& data, float percentage) {
    return GetPoints(data.Info(), percentage);
}

std::vector<Vector3> BezierUtils::GetPoints(const BezierDataInfo& info, float percentage) {
    return GetBezierPoints(info.Point1, info.Point2, info.Point3, info.Amount, percentage);
}

void BezierUtils::DrawDebugLines(const Vector3& p1, const Vector3& p2, const Vector3& p3, int amount, float duration) {
    engine::DebugDraw::DrawLine(p1, p2, Color::green(), duration);
    engine::DebugDraw::DrawLine(p2, p3, Color::cyan(), duration);
    for (int k = 0; k < amount; ++k) {
        // Samples sit mid-step: amount 4 gives 0.125, 0.375, 0.625 and 0.875. Each line touches
        // the curve at its t.
        const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(amount);
        // For huge amounts float rounding can lift t to 1, which ends the loop.
        if (!(t < 1)) break;
        engine::DebugDraw::DrawLine(Vector3::Lerp(p1, p2, t), Vector3::Lerp(p2, p3, t), Color::red(), duration);
    }
}

void BezierUtils::DrawDebugLines(const BezierDataInfo& info, float duration) {
    DrawDebugLines(info.Point1, info.Point2, info.Point3, info.Amount, duration);
}

}  // namespace game
