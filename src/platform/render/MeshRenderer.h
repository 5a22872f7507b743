#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)

public:
    MeshRenderer() = default;

    // The filter's mesh bounds in world space; without a filter or mesh, a zero box at the position.
    Bounds bounds() const override;
};

}  // namespace engine
