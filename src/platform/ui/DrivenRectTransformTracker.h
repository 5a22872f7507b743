#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// The record a layout controller keeps of the rect properties it drives; Clear gives them back.
class DrivenRectTransformTracker {
public:
    void Add(RectTransform& rect, DrivenTransformProperties properties);
    void Clear();
    bool empty() const { return rects_.empty(); }

private:
    std::vector<Ref<RectTransform>> rects_;
};

}  // namespace engine
