/*
 * Keeps a sprite's rectangle as a position and a size, and leaves both unchanged when a new one is
 * malformed.
 */
#include "platform/ui/Sprite.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Fields.h"

namespace engine {

void Sprite::SetRect(const Rect& rect) {
    // Written as !(width >= 0) so that NaN, which fails every comparison, is refused too; zero
    // passes.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !(rect.width >= 0) || !(rect.height >= 0) ||
        !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        Debug::LogError("Sprite '" + name() + "': the rect must be finite with a non-negative size; kept");
        return;
    }
    position_ = rect.position();
    size_ = rect.size();
}

void Sprite::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("position", position_);
    visitor("size", size_);
}

}  // namespace engine
