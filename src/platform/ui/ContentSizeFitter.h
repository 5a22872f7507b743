#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Sizes its own rect, per axis, to the min or preferred layout size of its object, and records the size it drives.
class ContentSizeFitter final : public Behaviour, public ILayoutSelfController, public IRectSizeListener {
    ENGINE_TYPE(ContentSizeFitter, Behaviour)

public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    // Fits one axis of `rect` to the layout size of `source` plus `padding`, recording the driven size: the step
    // fitters share.
    static void FitAlongAxis(DrivenRectTransformTracker& tracker, RectTransform& rect, const RectTransform& source,
                             int axis, FitMode mode, float padding);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetFit(int axis, FitMode mode);
    void SetDirty();
    RectTransform& rectTransform() const;

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    DrivenRectTransformTracker tracker_;
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr EnumValue values[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
};

}  // namespace engine
