/*
 * Holds a sprite and its display settings, and reports the sprite's size as the preferred size for
 * layout; without a sprite that size is 0.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (sprite_.Get() == sprite) return;
    sprite_ = sprite;
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // std::clamp would let a NaN through, because its comparisons with NaN are all false.
    if (!std::isnan(amount)) fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    Sprite* s = sprite_.Get();
    if (!s) return;
    RectTransform& rect = rectTransform();
    // The anchors are brought together first, so that the size delta is the whole size and not an
    // addition to the span between them.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(s->rect().size());
}

float Image::preferredWidth() const {
    Sprite* s = sprite_.Get();
    return s ? s->rect().width : 0;
}

float Image::preferredHeight() const {
    Sprite* s = sprite_.Get();
    return s ? s->rect().height : 0;
}

void Image::AfterFieldsWritten() {
    // Written as an in-range test so that NaN fails it too and gets repaired below, where it
    // becomes 1.
    if (fillAmount_ >= 0 && fillAmount_ <= 1) return;
    Debug::LogError("Image on '" + sceneObject().name() + "': fill amount " + std::to_string(fillAmount_) +
                    " is outside 0..1; clamped");
    fillAmount_ = std::isnan(fillAmount_) ? 1 : std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Image::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("sprite", sprite_);
    visitor("type", type_);
    visitor("fillAmount", fillAmount_);
    visitor("preserveAspect", preserveAspect_);
}

}  // namespace engine
