#pragma once

#include <string>
#include <vector>

#include "framework/sound/AudioSourceUnit.h"
#include "gameplay/weapons/WeaponBase.h"

namespace engine {
class SliceKnife;
}

namespace game {

// The sword of sword levels: while the finger is down the drag turns, tilts and slides it within its limits, the
// blade rolls toward the finger's travel and the knife under it saws along its own axis, so the slicer cuts
// whatever the blade passes. The sword stays where a drag leaves it.
class SwordWeapon : public WeaponBase {
    ENGINE_TYPE(SwordWeapon, WeaponBase)

public:
    // Not scaled by the frame time: the sword reaches its targets within a few frames however long a frame lasts.
    static constexpr float LerpFactor = 0.7f;

    void SetIsBlockWeapon(bool value) override;
    void Initialize() override;
    void StartDragging() override;
    void EndDragging() override;
    void Hide(bool isForce) override;
    // The steering, once per frame while dragging; the aimed point is not used.
    void TryShot(const Vector3& shotPoint, bool isHit) override;
    // The sword stays where the drag left it.
    void ReturnWeaponAfterDragging() override {}
    void ClearWorking() override;

    // Restarts the slicer's saw-tooth along its local z from its rest place.
    void MoveSlicer();

    // The steering's targets, for the tests.
    const Quaternion& TargetLocalRotation() const { return _targetLocalRotation; }
    const Quaternion& TargetModelRotation() const { return _targetModelRotation; }
    const Vector3& TargetPosition() const { return _targetPosition; }
    bool IsSlicerMoving() const { return _offsetSlicerTweener.IsActive(); }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    // The steering cannot work with these values: logged once, naming the template and the field.
    bool HasValidLimits() const;

    Ref<Transform> _root;
    Ref<Transform> _swordModel;
    Ref<Transform> _slicer;
    Ref<engine::SliceKnife> _sliceKnife;
    float _sensitivity = 0;
    float _magnitude = 0;
    float _ZMaxOffsetAngle = 0;
    float _XYMaxAngle = 0;
    float _rotationSpeed = 0;
    float _moveSpeed = 0;
    float _moveRadius = 0;
    std::string _idleSound;
    std::string _movingSound;
    std::vector<std::string> _sliceSounds;

    bool _isValid = true;
    Vector3 _prevInput;
    Vector3 _currentInput;
    Vector3 _defaultPosition;
    float _offsetSlicer = 0.1f;
    Vector3 _defaultOffsetSlicer;
    engine::Tween _offsetSlicerTweener;
    Ref<AudioSourceUnit> _idleAudioSourceUnit;
    Ref<AudioSourceUnit> _movingAudioSourceUnit;
    Quaternion _targetLocalRotation = Quaternion::identity();
    Quaternion _targetModelRotation = Quaternion::identity();
    Vector3 _targetPosition;
};

}  // namespace game
