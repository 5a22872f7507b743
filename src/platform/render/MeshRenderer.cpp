/*
 * Carries the filter's shared mesh box into world space, reading sharedMesh() so that asking for
 * bounds never makes a copy.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().Get() : nullptr;
    if (!mesh) return Renderer::bounds();
    return TransformBounds(transform().localToWorldMatrix(), mesh->bounds());
}

}  // namespace engine
