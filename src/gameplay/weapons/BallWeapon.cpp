/*
 * Fires balls on a timer that renews itself while a drag lasts. StartDragging throws the first
 * ball, and SpawnBullet schedules its own next call through _reloadRoutine, so the chain runs
 * until CancelNextBall breaks it. Blocking, hiding and the level's end reach that through
 * EndDragging, while Dispose calls it directly. Aiming is separate and is renewed in FixedUpdate.
 */
#include "gameplay/weapons/BallWeapon.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/projectiles/BulletBase.h"

namespace game {

namespace {

constexpr const char* ShotBool = "Shot";

}  // namespace

void BallWeapon::Initialize() {
    WeaponBase::Initialize();
    // A ball every frame would flood the level.
    _isMisconfigured = !RequireField(_reloadTime > 0, "_reloadTime", _reloadTime);
    SetCurrentBulletTemplate(_bulletTemplate);
    if (Ref<BulletBase> bullet = CurrentBulletTemplate()) {
        // The pool's object is taken from the bullet template, so the two cannot differ; without a
        // template the pool is not initialised.
        _bulletsPool.PoolObject = Ref<SceneObject>(&bullet->sceneObject());
        PoolUtils::Initialize(_bulletsPool, false);
    }
}

void BallWeapon::Dispose() {
    WeaponBase::Dispose();
    CancelNextBall();
}

void BallWeapon::SetIsBlockWeapon(bool value) {
    WeaponBase::SetIsBlockWeapon(value);
    if (value) EndDragging();
}

void BallWeapon::StartDragging() {
    WeaponBase::StartDragging();
    // A reload time of 0 or less stops here, before _isShooting is set, so neither the balls nor
    // the aiming in FixedUpdate start.
    if (_isMisconfigured) return;
    _isShooting = true;
    PlayFire();
    if (_animator) _animator->SetBool(ShotBool, true);
    // A drag started twice without an end between would otherwise leave two chains running and
    // double the rate of fire.
    CancelNextBall();
    TapticManager::Instance().StartImpactLoop(TapticSettings::Instance()->BallWeaponShootingFeedBack());
    // The gun is turned to the pointer first, so the first ball already leaves along the new
    // direction.
    FireAtPointer();
    SpawnBullet();
}

void BallWeapon::SpawnBullet() {
    Ref<SceneObject> ball =
        CurrentBulletTemplate() ? Ref<SceneObject>(&CurrentBulletTemplate()->sceneObject()) : nullptr;
    LaunchAlongMuzzle(ball, _bulletSpawnPoint, true, "_bulletTemplate");
    PlaySound(_shootSound);
    Ref<BallWeapon> self(this);
    // With a reload time of 0.5 s, balls leave at about 0, 0.5 and 1 s after the drag starts.
    _reloadRoutine = DelayManager::Instance()->ExecuteInTime(_reloadTime, [self] {
        if (self) self->SpawnBullet();
    });
}

void BallWeapon::CancelNextBall() {
    if (_reloadRoutine) DelayManager::Instance()->StopExecuter(_reloadRoutine);
    _reloadRoutine = {};
}

void BallWeapon::FixedUpdate() {
    if (_isShooting && !IsBlockWeapon()) FireAtPointer();
}

void BallWeapon::TryShot(const Vector3& shotPoint, bool) { Shot(shotPoint); }

void BallWeapon::EndDragging() {
    WeaponBase::EndDragging();
    _isShooting = false;
    if (_animator) _animator->SetBool(ShotBool, false);
    TapticManager::Instance().StopImpactLoop(TapticSettings::Instance()->BallWeaponShootingFeedBack());
    CancelNextBall();
}

void BallWeapon::Hide(bool isForce) {
    WeaponBase::Hide(isForce);
    EndDragging();
}

void BallWeapon::OnOnLevelFinished(bool isWin) {
    WeaponBase::OnOnLevelFinished(isWin);
    EndDragging();
}

void BallWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_force", _force);
    v("_breakableForce", _breakableForce);
    v("_bulletTemplate", _bulletTemplate);
    v("_bulletSpawnPoint", _bulletSpawnPoint);
    v("_bulletsPool", _bulletsPool);
    v("_reloadTime", _reloadTime);
}

}  // namespace game
