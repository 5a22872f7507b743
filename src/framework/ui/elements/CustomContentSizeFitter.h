#pragma once

#include "framework/Prelude.h"
#include "framework/ui/screens/IScreenComponent.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Sizes its own rect, per axis, to the layout size of another rect plus a padding (a label's background that
// follows the label, say). It refits when its screen is shown.
class CustomContentSizeFitter : public Behaviour,
                                public engine::ILayoutSelfController,
                                public engine::IRectSizeListener,
                                public IScreenComponent {
    ENGINE_TYPE(CustomContentSizeFitter, Behaviour)

public:
    using FitMode = engine::ContentSizeFitter::FitMode;

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { SetFit(_horizontalFit, mode); }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { SetFit(_verticalFit, mode); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Marks its rect for the layout pass while it is active.
    void SetDirty();
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr&) override {}
    void Show() override;
    void Hide() override { ReleaseLayout(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { ReleaseLayout(); }

private:
    void SetFit(FitMode& field, FitMode mode);
    void ReleaseLayout();
    engine::RectTransform& CurrentRect();
    const engine::RectTransform& SourceRect();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    Ref<engine::RectTransform> _sourceRect;
    float _horizontalPadding = 0;
    float _verticalPadding = 0;
    engine::DrivenRectTransformTracker _tracker;
    Ref<engine::RectTransform> _currentRect;
};

}  // namespace game
