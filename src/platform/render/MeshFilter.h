#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer draws. mesh() follows the material rule: the first read replaces the shared mesh
// with a copy of its own (a new empty mesh when there is none), so editing it leaves other objects alone.
class MeshFilter final : public Component {
    ENGINE_TYPE(MeshFilter, Component)

public:
    MeshFilter() = default;

    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(Ref<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    Ref<Mesh> mesh();
    // The given mesh becomes this filter's own.
    void SetMesh(Ref<Mesh> mesh);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    Ref<Mesh> sharedMesh_;
    Ref<Mesh> own_;
    Ref<Mesh> copy_;  // made by mesh(); dies with the filter
};

}  // namespace engine
