/*
 * Marks rect properties as driven and remembers the rects for Clear. Adding a rect twice merges
 * the flags and leaves a harmless second entry.
 */
#include "platform/ui/DrivenRectTransformTracker.h"

namespace engine {

void DrivenRectTransformTracker::Add(RectTransform& rect, DrivenTransformProperties properties) {
    rect.driven_ = rect.driven_ | properties;
    rects_.emplace_back(&rect);
}

void DrivenRectTransformTracker::Clear() {
    for (const Ref<RectTransform>& rect : rects_)
        if (RectTransform* r = rect.Get()) r->driven_ = DrivenTransformProperties::None;
    rects_.clear();
}

}  // namespace engine
