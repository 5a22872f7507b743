/*
 * Resizes a rect to its measured layout size in two steps, horizontal and then vertical. Both
 * steps share one tracker, which the horizontal one empties first, so the vertical step must
 * follow it. Changes of mode or rect size only request a rebuild through SetDirty.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::FitAlongAxis(DrivenRectTransformTracker& tracker, RectTransform& rect,
                                     const RectTransform& source, int axis, FitMode mode, float padding) {
    // An unconstrained axis keeps its size and is not recorded as driven.
    if (mode == FitMode::Unconstrained) return;
    tracker.Add(rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(source, axis)
                                                : LayoutUtility::GetPreferredSize(source, axis);
    // A preferred size of 120 with padding 10 sets 130.
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), padding + size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    tracker_.Clear();
    FitAlongAxis(tracker_, rectTransform(), rectTransform(), 0, fit_[0], 0);
}

void ContentSizeFitter::SetLayoutVertical() {
    FitAlongAxis(tracker_, rectTransform(), rectTransform(), 1, fit_[1], 0);
}

void ContentSizeFitter::OnDisable() {
    tracker_.Clear();
    // Marks the rect directly, without the active test in SetDirty, so the layout is rebuilt
    // without this fitter.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    if (fit_[axis] == mode) return;
    fit_[axis] = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

RectTransform& ContentSizeFitter::rectTransform() const {
    return RectTransform::On(*this);
}

void ContentSizeFitter::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("horizontalFit", fit_[0]);
    visitor("verticalFit", fit_[1]);
}

}  // namespace engine
