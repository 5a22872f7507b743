/*
 * Derives one side of the rect from its other side and the sprite's aspect, at creation, on each
 * size change and on request.
 */
#include "framework/ui/elements/ImageScaler.h"

#include "framework/ui/RequiredField.h"

#include <cmath>

namespace game {

void ImageScaler::Awake() {
    if (RequiredField(*this, image, "image")) Refresh();
}

void ImageScaler::Refresh() {
    if (!image || !image->sprite()) return;
    const engine::Rect s = image->sprite()->rect();
    engine::RectTransform& imageRect = rectTransform ? *rectTransform : image->rectTransform();
    const engine::Rect r = imageRect.rect();
    engine::Vector2 size = imageRect.sizeDelta();
    // The driving side is only read, so a refresh set off by the new size computes the same
    // result. With Width, a 200 by 100 sprite in a rect 50 wide gets height 100 / (200 / 50) = 25.
    if (scaleType == ScaleType::Width) {
        size.y = s.height / (s.width / r.width);
    } else {
        size.x = s.width / (s.height / r.height);
    }
    // A sprite or rect of no size has no aspect to keep.
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    imageRect.SetSizeDelta(size);
}

void ImageScaler::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("image", image);
    visitor("scaleType", scaleType);
    visitor("rectTransform", rectTransform);
}

}  // namespace game
