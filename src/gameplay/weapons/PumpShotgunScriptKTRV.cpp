/*
 * Fires one shell per release and then holds fire for a pause. TryShot raises _outOfAmmo, plays
 * the sound, haptics and animation, and one frame later launches the projectile and starts two
 * independent routines, one for the casing and one for the pause. Reload raises the same flag and
 * starts AutoReload. PauseBetweenShots and AutoReload both lower it, so the one that ends first
 * reopens fire.
 */
#include "gameplay/weapons/PumpShotgunScriptKTRV.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/weapons/CasingScript.h"

namespace game {

namespace {

// Passes null through, so an unset template can be handed on without a test at the call.
Ref<SceneObject> ObjectOf(const Ref<Transform>& transform) {
    return transform ? Ref<SceneObject>(&transform->sceneObject()) : nullptr;
}

}  // namespace

void PumpShotgunScriptKTRV::Initialize() {
    WeaponBase::Initialize();
    Ref<PoolManager> pools = PoolManager::Instance();
    // Both pool objects are optional, and each is set up with its own count.
    if (_initializeShotgunBulletForPool)
        pools->InitializePoolForObject(_initializeShotgunBulletForPool, _initializeShotgunBulletCount, true);
    if (_initializeBuckshotForPool)
        pools->InitializePoolForObject(_initializeBuckshotForPool, _initializeBuckshotCount, true);
}

void PumpShotgunScriptKTRV::EndDragging() {
    WeaponBase::EndDragging();
    FireAtPointer();
}

void PumpShotgunScriptKTRV::TryShot(const Vector3& shotPoint, bool isHit) {
    if (_outOfAmmo || _isReloading) return;
    // Taken at once, not one frame later: a release in the next frame must not fire a second shell.
    _outOfAmmo = true;
    Shot(shotPoint);
    PlaySound(_shootSound);
    TapticManager::Instance().Impact(TapticSettings::Instance()->ShotgunShotFeedBack());
    PlayFire();
    Ref<PumpShotgunScriptKTRV> self(this);
    DelayManager::Instance()->ExecuteInNFrames(1, [self, shotPoint, isHit] {
        if (!self) return;
        self->LaunchProjectile(ObjectOf(self->Templates.bulletTemplate), self->Spawnpoints.bulletSpawnPoint,
                               shotPoint, isHit, "Templates.bulletTemplate");
        self->SpawnShotEffect(self->Spawnpoints.bulletSpawnPoint);
        if (!self->sceneObject().activeInHierarchy()) return;
        self->StartRoutine(self->CasingDelay());
        // An AutoReload that ended during the one-frame wait has lowered the flag; it is raised
        // again for the pause that starts here.
        self->_outOfAmmo = true;
        self->StartRoutine(self->PauseBetweenShots());
    });
}

engine::Routine PumpShotgunScriptKTRV::PauseBetweenShots() {
    // Counted from the launch, not from the release: with 0.8 the flag drops 0.8 seconds after the
    // projectile leaves, one frame later than 0.8 after the shot.
    auto wait = engine::WaitForSeconds(_delayBetweenShots);
    co_await wait;
    _outOfAmmo = false;
}

engine::Routine PumpShotgunScriptKTRV::CasingDelay() {
    // Also counted from the launch. The casing has its own timer, so it may appear before or after
    // the pause ends.
    auto wait = engine::WaitForSeconds(Spawnpoints.casingDelayTimer);
    co_await wait;
    Ref<SceneObject> casing = SpawnPooled(ObjectOf(Templates.casingTemplate), Spawnpoints.casingSpawnPoint);
    if (CasingScript* script = casing ? casing->GetComponent<CasingScript>() : nullptr) script->Initialize();
}

void PumpShotgunScriptKTRV::Reload() {
    _outOfAmmo = true;
    // The flag goes up even when no new routine is started.
    if (!_isReloading) StartRoutine(AutoReload());
}

engine::Routine PumpShotgunScriptKTRV::AutoReload() {
    auto wait = engine::WaitForSeconds(_autoReloadDelay);
    co_await wait;
    // The flag is read again after the wait, since a pause that ended meanwhile has lowered it;
    // the animation is then skipped, but the bullets are refilled all the same.
    if (_outOfAmmo && _animator) _animator->Play("Reload Open", 0, 0);
    SetCurrentBullets(MaxBullets());
    _outOfAmmo = false;
}

void PumpShotgunScriptKTRV::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_autoReloadDelay", _autoReloadDelay);
    v("_delayBetweenShots", _delayBetweenShots);
    v("_initializeShotgunBulletForPool", _initializeShotgunBulletForPool);
    v("_initializeBuckshotForPool", _initializeBuckshotForPool);
    v("_initializeShotgunBulletCount", _initializeShotgunBulletCount);
    v("_initializeBuckshotCount", _initializeBuckshotCount);
    v("Templates", Templates);
    v("Spawnpoints", Spawnpoints);
}

}  // namespace game
