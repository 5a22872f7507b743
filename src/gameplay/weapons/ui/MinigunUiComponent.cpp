/*
 * Shows or hides a kill counter and writes its text, either by direct calls or through animation
 * events that lead to the same methods. The counter starts hidden at Initialize.
 */
#include "gameplay/weapons/ui/MinigunUiComponent.h"

#include "framework/core/utils/CompositeFormat.h"

namespace game {

void MinigunUiComponent::Initialize(const ScreenBaseShowInfoPtr&) { SetActive(false); }

void MinigunUiComponent::SetActive(bool isActive) {
    if (_root) _root->SetActive(isActive);
}

void MinigunUiComponent::RefreshKillCount(int count) {
    if (!_countText) return;
    // The count fills the format's placeholder: with the default "{0}", 12 shows as "12".
    _countText->SetText(CompositeFormat::FormatOrKeep(_countTextFormat, {std::to_string(count)},
                                                      "MinigunUiComponent on '" + sceneObject().name() + "'"));
}

// Names must match exactly and other events are ignored. For "SetActive", any nonzero parameter
// means on.
void MinigunUiComponent::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "SetActive")
        SetActive(animationEvent.intParameter != 0);
    else if (animationEvent.functionName == "RefreshKillCount")
        RefreshKillCount(animationEvent.intParameter);
}

void MinigunUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_root", _root);
    v("_countText", _countText);
    v("_countTextFormat", _countTextFormat);
}

}  // namespace game
