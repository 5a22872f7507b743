#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

namespace {

using Getter = float (ILayoutElement::*)() const;

float Evaluate(const RectTransform& rect, Getter getter, float fallback) {
    int bestPriority = std::numeric_limits<int>::min();
    float best = fallback;
    for (ILayoutElement* element : rect.sceneObject().GetComponents<ILayoutElement>()) {
        if (auto* component = dynamic_cast<Component*>(element); component && !component->isActiveAndEnabled())
            continue;
        const float value = (element->*getter)();
        if (value < 0) continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Evaluate(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        Evaluate(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Evaluate(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace engine
