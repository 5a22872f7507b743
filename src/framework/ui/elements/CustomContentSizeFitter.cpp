/*
 * Marks the rect for a layout rebuild when it is enabled, resized, shown or given a new fit mode,
 * and leaves the sizing itself to the two axis passes. Both passes measure the source rect, or the
 * component's own rect when none is set, and write through one shared tracker.
 */
#include "framework/ui/elements/CustomContentSizeFitter.h"

#include "framework/core/delays/DelayManager.h"
#include "platform/ui/LayoutRebuilder.h"

namespace game {

void CustomContentSizeFitter::SetLayoutHorizontal() {
    // Cleared here but not in the vertical pass, which goes on with the same tracker; clearing
    // there too would drop what this pass put in it.
    _tracker.Clear();
    engine::ContentSizeFitter::FitAlongAxis(_tracker, CurrentRect(), SourceRect(), 0, _horizontalFit,
                                            _horizontalPadding);
}

void CustomContentSizeFitter::SetLayoutVertical() {
    engine::ContentSizeFitter::FitAlongAxis(_tracker, CurrentRect(), SourceRect(), 1, _verticalFit, _verticalPadding);
}

void CustomContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) engine::LayoutRebuilder::MarkLayoutForRebuild(CurrentRect());
}

void CustomContentSizeFitter::Show() {
    Ref<DelayManager> delays = DelayManager::Instance();
    if (!delays) {
        Debug::LogError("CustomContentSizeFitter on '" + sceneObject().name() + "': no DelayManager; refitted at once");
        SetDirty();
        return;
    }
    Ref<CustomContentSizeFitter> self(this);
    delays->ExecuteInEndOnFrame([self] {
        // The refit runs at the end of the frame, when the component may already be gone, hence
        // the test.
        if (self) self->SetDirty();
    });
}

void CustomContentSizeFitter::ReleaseLayout() {
    _tracker.Clear();
    // Marks the rect without the active check of SetDirty, which could skip the rebuild while the
    // component is being disabled.
    engine::LayoutRebuilder::MarkLayoutForRebuild(CurrentRect());
}

void CustomContentSizeFitter::SetFit(FitMode& field, FitMode mode) {
    if (field == mode) return;
    field = mode;
    SetDirty();
}

engine::RectTransform& CustomContentSizeFitter::CurrentRect() {
    if (!_currentRect) _currentRect = &engine::RectTransform::On(*this);
    return *_currentRect;
}

const engine::RectTransform& CustomContentSizeFitter::SourceRect() {
    return _sourceRect ? *_sourceRect : CurrentRect();
}

void CustomContentSizeFitter::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_horizontalFit", _horizontalFit);
    visitor("_verticalFit", _verticalFit);
    visitor("_sourceRect", _sourceRect);
    visitor("_horizontalPadding", _horizontalPadding);
    visitor("_verticalPadding", _verticalPadding);
}

}  // namespace game
