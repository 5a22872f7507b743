/*
 * Gives each filter a mesh of its own on first read, tracked through own_, and destroys only
 * copies it made.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/Fields.h"
#include "platform/core/Objects.h"

namespace engine {

Ref<Mesh> MeshFilter::mesh() {
    if (sharedMesh_ && sharedMesh_ == own_) return own_;
    Ref<Mesh> copy;
    if (sharedMesh_) {
        copy = sharedMesh_->Copy();
    } else {
        copy = DataAsset::Create<Mesh>();
    }
    // Destroyed only after the new copy is taken, because sharedMesh_ can still point at this old
    // one.
    Destroy(copy_);
    copy_ = copy;
    own_ = copy;
    sharedMesh_ = copy;
    return copy;
}

void MeshFilter::SetMesh(Ref<Mesh> mesh) {
    own_ = mesh;
    sharedMesh_ = std::move(mesh);
}

void MeshFilter::OnDestroy() {
    Destroy(copy_);
}

void MeshFilter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor("sharedMesh", sharedMesh_);
}

}  // namespace engine
