/*
 * Keeps the trail as points stamped with the scaled time of their birth. LateUpdate first drops
 * what has expired, then may add the object's position. The last added position is held apart from
 * the points, so the spacing test still works once the list is empty.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

void TrailRenderer::SetTime(float seconds) {
    if (AcceptsField(*this, "time", seconds, FieldRules::NotNaN)) time_ = seconds;
}

void TrailRenderer::SetMinVertexDistance(float distance) {
    if (AcceptsField(*this, "minVertexDistance", distance, FieldRules::NotNaN))
        minVertexDistance_ = std::max(0.0f, distance);
}

void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back({position, Time::timeAsDouble()});
    last_ = position;
    hasLast_ = true;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer '" + name() + "': position index " + std::to_string(index) +
                        " is out of bounds (size=" + std::to_string(positionCount()) + ")");
        return Vector3::zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

// The age test is strict: with a time of 5, a point born at 2 is kept at 7 and dropped just after.
// Neither branch touches last_ or hasLast_.
void TrailRenderer::DropExpired(double now) {
    if (time_ <= 0) {
        points_.clear();
        return;
    }
    std::erase_if(points_, [&](const Point& p) { return now - p.birth > time_; });
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    DropExpired(now);
    // Expiry has already run, so a trail that stops emitting still fades out.
    if (!emitting_ || time_ <= 0) return;
    const Vector3 position = transform().position();
    if (!hasLast_ || Vector3::Distance(last_, position) >= minVertexDistance_) AddPosition(position);
}

void TrailRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor("time", time_);
    visitor("emitting", emitting_);
    visitor("minVertexDistance", minVertexDistance_);
    visitor("widthMultiplier", widthMultiplier_);
}

// The visitor is handed the members themselves, so a write through it skips the setters; their NaN
// rule and the clamp to 0 are applied here instead.
void TrailRenderer::AfterFieldsWritten() {
    KeepFieldValid(*this, "time", time_, kDefaultTime, FieldRules::NotNaN);
    KeepFieldValid(*this, "minVertexDistance", minVertexDistance_, kDefaultMinVertexDistance, FieldRules::NotNaN);
    minVertexDistance_ = std::max(0.0f, minVertexDistance_);
}

}  // namespace engine
