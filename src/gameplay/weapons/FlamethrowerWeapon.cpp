/*
 * Adds a haptic loop and igniting to the pushing weapon. The loop follows the drag, and Dispose
 * stops it too, so it does not outlast a weapon disposed in mid-drag.
 */
#include "gameplay/weapons/FlamethrowerWeapon.h"

#include "framework/haptics/TapticSettings.h"
#include "gameplay/weapons/effects/IgniterComponent.h"

namespace game {

void FlamethrowerWeapon::Dispose() {
    PushingWeapon::Dispose();
    StopLoop(TapticSettings::Instance()->FlamethrowerShootingFeedBack());
}

void FlamethrowerWeapon::StartDragging() {
    PushingWeapon::StartDragging();
    // Read after the base call, so a drag that did not lead to shooting starts no loop.
    if (_isShooting) StartLoop(TapticSettings::Instance()->FlamethrowerShootingFeedBack());
}

void FlamethrowerWeapon::EndDragging() {
    PushingWeapon::EndDragging();
    StopLoop(TapticSettings::Instance()->FlamethrowerShootingFeedBack());
}

void FlamethrowerWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    PushingWeapon::TryShot(shotPoint, isHit);
    // Runs whatever isHit says, since the target is looked up under the finger.
    ExposeUnderFinger<IgniterComponent>(_useTimeScaleOnKill);
}

void FlamethrowerWeapon::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_useTimeScaleOnKill", _useTimeScaleOnKill);
}

}  // namespace game
