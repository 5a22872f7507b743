#pragma once

#include <functional>
#include <optional>

#include "gameplay/weapons/WeaponBase.h"
#include "gameplay/weapons/WeaponInfo.h"
#include "platform/routines/Routine.h"

namespace game {

class CharacterBase;
class LevelBase;

// A fighter's weapon holder: at most one weapon at a time, made from a catalogue row, blocked while a swap runs and
// after the level ends. It keeps the handles of its pending swap steps, so a new swap, Dispose and the level's end
// cancel them.
class WeaponControllerBase : public Behaviour {
    ENGINE_TYPE(WeaponControllerBase, Behaviour)

public:
    using Callback = std::function<void()>;

    // The new weapon, at every show.
    Event<Ref<WeaponBase>> OnWeaponChanged;

    virtual bool IsBlockWeapon() const { return _isBlockWeapon; }
    // Passed on to the held weapon.
    virtual void SetIsBlockWeapon(bool value);
    Ref<WeaponBase> CurrentWeapon() const { return _currentWeapon; }
    // The weapon takes the holder's block flag; OnWeaponChanged follows.
    void SetCurrentWeapon(Ref<WeaponBase> weapon);
    const std::optional<WeaponInfo>& CurrentWeaponInfo() const { return _currentWeaponInfo; }
    bool IsInspect() const { return _isInspect; }
    void SetIsInspect(bool value) { _isInspect = value; }
    Ref<CharacterBase> Character() const { return _character; }

    // Listens to the current level's end.
    virtual void Initialize();
    virtual void Dispose();
    // Hides the held weapon (none: shows the row's at once), then blocks the holder. No row: only the hide.
    virtual void SetWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback setupCallback);
    virtual void HideWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback hideCallback,
                            Callback setupCallback);
    virtual void ShowWeapon(const WeaponInfo& info, bool isForce, Callback callback);
    virtual void OnOnLevelFinished(bool isWin);

    // The held weapon's forced shot at the point; nothing without a weapon.
    void TryShot(const Vector3& shotPoint);
    void StartDragging() {}
    void EndDragging() {}

    void VisitFields(FieldVisitor& v) override;

protected:
    // Cancels a pending hide step (the weapon it would destroy stays held) and a pending unblock.
    void CancelPendingSteps();
    engine::RoutineHandle _pendingUnblock;
    bool _isLevelFinished = false;

private:
    Ref<CharacterBase> _character;
    Ref<Transform> _weaponRoot;
    Ref<WeaponBase> _currentWeapon;
    bool _isBlockWeapon = false;
    std::optional<WeaponInfo> _currentWeaponInfo;
    bool _isInspect = false;
    engine::RoutineHandle _pendingHide;
    Ref<LevelBase> _subscribedLevel;
};

}  // namespace game
