/*
 * Swaps the weapon a fighter holds and keeps its block flag in step with the holder's. SetWeapon
 * goes through HideWeapon, whose delayed step disposes of and destroys the old weapon, then calls
 * ShowWeapon to build the new one from its row. Initialize joins the level's end event, which
 * blocks the holder, and Dispose leaves it.
 */
#include "gameplay/weapons/WeaponControllerBase.h"

#include "framework/core/delays/DelayManager.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void WeaponControllerBase::SetIsBlockWeapon(bool value) {
    _isBlockWeapon = value;
    // The holder keeps its own copy as well, so a weapon that arrives later gets the same state in
    // SetCurrentWeapon.
    if (_currentWeapon) _currentWeapon->SetIsBlockWeapon(value);
}

void WeaponControllerBase::SetCurrentWeapon(Ref<WeaponBase> weapon) {
    _currentWeapon = std::move(weapon);
    if (_currentWeapon) _currentWeapon->SetIsBlockWeapon(IsBlockWeapon());
    OnWeaponChanged.Invoke(_currentWeapon);
}

void WeaponControllerBase::Initialize() {
    // Without a level nothing is stored, so a later call can still subscribe. Dispose clears the
    // field, after which a new level can be joined.
    if (_subscribedLevel) return;
    if (Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel()) {
        level->OnLevelFinished.Add(this, &WeaponControllerBase::OnOnLevelFinished);
        _subscribedLevel = level;
    }
}

void WeaponControllerBase::Dispose() {
    // Comes first so that a pending hide step cannot dispose of the weapon again after this.
    CancelPendingSteps();
    if (_subscribedLevel) _subscribedLevel->OnLevelFinished.Remove(this, &WeaponControllerBase::OnOnLevelFinished);
    _subscribedLevel = nullptr;
    if (_currentWeapon) _currentWeapon->Dispose();
}

void WeaponControllerBase::CancelPendingSteps() {
    Ref<DelayManager> delays = DelayManager::Instance();
    delays->StopExecuter(_pendingHide);
    delays->StopExecuter(_pendingUnblock);
    _pendingHide = {};
    _pendingUnblock = {};
}

void WeaponControllerBase::SetWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback setupCallback) {
    HideWeapon(info, isForce, nullptr, std::move(setupCallback));
    // Blocking comes after the hide because, with no weapon held, HideWeapon has already shown the
    // new one and the flag must reach it too. Otherwise the old weapon is blocked while it hides
    // and the new one inherits the flag.
    SetIsBlockWeapon(true);
}

void WeaponControllerBase::HideWeapon(const std::optional<WeaponInfo>& info, bool isForce, Callback hideCallback,
                                      Callback setupCallback) {
    // One weapon is ever held: a swap still pending gives way to this one, which acts on the weapon held now.
    CancelPendingSteps();
    Ref<WeaponBase> weapon = _currentWeapon;
    if (!weapon) {
        if (info) ShowWeapon(*info, isForce, std::move(setupCallback));
        return;
    }
    weapon->Hide(isForce);
    // The wait belongs to the weapon being put away, not to the incoming row: with 0.3 on the held
    // row and 0.5 on the new one, it is 0.3 seconds.
    const float delay = isForce || !_currentWeaponInfo ? 0.0f : _currentWeaponInfo->HideWeaponTime;
    Ref<WeaponControllerBase> self(this);
    _pendingHide = DelayManager::Instance()->ExecuteInTime(
        delay, [self, weapon, info, isForce, hideCallback = std::move(hideCallback),
                setupCallback = std::move(setupCallback)]() mutable {
            if (!self) return;
            // Cleared before anything else runs, since a callback may start another swap and its
            // fresh handle must not be wiped.
            self->_pendingHide = {};
            if (weapon) {
                weapon->Dispose();
                // Runs only when no weapon follows, and before Destroy, so the callback still
                // finds the weapon's object.
                if (!info && hideCallback) hideCallback();
                Destroy(weapon->sceneObject());
            }
            if (info) self->ShowWeapon(*info, isForce, std::move(setupCallback));
        });
}

void WeaponControllerBase::ShowWeapon(const WeaponInfo& info, bool isForce, Callback callback) {
    _currentWeaponInfo = info;
    if (!info.WeaponTemplate) {
        Debug::LogError("WeaponControllerBase " + sceneObject().name() + ": the row has no 'WeaponTemplate'; no weapon");
        return;
    }
    if (!info.WeaponTemplate->GetComponent<WeaponBase>()) {
        Debug::LogError("WeaponControllerBase " + sceneObject().name() + ": template '" + info.WeaponTemplate->name() +
                        "' has no WeaponBase; no weapon");
        return;
    }
    Transform* root = _weaponRoot ? _weaponRoot.Get() : &transform();
    Ref<SceneObject> copy = Instantiate(*info.WeaponTemplate, root);
    Ref<WeaponBase> weapon(copy->GetComponent<WeaponBase>());
    // Listeners of OnWeaponChanged run inside this call, before the weapon has its position, its
    // owner or its Initialize.
    SetCurrentWeapon(weapon);
    const bool isPlayerTeam = _character && _character->Team() == CharacterTeam::Player;
    weapon->transform().SetLocalPosition(isPlayerTeam ? info.Position : Vector3::zero());
    weapon->transform().SetLocalRotation(Quaternion::identity());
    weapon->SetCharacterOwner(_character);
    // The last argument is normalized time: a forced show starts at 1, the end of the clip, and so
    // skips the motion.
    if (Ref<engine::Animator> animator = weapon->Animator()) animator->Play("Show", 0, isForce ? 1.0f : 0.0f);
    if (_isInspect) {
        weapon->Inspect();
        // The request is used up by one weapon; the next show plays normally unless it is set
        // again.
        _isInspect = false;
    }
    weapon->Initialize();
    if (callback) callback();
}

void WeaponControllerBase::OnOnLevelFinished(bool) {
    // A swap begun just before the end must not unblock the holder afterwards.
    _isLevelFinished = true;
    DelayManager::Instance()->StopExecuter(_pendingUnblock);
    _pendingUnblock = {};
    SetIsBlockWeapon(true);
}

void WeaponControllerBase::TryShot(const Vector3& shotPoint) {
    // The point is given by the caller and not searched for with a ray, so it is passed on as a
    // hit.
    if (_currentWeapon) _currentWeapon->TryShot(shotPoint, true);
}

void WeaponControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_character", _character);
    v("_weaponRoot", _weaponRoot);
    v("_currentWeapon", _currentWeapon);
    v("_isBlockWeapon", _isBlockWeapon);
}

}  // namespace game
