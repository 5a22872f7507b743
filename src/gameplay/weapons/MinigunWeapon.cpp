/*
 * Drives held fire from the physics step: StartDragging raises _isShooting, and FixedUpdate then
 * aims, tries a shot and turns the barrel until EndDragging lowers the flag. The spin-up and the
 * cool-down share one timer handle, _reloadRoutine; while it is set, TryShot still aims but does
 * not fire. Each shot ends by starting the next cool-down through Wait. A tween raises the barrel
 * speed over the same time as the spin-up, so full speed and the first shot arrive together.
 */
#include "gameplay/weapons/MinigunWeapon.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/projectiles/BulletBase.h"
#include "gameplay/weapons/CasingScript.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Null when the owner is missing or is not a Player.
Ref<game::Player> MinigunWeapon::Player() const {
    return Ref<game::Player>(dynamic_cast<game::Player*>(CharacterOwner().Get()));
}

void MinigunWeapon::Initialize() {
    WeaponBase::Initialize();
    // Both are checked, so one load names every bad delay.
    const bool startDelay = RequireField(_startShotDelay >= 0, "_startShotDelay", _startShotDelay);
    const bool reloadDelay = RequireField(_reloadDelay >= 0, "_reloadDelay", _reloadDelay);
    _isMisconfigured = !(startDelay && reloadDelay);
    // Must come before the bullet pool is set up, which takes its object from
    // CurrentBulletTemplate.
    SetCurrentBulletTemplate(_bulletTemplate);
    if (_casingTemplate) {
        _castingPool.PoolObject = Ref<SceneObject>(&_casingTemplate->sceneObject());
        PoolUtils::Initialize(_castingPool, false);
    }
    if (Ref<BulletBase> bullet = CurrentBulletTemplate()) {
        _bulletsPool.PoolObject = Ref<SceneObject>(&bullet->sceneObject());
        PoolUtils::Initialize(_bulletsPool, false);
    }
}

void MinigunWeapon::StartDragging() {
    WeaponBase::StartDragging();
    if (_isMisconfigured) return;
    _isShooting = true;
    // A new drag drops a cool-down still running and pays the full spin-up instead.
    CancelWait();
    Wait(_startShotDelay, true);
    _currentRotationFrontSpeed = 0;
    _rotationSpeedTweener.Kill();
    Ref<MinigunWeapon> self(this);
    // Linear from 0: with a _rotationSpeed of 360 and a delay of 1, the speed is 180 after half a
    // second. The old tween is killed first, or two would write the same field.
    _rotationSpeedTweener = engine::Tweens()
                                .To([self] { return self ? self->_currentRotationFrontSpeed : 0.0f; },
                                    [self](float value) {
                                        if (self) self->_currentRotationFrontSpeed = value;
                                    },
                                    _rotationSpeed, _startShotDelay)
                                .SetEase(engine::Ease::Linear)
                                .SetTarget(Ref<engine::Object>(this));
    PlaySound(_startRotationSound);
}

// No other wait may be pending here: the older callback would clear the newer handle and end that
// wait early. StartDragging therefore cancels first, and TryShot returns while the handle is set.
void MinigunWeapon::Wait(float delay, bool startsSpin) {
    Ref<MinigunWeapon> self(this);
    _reloadRoutine = DelayManager::Instance()->ExecuteInTime(delay, [self, startsSpin] {
        if (!self) return;
        self->_reloadRoutine = {};
        if (startsSpin && !self->_rotationSound.empty())
            SoundManager::Instance()->PlaySfx(self->_rotationSound, PlaybackSettings(true, 1));
    });
}

void MinigunWeapon::CancelWait() {
    if (_reloadRoutine) DelayManager::Instance()->StopExecuter(_reloadRoutine);
    _reloadRoutine = {};
}

// The rate of fire is rounded up to whole physics steps: with a step of 0.04 seconds, a cool-down
// of 0.1 ends between the second and third steps, and the next shot falls at 0.12.
void MinigunWeapon::FixedUpdate() {
    if (!_isShooting || IsBlockWeapon()) return;
    bool isHit = false;
    const Vector3 point = FindPoint(isHit);
    TryShot(point, isHit);
    if (_rotatingFront)
        _rotatingFront->Rotate(Vector3::forward(), _currentRotationFrontSpeed * Time::fixedDeltaTime(),
                               engine::Space::Self);
}

void MinigunWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    Shot(shotPoint);
    if (_reloadRoutine || _isMisconfigured) return;
    PlayFire();
    Ref<SceneObject> bullet =
        CurrentBulletTemplate() ? Ref<SceneObject>(&CurrentBulletTemplate()->sceneObject()) : nullptr;
    // The aimed point went to Shot above; the launch itself gets the muzzle and isHit, not the
    // point.
    LaunchAlongMuzzle(bullet, _bulletSpawnPoint, isHit, "_bulletTemplate");
    if (_casingTemplate) {
        Ref<SceneObject> casing = SpawnPooled(Ref<SceneObject>(&_casingTemplate->sceneObject()), _casingSpawnPoint);
        if (CasingScript* script = casing ? casing->GetComponent<CasingScript>() : nullptr) script->Initialize();
    }
    SpawnShotEffect(_bulletSpawnPoint);
    TapticManager::Instance().Impact(TapticSettings::Instance()->MinigunShotFeedBack());
    PlaySound(_shootSound);
    Wait(_reloadDelay, false);
}

void MinigunWeapon::StopWeapon() {
    // Cancelled before the sound is stopped, so a spin-up still waiting cannot start the rotation
    // sound afterwards.
    CancelWait();
    if (!_rotationSound.empty()) SoundManager::Instance()->StopControllableSfx(_rotationSound, true);
}

// Hide and OnOnLevelFinished come through here too, so a finger still down does not keep
// FixedUpdate firing after them.
void MinigunWeapon::EndDragging() {
    WeaponBase::EndDragging();
    _isShooting = false;
}

void MinigunWeapon::Hide(bool) {
    // The hide animation plays even for a forced hide.
    WeaponBase::Hide(false);
    EndDragging();
}

void MinigunWeapon::OnOnLevelFinished(bool isWin) {
    WeaponBase::OnOnLevelFinished(isWin);
    EndDragging();
}

void MinigunWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_startRotationSound", _startRotationSound);
    v("_rotationSound", _rotationSound);
    v("_bulletForce", _bulletForce);
    v("_sensitivity", _sensitivity);
    v("_lookPoint", _lookPoint);
    v("_prevShotPoint", _prevShotPoint);
    v("_startShotDelay", _startShotDelay);
    v("_reloadDelay", _reloadDelay);
    v("_rotationSpeed", _rotationSpeed);
    v("_bulletSpawnPoint", _bulletSpawnPoint);
    v("_casingSpawnPoint", _casingSpawnPoint);
    v("_bulletTemplate", _bulletTemplate);
    v("_casingTemplate", _casingTemplate);
    v("_rotatingFront", _rotatingFront);
    v("_bulletsPool", _bulletsPool);
    v("_castingPool", _castingPool);
}

}  // namespace game
