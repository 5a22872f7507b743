/*
 * Fires on release: animation and sound start at once, then one frame later come the bullet, an
 * optional casing, the shot effect and the haptic impact. Reload starts AutoReload, which can
 * start two more routines: one returns the slide, the other hides and shows the bullet in the
 * magazine. The slide timer runs beside the reload delay, the magazine timer after it.
 */
#include "gameplay/weapons/HandgunScriptKTRV.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"
#include "gameplay/projectiles/BulletBase.h"
#include "gameplay/weapons/CasingScript.h"

namespace game {

namespace {

constexpr const char* OutOfAmmoSlider = "Out Of Ammo Slider";

}  // namespace

// Pools are built from the same templates that TryShot launches; a template left unset simply gets
// no pool.
void HandgunScriptKTRV::Initialize() {
    WeaponBase::Initialize();
    if (_bulletTemplate) {
        _bulletsPool.PoolObject = Ref<SceneObject>(&_bulletTemplate->sceneObject());
        PoolUtils::Initialize(_bulletsPool, false);
    }
    if (_casingTemplate) {
        _castingPool.PoolObject = Ref<SceneObject>(&_casingTemplate->sceneObject());
        PoolUtils::Initialize(_castingPool, false);
    }
}

void HandgunScriptKTRV::EndDragging() {
    WeaponBase::EndDragging();
    FireAtPointer();
}

void HandgunScriptKTRV::TryShot(const Vector3& shotPoint, bool isHit) {
    if (_outOfAmmo || _isRunning) return;
    Shot(shotPoint);
    PlayFire();
    PlaySound(_shootSound);
    Ref<HandgunScriptKTRV> self(this);
    DelayManager::Instance()->ExecuteInNFrames(1, [self, shotPoint, isHit] {
        if (!self) return;
        Ref<SceneObject> bullet = self->_bulletTemplate ? Ref<SceneObject>(&self->_bulletTemplate->sceneObject()) : nullptr;
        self->LaunchProjectile(bullet, self->_bulletSpawnPoint, shotPoint, isHit, "_bulletTemplate");
        if (self->_casingTemplate) {
            Ref<SceneObject> casing =
                SpawnPooled(Ref<SceneObject>(&self->_casingTemplate->sceneObject()), self->_casingSpawnPoint);
            // A pooled casing may come back from an earlier shot, so Initialize runs on every
            // spawn; a failed spawn or a casing without the script is skipped.
            if (CasingScript* script = casing ? casing->GetComponent<CasingScript>() : nullptr) script->Initialize();
        }
        self->SpawnShotEffect(self->_bulletSpawnPoint);
        TapticManager::Instance().Impact(TapticSettings::Instance()->PistolShotFeedBack());
    });
}

// The flag must be up before AutoReload starts: the routine copies it to decide on the reload
// sound and the magazine bullet.
void HandgunScriptKTRV::Reload() {
    _outOfAmmo = true;
    StartRoutine(AutoReload());
    if (_animator) {
        _animator->SetBool(OutOfAmmoSlider, true);
        _animator->SetLayerWeight(1, 1);
    }
}

engine::Routine HandgunScriptKTRV::AutoReload() {
    const bool wasOutOfAmmo = _outOfAmmo;
    // The handgun fires on during its reload: only the slide and the sound show it.
    _outOfAmmo = false;
    // One slide timer at a time. With 1.58 seconds, a second reload 1 second after the first
    // starts no new timer, so the slide returns 0.58 seconds after that second reload.
    if (!_hasStartedSliderBack) {
        _hasStartedSliderBack = true;
        StartRoutine(HandgunSliderBackDelay());
    }
    auto wait = engine::WaitForSeconds(_autoReloadDelay);
    co_await wait;
    // Tests the copy, since the member was lowered before the wait. The bullet count below is
    // refilled whatever the copy says.
    if (wasOutOfAmmo) {
        PlaySound(_reloadSound);
        if (_bulletInMagRenderer) StartRoutine(ShowBulletInMag());
    }
    SetCurrentBullets(MaxBullets());
}

engine::Routine HandgunScriptKTRV::HandgunSliderBackDelay() {
    auto wait = engine::WaitForSeconds(_sliderBackTimer);
    co_await wait;
    if (_animator) {
        _animator->SetBool(OutOfAmmoSlider, false);
        _animator->SetLayerWeight(1, 0);
    }
    _hasStartedSliderBack = false;
}

engine::Routine HandgunScriptKTRV::ShowBulletInMag() {
    if (!_bulletInMagRenderer) co_return;
    _bulletInMagRenderer->SetEnabled(false);
    auto wait = engine::WaitForSeconds(_showBulletInMagDelay);
    co_await wait;
    // Tested again because the renderer may have been destroyed during the wait.
    if (_bulletInMagRenderer) _bulletInMagRenderer->SetEnabled(true);
}

void HandgunScriptKTRV::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_reloadSound", _reloadSound);
    v("_showBulletInMagDelay", _showBulletInMagDelay);
    v("_bulletInMagRenderer", _bulletInMagRenderer);
    v("_sliderBackTimer", _sliderBackTimer);
    v("_autoReloadDelay", _autoReloadDelay);
    v("_bulletTemplate", _bulletTemplate);
    v("_casingTemplate", _casingTemplate);
    v("_casingSpawnPoint", _casingSpawnPoint);
    v("_bulletSpawnPoint", _bulletSpawnPoint);
    v("_bulletsPool", _bulletsPool);
    v("_castingPool", _castingPool);
}

}  // namespace game
