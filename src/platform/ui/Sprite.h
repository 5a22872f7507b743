#pragma once

#include "platform/core/DataAsset.h"
#include "platform/math/Rect.h"

namespace engine {

// A picture by name, with the rectangle it takes in its texture (pixels). Headless there is no texture; the
// rectangle gives images their native size and aspect.
class Sprite final : public DataAsset {
    ENGINE_TYPE(Sprite, DataAsset)

public:
    Sprite() = default;

    Rect rect() const { return Rect(position_, size_); }
    // Non-finite or negative sizes are refused with an error.
    void SetRect(const Rect& rect);

    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector2 position_;
    Vector2 size_{100, 100};
};

}  // namespace engine
