#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace engine {

// A streak behind a moving object. Headless the streak is its list of points: late in each frame the object's
// world position is added (on the first frame, and when it moved at least minVertexDistance since the last point
// added, even if that one has since expired) and points older than `time` seconds of scaled time drop off. A time
// of 0 or less keeps no points, which is how the game hides the streak of a reused projectile (time −1, Clear, time
// restored a frame later). Points are taken in LateUpdate, so a camera rig moving later in the same pass is not
// waited for.
class TrailRenderer final : public Renderer {
    ENGINE_TYPE(TrailRenderer, Renderer)

public:
    TrailRenderer() = default;

    float time() const { return time_; }
    void SetTime(float seconds);
    bool emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance);
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float width) { widthMultiplier_ = width; }

    // Removes every point; the streak starts again from wherever the object is next.
    void Clear() {
        points_.clear();
        hasLast_ = false;
    }
    // Adds a point now, as if the object had passed there.
    void AddPosition(const Vector3& position);
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first. An index out of range logs an error and gives zero.
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
    void AfterFieldsWritten() override;

private:
    struct Point {
        Vector3 position;
        double birth = 0;
    };

    void DropExpired(double now);

    static constexpr float kDefaultTime = 5;
    static constexpr float kDefaultMinVertexDistance = 0.1f;

    float time_ = kDefaultTime;
    bool emitting_ = true;
    float minVertexDistance_ = kDefaultMinVertexDistance;
    float widthMultiplier_ = 1;
    std::vector<Point> points_;
    Vector3 last_;
    bool hasLast_ = false;
};

}  // namespace engine
