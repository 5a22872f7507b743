#pragma once

#include "platform/ui/LayoutGroup.h"

namespace engine {

// A row or a column: children one after another with `spacing` between them. Controlling the child size sizes the
// children from their layout sizes (min, then preferred, then flexible shares of what is left); force-expand makes
// every child at least flexible 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool value) { SetFlag(childControl_[0], value); }
    bool childControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool value) { SetFlag(childControl_[1], value); }
    bool childForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { SetFlag(childForceExpand_[0], value); }
    bool childForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { SetFlag(childForceExpand_[1], value); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : isVertical_(isVertical) {}
    AxisSizes Sizes(int axis) const override;

private:
    AxisSizes ChildSizes(const RectTransform& child, int axis) const;
    bool AlongOtherAxis(int axis) const { return isVertical_ != (axis == 1); }
    void SetChildrenAlongAxis(int axis);
    void SetFlag(bool& flag, bool value);

    bool isVertical_;
    float spacing_ = 0;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)

public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)

public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
