/*
 * Lays children out in a row or column, using the same code for both axes. Sizes adds up the
 * children's sizes along the group's direction and takes the largest across it;
 * SetChildrenAlongAxis then shares out the real size from those totals. Both rely on ChildSizes,
 * so what is asked for and what is placed agree. The horizontal step must come first, since it
 * clears the tracker for both.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (std::isnan(spacing)) return;
    spacing_ = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
    flag = value;
    SetDirty();
}

HorizontalOrVerticalLayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                       int axis) const {
    AxisSizes s;
    if (childControl_[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child keeps its own size: with min and preferred equal, a lack of room
        // can't shrink it.
        s.min = s.preferred = child.sizeDelta()[axis];
    }
    if (childForceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::Sizes(int axis) const {
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    AxisSizes total{pad, pad, 0};
    const bool alongOther = AlongOtherAxis(axis);
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        const AxisSizes c = ChildSizes(*child, axis);
        if (alongOther) {
            total.min = std::max(total.min, c.min + pad);
            total.preferred = std::max(total.preferred, c.preferred + pad);
            total.flexible = std::max(total.flexible, c.flexible);
        } else {
            total.min += c.min + spacing_;
            total.preferred += c.preferred + spacing_;
            total.flexible += c.flexible;
        }
    }
    // The loop adds a spacing for each child, one too many: three children of 50 with spacing 10
    // come to 180, less 10 is 170. An empty group has none to take back.
    if (!alongOther && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    tracker_.Clear();
    SetChildrenAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto children = rectChildren();
    const auto place = [&](RectTransform& child, float position, float childSize) {
        if (childControl_[axis]) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            // The child is shifted within its cell, not resized: a child of 60 in a cell of 100
            // with alignment 0.5 moves by 20.
            const float offsetInCell = (childSize - child.sizeDelta()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
    };
    if (AlongOtherAxis(axis)) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const AxisSizes c = ChildSizes(*child, axis);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its min. With size 200, padding 20, min 50 and preferred 100, the child
            // gets 180 if flexible, otherwise 100. The inner max keeps the upper bound from
            // falling below the lower one, which std::clamp requires.
            const float required = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
            place(*child, GetStartOffset(axis, required), required);
        }
        return;
    }
    const AxisSizes total = Sizes(axis);
    float position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexMultiplier = 0;
    const float surplus = size - total.preferred;
    // Room beyond the preferred total goes to flexible children by weight: 100 left over and a
    // flexible total of 2 give 50 per unit. If nothing is flexible, the whole block is aligned
    // instead; padding is taken off because GetStartOffset is given the content size alone.
    if (surplus > 0) {
        if (total.flexible == 0)
            position = GetStartOffset(axis, total.preferred - pad);
        else
            flexMultiplier = surplus / total.flexible;
    }
    // Between min and preferred all children grow by the same fraction: a total min of 100,
    // preferred 200 and size 150 give 0.5, so a child of min 40 and preferred 80 gets 60. Below
    // the total min the fraction is 0 and the children run past the group's end. Equal totals
    // would divide by zero.
    const float minMaxLerp =
        total.min != total.preferred ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
    for (RectTransform* child : children) {
        const AxisSizes c = ChildSizes(*child, axis);
        const float childSize = Mathf::Lerp(c.min, c.preferred, minMaxLerp) + c.flexible * flexMultiplier;
        place(*child, position, childSize);
        position += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("spacing", spacing_);
    visitor("childControlWidth", childControl_[0]);
    visitor("childControlHeight", childControl_[1]);
    visitor("childForceExpandWidth", childForceExpand_[0]);
    visitor("childForceExpandHeight", childForceExpand_[1]);
}

}  // namespace engine
