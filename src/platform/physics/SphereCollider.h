#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)

public:
    SphereCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    // Negative radii count as their magnitude; NaN is an error and the radius stays (from content: its default).
    void SetRadius(float radius);

    // The radius scaled by the largest axis of the lossy scale (a sphere stays a sphere).
    float scaledRadius() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& position) const override;

    void AfterFieldsWritten() override;

private:
    static constexpr float kDefaultRadius = 0.5f;

    Vector3 center_ = Vector3::zero();
    float radius_ = kDefaultRadius;
};

}  // namespace engine
