/*
 * Reads the three scene points into plain world positions and checks the sample count, where zero
 * passes and only a negative number gives a problem text.
 */
#include "gameplay/paths/BezierData.h"

#include <fmt/format.h>

namespace game {

namespace {

Vector3 PositionOf(const Ref<Transform>& point) {
    const Transform* transform = point.Get();
    return transform ? transform->position() : Vector3::zero();
}

}  // namespace

BezierDataInfo BezierData::Info() const {
    return {PositionOf(Point1), PositionOf(Point2), PositionOf(Point3), Amount};
}

std::string BezierData::AmountProblem(int amount) {
    return amount >= 0 ? std::string() : fmt::format("{} is negative", amount);
}

}  // namespace game
