/*
 * Scales a target between two DynamicVectorInfo moves as pointer events arrive through the base
 * class. Awake chooses the pair once; enabling and disabling then snap to the up scale without a
 * tween. Both directions share _tweener, so a new move replaces the running one.
 */
#include "framework/ui/buttons/DynamicScaleComponent.h"

#include "framework/ui/RequiredField.h"

#include "platform/tween/TransformTweens.h"

namespace game {

void DynamicScaleComponent::Awake() {
    RequiredField(*this, _targetTransform, "_targetTransform");
    if (_shouldUseAssetSettings && !_scaleAssetSettings) {
        Debug::LogError(
            "DynamicScaleComponent on '" + sceneObject().name() +
            "': _shouldUseAssetSettings is set but _scaleAssetSettings is empty; the local settings are used");
    }
    // The chosen infos are copied, so later changes to the asset or the local settings don't reach
    // this component.
    if (_shouldUseAssetSettings && _scaleAssetSettings) {
        _upVectorInfo = _scaleAssetSettings->UpDynamicVectorInfo;
        _downVectorInfo = _scaleAssetSettings->DownDynamicVectorInfo;
    } else {
        _upVectorInfo = _upScaleLocalSettings;
        _downVectorInfo = _downScaleLocalSettings;
    }
}

void DynamicScaleComponent::OnEnable() {
    DynamicComponentBase::OnEnable();
    StandUp();
}

void DynamicScaleComponent::OnDisable() {
    DynamicComponentBase::OnDisable();
    // Killed before the snap, or a running tween would overwrite the up scale on its next update.
    _tweener.Kill();
    StandUp();
}

void DynamicScaleComponent::ScaleTo(const DynamicVectorInfo& info) {
    // A release during the down move stops that move here, so the two tweens don't both write the
    // scale.
    _tweener.Kill();
    if (!_targetTransform) return;
    _tweener = engine::TransformTweens::Scale(*_targetTransform, info.TargetVector, info.Duration)
                   .SetEase(info.Curve)
                   .SetUpdate(true);
}

void DynamicScaleComponent::StandUp() {
    if (_targetTransform) _targetTransform->SetLocalScale(_upVectorInfo.TargetVector);
}

void DynamicScaleComponent::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_targetTransform", _targetTransform);
    visitor("_shouldUseAssetSettings", _shouldUseAssetSettings);
    visitor("_scaleAssetSettings", _scaleAssetSettings);
    visitor("_downScaleLocalSettings", _downScaleLocalSettings);
    visitor("_upScaleLocalSettings", _upScaleLocalSettings);
}

}  // namespace game
