#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)

public:
    BoxCollider() = default;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return size_; }
    // Negative components count as their magnitude (also from content).
    void SetSize(const Vector3& size);

    // The world half extents the shape is built with.
    Vector3 scaledHalfExtents() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& position) const override;

    void AfterFieldsWritten() override;

private:
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
