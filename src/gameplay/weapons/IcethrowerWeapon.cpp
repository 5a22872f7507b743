/*
 * Adds a haptic loop and a shot sound to the pushing weapon and, on each TryShot, exposes what is
 * under the finger to FreezerComponent. StartDragging starts both effects; EndDragging and Dispose
 * both request their stop, which covers a weapon disposed in mid-drag.
 */
#include "gameplay/weapons/IcethrowerWeapon.h"

#include "framework/haptics/TapticSettings.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/weapons/effects/FreezerComponent.h"

namespace game {

// Null when there is no current level, so callers must test the result.
Ref<CameraController> IcethrowerWeapon::Camera() const {
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    return level ? level->CameraController() : nullptr;
}

void IcethrowerWeapon::Dispose() {
    PushingWeapon::Dispose();
    StopLoop(TapticSettings::Instance()->IcethrowerShootingFeedBack());
    StopShotSound();
}

void IcethrowerWeapon::StartDragging() {
    PushingWeapon::StartDragging();
    // Read after the base call, so the base has its say first; when unset, neither effect starts.
    if (!_isShooting) return;
    StartLoop(TapticSettings::Instance()->IcethrowerShootingFeedBack());
    StartShotSound();
}

void IcethrowerWeapon::EndDragging() {
    PushingWeapon::EndDragging();
    StopLoop(TapticSettings::Instance()->IcethrowerShootingFeedBack());
    StopShotSound();
}

void IcethrowerWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    PushingWeapon::TryShot(shotPoint, isHit);
    ExposeUnderFinger<FreezerComponent>(_useTimeScaleOnKill);
}

void IcethrowerWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_useTimeScaleOnKill", _useTimeScaleOnKill);
}

}  // namespace game
