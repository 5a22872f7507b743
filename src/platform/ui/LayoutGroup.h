#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Text.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void VisitFields(FieldVisitor& visitor) {
        visitor("left", left);
        visitor("right", right);
        visitor("top", top);
        visitor("bottom", bottom);
    }
};

// Places its active children (those with a rect transform that do not ignore layout) inside its rect, less the
// padding; it reports the size its children need as its own layout sizes. Children are anchored to the top-left
// corner. Disabling the group leaves the children where they are.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public IRectSizeListener {
    ENGINE_TYPE(LayoutGroup, Behaviour)

public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    float minWidth() const override { return Sizes(0).min; }
    float preferredWidth() const override { return Sizes(0).preferred; }
    float flexibleWidth() const override { return Sizes(0).flexible; }
    float minHeight() const override { return Sizes(1).min; }
    float preferredHeight() const override { return Sizes(1).preferred; }
    float flexibleHeight() const override { return Sizes(1).flexible; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    struct AxisSizes {
        float min = 0, preferred = 0, flexible = 0;
    };

    LayoutGroup() = default;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    RectTransform& rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    virtual AxisSizes Sizes(int axis) const = 0;
    // Where content of this size starts on the axis, from the left or top edge, by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it (and sizes it when a size is given).
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void SetChildAlongAxis(RectTransform& child, int axis, float position);
    void SetDirty();

    DrivenRectTransformTracker tracker_;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
