/*
 * Steers a sword from pointer movement rather than from an aimed point. Each frame of a drag,
 * TryShot moves a set of stored targets within their limits and then eases the real transforms
 * toward them. The targets survive the end of a drag, so the next one continues from them.
 * Alongside, a tween that restarts itself moves the slicer, and two looping sounds mark the idle
 * and the dragging sword. Initialize must run first, since it records the rest pose that the
 * limits are measured from.
 */
#include "gameplay/weapons/SwordWeapon.h"

#include <algorithm>
#include <cmath>

#include "framework/sound/SoundManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/input/Input.h"
#include "platform/slicing/SliceKnife.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// Seconds for one stroke of the slicer.
constexpr float SlicerPeriod = 0.15f;

// The turn or tilt is kept while its Euler angle on the axis stays inside the limit; otherwise the target's own
// angle is put on the limit of the side it is on, its other angles kept.
Quaternion Limited(const Quaternion& target, const Quaternion& candidate, float Vector3::*axis, float limit) {
    // Euler angles are read as 0 to 360, so small negative angles appear near 360. With a limit of
    // 30, 20 and 340 (that is, -20) are kept, while 40 is refused.
    const float angle = candidate.eulerAngles().*axis;
    if (angle < limit || angle > 360 - limit) return candidate;
    Vector3 euler = target.eulerAngles();
    // The side is taken from the old target, not from the refused candidate: with a limit of 30, a
    // target at 25 lands on 30 and one at 335 lands on 330.
    euler.*axis = euler.*axis > 180 ? 360 - limit : limit;
    return Quaternion::Euler(euler);
}

// The slide on one axis: past the radius the target sits on the limit of the side where it already is.
float Slid(float target, float step, float rest, float radius) {
    // With rest 0 and radius 2, a target of 1.5 moved by 0.3 becomes 1.8, but moved by 1 it would
    // reach 2.5 and is set to 2.
    if (std::fabs(target + step - rest) > radius) return target >= rest ? rest + radius : rest - radius;
    return target + step;
}

}  // namespace

// Limited needs each limit between 0 and 180: below 0 it would refuse every angle, and above 180
// its two accepted ranges overlap and nothing is limited.
bool SwordWeapon::HasValidLimits() const {
    // Both are checked, so one load names every bad limit.
    const bool xy = RequireField(_XYMaxAngle >= 0 && _XYMaxAngle <= 180, "_XYMaxAngle", _XYMaxAngle);
    const bool z = RequireField(_ZMaxOffsetAngle >= 0 && _ZMaxOffsetAngle <= 180, "_ZMaxOffsetAngle", _ZMaxOffsetAngle);
    return xy && z;
}

void SwordWeapon::Initialize() {
    WeaponBase::Initialize();
    _isValid = HasValidLimits();
    _defaultPosition = transform().localPosition();
    // Targets start at the present pose, so the first drag has no gap to close and the sword does
    // not jump.
    _targetLocalRotation = transform().localRotation();
    _targetModelRotation = _swordModel ? _swordModel->localRotation() : Quaternion::identity();
    _targetPosition = _defaultPosition;
    _defaultOffsetSlicer = _slicer ? _slicer->localPosition() : Vector3::zero();
    // A repeated Initialize would otherwise lose the reference to a loop that is still playing.
    SoundManager::Instance()->StopSfx(_idleAudioSourceUnit, false);
    _idleAudioSourceUnit = _idleSound.empty() ? nullptr : SoundManager::Instance()->PlaySfx(_idleSound, PlaybackSettings::DefaultLoop);
    if (_sliceSounds.empty()) return;
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    if (!level) return;
    for (const Ref<CharacterBase>& character : level->Characters()) {
        if (!character || character->Team() != CharacterTeam::Enemy) continue;
        // The slicing sounds belong to the sword but play from each enemy's own source, so they
        // are handed over here.
        if (Ref<Sound3dSfxSource> source = character->SliceSfxSource()) source->SetSounds(_sliceSounds, true);
    }
}

void SwordWeapon::SetIsBlockWeapon(bool value) {
    WeaponBase::SetIsBlockWeapon(value);
    if (value) EndDragging();
}

void SwordWeapon::StartDragging() {
    WeaponBase::StartDragging();
    // With bad limits _isShooting stays false, so Update never steers, and neither the saw nor the
    // moving sound starts.
    if (!_isValid) return;
    _isShooting = true;
    // Taking the pointer's present place as the previous one makes the first delta start at zero
    // instead of spanning the distance from the last drag.
    _prevInput = engine::Input::mousePosition();
    MoveSlicer();
    SoundManager::Instance()->StopSfx(_movingAudioSourceUnit, false);
    _movingAudioSourceUnit =
        _movingSound.empty() ? nullptr : SoundManager::Instance()->PlaySfx(_movingSound, PlaybackSettings::DefaultLoop);
}

void SwordWeapon::MoveSlicer() {
    // Ends the running stroke first, so two tweens never drive the slicer at once.
    _offsetSlicerTweener.Kill();
    Transform* slicer = _slicer.Get();
    if (!slicer) return;
    slicer->SetLocalPosition(_defaultOffsetSlicer);
    // The tween can outlive the sword, so its callbacks hold this reference and test it before
    // each use.
    Ref<SwordWeapon> self(this);
    _offsetSlicerTweener =
        engine::Tweens()
            .To([] { return 0.0f; },
                [self](float value) {
                    if (self && self->_slicer) self->_slicer->SetLocalPosition(Vector3(0, 0, value));
                },
                _offsetSlicer, SlicerPeriod)
            .SetEase(engine::Ease::Linear)
            .SetTarget(Ref<engine::Object>(this))
            .OnComplete([self] {
                // Each finished stroke starts the next: z runs from 0 to _offsetSlicer, 0.1 by
                // default, then snaps back. This goes on until someone kills the tween.
                if (self) self->MoveSlicer();
            });
}

