/*
 * Runs the shared life of a held stream: a drag start sets _isShooting, Update then aims once per
 * frame, and a drag end clears the flag and stops the particles. Blocking and hiding both go
 * through the virtual EndDragging, so a derived weapon's own cleanup runs as well.
 */
#include "gameplay/weapons/PushingWeapon.h"

#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace game {

void PushingWeapon::Initialize() {
    WeaponBase::Initialize();
    // RequireField yields false for a missing effect, so the flag is its negation.
    _isMisconfigured = !RequireField(static_cast<bool>(_pushingEffect), "_pushingEffect", "none");
    if (_pushingEffect) _pushingEffect->Stop();
}

void PushingWeapon::Dispose() {
    WeaponBase::Dispose();
    if (_pushingEffect) _pushingEffect->Stop();
}

void PushingWeapon::SetIsBlockWeapon(bool value) {
    WeaponBase::SetIsBlockWeapon(value);
    if (value) EndDragging();
}

void PushingWeapon::StartDragging() {
    WeaponBase::StartDragging();
    // Leaving before _isShooting is set keeps Update idle and lets derived weapons, which test the
    // flag after this call, skip their sounds and haptics. It also guards the unchecked Play
    // below.
    if (_isMisconfigured) return;
    _isShooting = true;
    _pushingEffect->Play();
    PlayFire();
}

void PushingWeapon::EndDragging() {
    WeaponBase::EndDragging();
    _isShooting = false;
    if (_pushingEffect) _pushingEffect->Stop();
}

void PushingWeapon::Hide(bool isForce) {
    WeaponBase::Hide(isForce);
    EndDragging();
}

void PushingWeapon::Update() {
    if (_isShooting) FireAtPointer();
}

void PushingWeapon::TryShot(const Vector3& shotPoint, bool) { Shot(shotPoint); }

bool PushingWeapon::StreamRaycast(engine::RaycastHit& hit) const {
    Ref<engine::Camera> camera = AimCamera();
    // Without a level camera there is no ray, so callers see an ordinary miss and leave hit
    // unread.
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, _shotDistance,
                                    _hitLayers, engine::QueryTriggerInteraction::Ignore);
}

void PushingWeapon::StartLoop(const LoopImpactInfo& info) { TapticManager::Instance().StartImpactLoop(info); }

void PushingWeapon::StopLoop(const LoopImpactInfo& info) { TapticManager::Instance().StopImpactLoop(info); }

void PushingWeapon::StartShotSound() const {
    if (!_shootSound.empty()) SoundManager::Instance()->PlaySfx(_shootSound, PlaybackSettings(true, 1));
}

void PushingWeapon::StopShotSound() const {
    if (!_shootSound.empty()) SoundManager::Instance()->StopControllableSfx(_shootSound, true);
}

void PushingWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_pushingEffect", _pushingEffect);
}

}  // namespace game
