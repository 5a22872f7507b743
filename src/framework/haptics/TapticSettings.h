#pragma once

#include "framework/core/singletons/AssetSingleton.h"
#include "framework/haptics/LoopImpactInfo.h"

namespace game {

// Which haptic kind each game event and weapon plays, and the impact loops of the continuous weapons.
class TapticSettings : public AssetSingleton<TapticSettings> {
    ENGINE_TYPE(TapticSettings, AssetSingleton<TapticSettings>)

public:
    ImpactFeedback NextPointFeedBack() const { return _nextPointFeedBack; }
    ImpactFeedback ExplodeObjectFeedBack() const { return _explodeObjectFeedBack; }
    ImpactFeedback PistolShotFeedBack() const { return _pistolShotFeedBack; }
    ImpactFeedback KnifeShotFeedBack() const { return _knifeShotFeedBack; }
    ImpactFeedback ShotgunShotFeedBack() const { return _shotgunShotFeedBack; }
    ImpactFeedback GrenadeShotFeedBack() const { return _grenadeShotFeedBack; }
    ImpactFeedback CrossbowShotFeedBack() const { return _crossbowShotFeedBack; }
    ImpactFeedback MinigunShotFeedBack() const { return _minigunShotFeedBack; }
    const LoopImpactInfo& WaterShootingFeedBack() const { return Checked(_waterShootingFeedBack, "_waterShootingFeedBack"); }
    const LoopImpactInfo& BallWeaponShootingFeedBack() const { return Checked(_ballWeaponShootingFeedBack, "_ballWeaponShootingFeedBack"); }
    const LoopImpactInfo& FlamethrowerShootingFeedBack() const { return Checked(_flamethrowerShootingFeedBack, "_flamethrowerShootingFeedBack"); }
    const LoopImpactInfo& IcethrowerShootingFeedBack() const { return Checked(_icethrowerShootingFeedBack, "_icethrowerShootingFeedBack"); }
    const LoopImpactInfo& UnicornShootingFeedBack() const { return Checked(_unicornShootingFeedBack, "_unicornShootingFeedBack"); }

    void VisitFields(FieldVisitor& v) override;

    ImpactFeedback _nextPointFeedBack = ImpactFeedback::None;
    ImpactFeedback _explodeObjectFeedBack = ImpactFeedback::None;
    ImpactFeedback _pistolShotFeedBack = ImpactFeedback::None;
    ImpactFeedback _knifeShotFeedBack = ImpactFeedback::None;
    ImpactFeedback _shotgunShotFeedBack = ImpactFeedback::None;
    ImpactFeedback _grenadeShotFeedBack = ImpactFeedback::None;
    ImpactFeedback _crossbowShotFeedBack = ImpactFeedback::None;
    ImpactFeedback _minigunShotFeedBack = ImpactFeedback::None;
    LoopImpactInfo _waterShootingFeedBack;
    LoopImpactInfo _ballWeaponShootingFeedBack;
    LoopImpactInfo _flamethrowerShootingFeedBack;
    LoopImpactInfo _icethrowerShootingFeedBack;
    LoopImpactInfo _unicornShootingFeedBack;

private:
    // A loop whose Delay is not above 0 is a content error; the manager refuses to run it.
    const LoopImpactInfo& Checked(const LoopImpactInfo& info, const char* field) const;
};

}  // namespace game
