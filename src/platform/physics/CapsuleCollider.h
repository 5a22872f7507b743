#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z). The height includes both caps; a height below
// twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)

public:
    CapsuleCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // Negative sizes count as their magnitude; NaN is an error and the size stays (from content: its default).
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Outside 0..2: an error, and the direction stays.
    void SetDirection(int direction);

    // Scaled dimensions: the radius by the larger scale across the axis, the height by the scale along it.
    float scaledRadius() const;
    // Half the distance between the two cap centres.
    float scaledHalfSegment() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& position) const override;

private:
    void AfterFieldsWritten() override;
    void Segment(Vector3& a, Vector3& b) const;

    static constexpr float kDefaultRadius = 0.5f;
    static constexpr float kDefaultHeight = 2.0f;
    static constexpr int kDefaultDirection = 1;

    Vector3 center_ = Vector3::zero();
    float radius_ = kDefaultRadius;
    float height_ = kDefaultHeight;
    int direction_ = kDefaultDirection;
};

}  // namespace engine
