#include "framework/core/components/TransformInterpolator.h"

#include <cmath>
#include <functional>

namespace game {

void TransformInterpolator::VisitFields(FieldVisitor& visitor) {
    Super::VisitFields(visitor);
    visitor("_defaultInterpolateTime", _defaultInterpolateTime);
    visitor("_shouldInterpolateChildTransforms", _shouldInterpolateChildTransforms);
    visitor("_interpolatePositionFactor", _interpolatePositionFactor);
    visitor("_interpolateRotationFactor", _interpolateRotationFactor);
    visitor("_targetTransforms", _targetTransforms);
}

void TransformInterpolator::Awake() {
    SetEnabled(false);
}

void TransformInterpolator::Interpolate(float minTime) {
    // NaN would never fall below 0 and keep the blend on for good.
    _time = std::isnan(minTime) ? 0.0f : minTime;
    SetEnabled(true);
    RecordPose();
}

void TransformInterpolator::Refresh() {
    _targetTransforms.clear();
    _targetTransforms.emplace_back(&transform());
    if (!_shouldInterpolateChildTransforms) return;
    // Below this object only its own activity counts, so the list is the same whether or not it is active now.
    const std::function<void(const Transform&)> addActiveChildren = [&](const Transform& parent) {
        for (int i = 0; i < parent.childCount(); ++i) {
            Transform* child = parent.GetChild(i);
            if (!child->sceneObject().activeSelf()) continue;
            _targetTransforms.emplace_back(child);
            addActiveChildren(*child);
        }
    };
    addActiveChildren(transform());
}

void TransformInterpolator::RecordPose() {
    _positions.assign(_targetTransforms.size(), Vector3::zero());
    _rotations.assign(_targetTransforms.size(), Quaternion::identity());
    for (size_t i = 0; i < _targetTransforms.size(); ++i) {
        if (const Transform* target = _targetTransforms[i].Get()) {
            _positions[i] = target->localPosition();
            _rotations[i] = target->localRotation();
        }
    }
}

void TransformInterpolator::LateUpdate() {
    // Enabled by hand without Interpolate, or targets changed since: start from the pose shown now.
    if (_positions.size() != _targetTransforms.size()) RecordPose();
    _time -= Time::deltaTime();
    for (size_t i = 0; i < _targetTransforms.size(); ++i) {
        Transform* target = _targetTransforms[i].Get();
        if (!target) continue;
        const Vector3 position = Vector3::Lerp(_positions[i], target->localPosition(), _interpolatePositionFactor);
        const Quaternion rotation =
            Quaternion::Slerp(_rotations[i], target->localRotation(), _interpolateRotationFactor);
        target->SetLocalPositionAndRotation(position, rotation);
        _positions[i] = position;
        _rotations[i] = rotation;
    }
    if (_time < 0) SetEnabled(false);
}

}  // namespace game
