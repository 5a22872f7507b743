#include "framework/haptics/TapticSettings.h"

#include <fmt/format.h>

namespace game {

const LoopImpactInfo& TapticSettings::Checked(const LoopImpactInfo& info, const char* field) const {
    if (!(info.Delay > 0))
        Debug::LogError(fmt::format("TapticSettings '{}': field '{}.Delay': {} is not above 0; the loop is off", name(),
                                    field, info.Delay));
    return info;
}

void TapticSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_nextPointFeedBack", _nextPointFeedBack);
    v("_explodeObjectFeedBack", _explodeObjectFeedBack);
    v("_pistolShotFeedBack", _pistolShotFeedBack);
    v("_knifeShotFeedBack", _knifeShotFeedBack);
    v("_shotgunShotFeedBack", _shotgunShotFeedBack);
    v("_grenadeShotFeedBack", _grenadeShotFeedBack);
    v("_crossbowShotFeedBack", _crossbowShotFeedBack);
    v("_minigunShotFeedBack", _minigunShotFeedBack);
    v("_waterShootingFeedBack", _waterShootingFeedBack);
    v("_ballWeaponShootingFeedBack", _ballWeaponShootingFeedBack);
    v("_flamethrowerShootingFeedBack", _flamethrowerShootingFeedBack);
    v("_icethrowerShootingFeedBack", _icethrowerShootingFeedBack);
    v("_unicornShootingFeedBack", _unicornShootingFeedBack);
}

}  // namespace game
