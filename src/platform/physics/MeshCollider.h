#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace engine {

class Mesh;

// A collider from triangle geometry: convex (the hull of the vertices; may move with a body) or a static triangle
// mesh whose faces are solid from their front only (front faces wind clockwise seen from the front, as in Mesh).
// A non-convex mesh on a body is simulated as its hull.
class MeshCollider final : public Collider {
    ENGINE_TYPE(MeshCollider, Collider)

public:
    MeshCollider() = default;

    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    // Indices out of range or a count that is not a multiple of three: an error naming the object, and nothing
    // changes. Content is held to the same rule (a bad geometry is its error, and the collider has none).
    void SetGeometry(std::vector<Vector3> vertices, std::vector<int> triangles);
    // Takes the mesh's vertices and triangles now (the collider keeps the handle for reading back).
    void SetSharedMesh(Ref<Mesh> mesh);
    Mesh* sharedMesh() const { return sharedMesh_.Get(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Content that names only sharedMesh takes the mesh's geometry, as SetSharedMesh does.
    void AfterFieldsWritten() override;
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& position) const override;

private:
    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Ref<Mesh> sharedMesh_;
};

}  // namespace engine
