#pragma once

#include "gameplay/weapons/WeaponBase.h"

namespace game {

class LevelBase;

// A fighter's weapon holder: at most one weapon at a time, blocked after the level ends.
class WeaponControllerBase : public Behaviour {
    ENGINE_TYPE(WeaponControllerBase, Behaviour)

public:
    virtual bool IsBlockWeapon() const { return _isBlockWeapon; }
    // Passed on to the held weapon.
    virtual void SetIsBlockWeapon(bool value);
    Ref<WeaponBase> CurrentWeapon() const { return _currentWeapon; }
    // The weapon takes the holder's block flag.
    void SetCurrentWeapon(Ref<WeaponBase> weapon);

    // Listens to the current level's end.
    virtual void Initialize();
    virtual void Dispose();
    virtual void OnOnLevelFinished(bool isWin);

    // The held weapon's forced shot at the point; nothing without a weapon.
    void TryShot(const Vector3& shotPoint);

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<WeaponBase> _currentWeapon;
    bool _isBlockWeapon = false;
    Ref<LevelBase> _subscribedLevel;
};

}  // namespace game
