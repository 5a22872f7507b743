/*
 * Passes the base renderer's fields to a visitor first, then the sprite's own by name.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Fields.h"

namespace engine {

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    visitor("sprite", sprite_);
    visitor("color", color_);
    visitor("flipX", flipX_);
    visitor("flipY", flipY_);
}

}  // namespace engine
