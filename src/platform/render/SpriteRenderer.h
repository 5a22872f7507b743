#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace engine {

// A flat image in the world. Headless the sprite is only a name; colour, flips and sorting are kept.
class SpriteRenderer final : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)

public:
    SpriteRenderer() = default;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
