/*
 * Runs the launcher's shot and then a haptic impact, without asking whether the shot went off.
 */
#include "gameplay/weapons/CrossbowWeapon.h"

#include "framework/haptics/TapticManager.h"
#include "framework/haptics/TapticSettings.h"

namespace game {

void CrossbowWeapon::TryShot(const Vector3& shotPoint, bool isHit) {
    GrenadeLauncherScriptKTRV::TryShot(shotPoint, isHit);
    TapticManager::Instance().Impact(TapticSettings::Instance()->CrossbowShotFeedBack());
}

}  // namespace game