void SwordWeapon::Update() {
    if (!_isShooting) return;
    bool isHit = false;
    const Vector3 point = FindPoint(isHit);
    TryShot(point, isHit);
}

void SwordWeapon::TryShot(const Vector3&, bool) {
    if (!_isValid) return;
    Transform& self = transform();
    const Vector3 pointer = engine::Input::mousePosition();
    Vector3 d = (pointer - _prevInput) * _sensitivity;
    d.z = 0;
    const Vector3 right = self.worldToLocalMatrix().MultiplyVector(self.right());

    // The turn is limited before the tilt is applied on top of it, so each axis is checked
    // separately and a refused tilt does not undo the turn.
    _targetLocalRotation = Limited(_targetLocalRotation,
                                   _targetLocalRotation * Quaternion::AngleAxis(d.x * _rotationSpeed, self.up()),
                                   &Vector3::y, _XYMaxAngle);
    _targetLocalRotation = Limited(_targetLocalRotation,
                                   _targetLocalRotation * Quaternion::AngleAxis(-(d.y * _rotationSpeed), right),
                                   &Vector3::x, _XYMaxAngle);
    Vector3 euler = _targetLocalRotation.eulerAngles();
    // Turning about two axes in succession builds up roll; it is removed here because only the
    // model is meant to roll.
    euler.z = 0;
    _targetLocalRotation = Quaternion::Euler(euler);

    _targetPosition.x = Slid(_targetPosition.x, d.x * _moveSpeed, _defaultPosition.x, _moveRadius);
    _targetPosition.y = Slid(_targetPosition.y, d.y * _moveSpeed, _defaultPosition.y, _moveRadius);

    // The remembered input trails the pointer. With a sensitivity of 0.25, a move from 100 to 200
    // stores 125, so the next frame still sees 75 to go and the sword keeps gliding after the
    // finger stops.
    _currentInput = Vector3::Lerp(_prevInput, pointer, _sensitivity);
    const Vector3 travel = _currentInput - _prevInput;
    // Travel no longer than _magnitude gives no dependable direction, so the blade keeps its roll
    // target.
    if (_swordModel && travel.magnitude() > _magnitude) {
        // The clamp bounds the roll added in one frame, not the total: with a limit of 10, a blade
        // 35 degrees off gets 10 now and more in later frames.
        const float angle = std::clamp(Vector3::SignedAngle(_swordModel->up(), travel.normalized(), Vector3::forward()),
                                       -_ZMaxOffsetAngle, _ZMaxOffsetAngle);
        _targetModelRotation = _targetModelRotation * Quaternion::AngleAxis(angle, Vector3::forward());
    }

    // At a factor of 0.7 the gap to a fixed target shrinks to 30, 9 and then 2.7 percent over
    // three frames.
    self.SetLocalRotation(Quaternion::Slerp(self.localRotation(), _targetLocalRotation, LerpFactor));
    self.SetLocalPosition(Vector3::Lerp(self.localPosition(), _targetPosition, LerpFactor));
    if (_swordModel)
        _swordModel->SetLocalRotation(Quaternion::Slerp(_swordModel->localRotation(), _targetModelRotation, LerpFactor));
    // Must come last, since both the delta and the travel above are measured from the old value.
    _prevInput = _currentInput;
}

void SwordWeapon::EndDragging() {
    WeaponBase::EndDragging();
    // Update stops steering at once, so the sword halts where the easing had brought it, possibly
    // short of its targets.
    _isShooting = false;
    _offsetSlicerTweener.Kill();
    SoundManager::Instance()->StopSfx(_movingAudioSourceUnit, false);
    _movingAudioSourceUnit = nullptr;
}

void SwordWeapon::Hide(bool isForce) {
    WeaponBase::Hide(isForce);
    EndDragging();
    SoundManager::Instance()->StopSfx(_idleAudioSourceUnit, false);
    _idleAudioSourceUnit = nullptr;
}

void SwordWeapon::ClearWorking() {
    // The saw renews itself on completion, so it has to be killed explicitly.
    _offsetSlicerTweener.Kill();
    SoundManager::Instance()->StopSfx(_idleAudioSourceUnit, false);
    _idleAudioSourceUnit = nullptr;
}

void SwordWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_root", _root);
    v("_swordModel", _swordModel);
    v("_slicer", _slicer);
    v("_sliceKnife", _sliceKnife);
    v("_sensitivity", _sensitivity);
    v("_magnitude", _magnitude);
    v("_ZMaxOffsetAngle", _ZMaxOffsetAngle);
    v("_XYMaxAngle", _XYMaxAngle);
    v("_rotationSpeed", _rotationSpeed);
    v("_moveSpeed", _moveSpeed);
    v("_moveRadius", _moveRadius);
    v("_idleSound", _idleSound);
    v("_movingSound", _movingSound);
    v("_sliceSounds", _sliceSounds);
}

}  // namespace game
