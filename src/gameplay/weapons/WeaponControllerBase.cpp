#include "gameplay/weapons/WeaponControllerBase.h"

#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void WeaponControllerBase::SetIsBlockWeapon(bool value) {
    _isBlockWeapon = value;
    if (_currentWeapon) _currentWeapon->SetIsBlockWeapon(value);
}

void WeaponControllerBase::SetCurrentWeapon(Ref<WeaponBase> weapon) {
    _currentWeapon = std::move(weapon);
    if (_currentWeapon) _currentWeapon->SetIsBlockWeapon(IsBlockWeapon());
}

void WeaponControllerBase::Initialize() {
    if (_subscribedLevel) return;
    if (Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel()) {
        level->OnLevelFinished.Add(this, &WeaponControllerBase::OnOnLevelFinished);
        _subscribedLevel = level;
    }
}

void WeaponControllerBase::Dispose() {
    if (_subscribedLevel) _subscribedLevel->OnLevelFinished.Remove(this, &WeaponControllerBase::OnOnLevelFinished);
    _subscribedLevel = nullptr;
    if (_currentWeapon) _currentWeapon->Dispose();
}

void WeaponControllerBase::OnOnLevelFinished(bool) { SetIsBlockWeapon(true); }

void WeaponControllerBase::TryShot(const Vector3& shotPoint) {
    if (_currentWeapon) _currentWeapon->TryShot(shotPoint, true);
}

void WeaponControllerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentWeapon", _currentWeapon);
    v("_isBlockWeapon", _isBlockWeapon);
}

}  // namespace game
