/*
 * Fires one projectile per accepted shot: sound, haptics and the shot effect go off at once, while
 * the projectile leaves one frame later through DelayManager. Two flags gate a shot: _isReloading,
 * read back from the animator in Update, and _outOfAmmo, raised by Reload and lowered at the end
 * of AutoReload. The bullet renderer is hidden when the projectile leaves and shown again after
 * _showRendererDelay.
 */
#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"

namespace game {

namespace {

constexpr const char* ReloadState = "Reload";

}  // namespace

// Follows layer 0 of the animator, so this block on firing lasts as long as the state does;
// without an animator the flag is false.
void GrenadeLauncherScriptKTRV::Update() {
    _isReloading = _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(ReloadState);
}

void GrenadeLauncherScriptKTRV::EndDragging() {
    WeaponBase::EndDragging();
    FireAtPointer();
}

void GrenadeLauncherScriptKTRV::TryShot(const Vector3& shotPoint, bool isHit) {
    if (_outOfAmmo || _isReloading || _isRunning) return;
    Shot(shotPoint);
    PlayFire();
    Ref<GrenadeLauncherScriptKTRV> self(this);
    DelayManager::Instance()->ExecuteInNFrames(1, [self, shotPoint, isHit] {
        if (!self) return;
        Ref<Transform> projectile = self->Templates.projectileTemplate;
        self->LaunchProjectile(projectile ? Ref<SceneObject>(&projectile->sceneObject()) : nullptr,
                               self->Spawnpoints.bulletSpawnPoint, shotPoint, isHit, "Templates.projectileTemplate");
        // A weapon that became inactive during the one-frame wait still launches, but starts no
        // routine and leaves the renderer as it is.
        if (self->_bulletRenderer && self->sceneObject().activeInHierarchy()) self->StartRoutine(self->ShowBulletRenderer());
    });
    PlaySound(_shootSound);
    TapticManager::Instance().Impact(TapticSettings::Instance()->GrenadeShotFeedBack());
    SpawnShotEffect(Spawnpoints.bulletSpawnPoint);
}

engine::Routine GrenadeLauncherScriptKTRV::ShowBulletRenderer() {
    _bulletRenderer->SetActive(false);
    auto wait = engine::WaitForSeconds(_showRendererDelay);
    co_await wait;
    if (_bulletRenderer) _bulletRenderer->SetActive(true);
}

void GrenadeLauncherScriptKTRV::Reload() {
    // The delay is tested before the flag is raised, because only AutoReload lowers it again. With
    // a delay of 2 the flag blocks shots for 2 seconds.
    if (_outOfAmmo || _autoReloadDelay < 0) return;
    _outOfAmmo = true;
    StartRoutine(AutoReload());
}

engine::Routine GrenadeLauncherScriptKTRV::AutoReload() {
    auto wait = engine::WaitForSeconds(_autoReloadDelay);
    co_await wait;
    if (_outOfAmmo) {
        if (_animator) {
            _animator->Play(ReloadState, 0, 0);
            _animator->Play(ReloadState, 1, 0);
        }
        PlaySound(_reloadSound);
    }
    _outOfAmmo = false;
}

void GrenadeLauncherScriptKTRV::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_reloadSound", _reloadSound);
    v("_autoReloadDelay", _autoReloadDelay);
    v("_bulletRenderer", _bulletRenderer);
    v("_showRendererDelay", _showRendererDelay);
    v("Templates", Templates);
    v("Spawnpoints", Spawnpoints);
}

}  // namespace game
