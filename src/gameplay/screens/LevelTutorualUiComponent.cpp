/*
 * Switches hint objects by the tutorial type of the player's current weapon. Initialize applies
 * the weapon held at that moment and subscribes to later changes, which run the same ApplyWeapon;
 * Hide ends the subscription.
 */
#include "gameplay/screens/LevelTutorualUiComponent.h"

#include "gameplay/levels/LevelsManager.h"

namespace game {

void LevelTutorualUiComponent::Initialize(const ScreenBaseShowInfoPtr&) {
    Unsubscribe();
    Ref<LevelBase> level = LevelsManager::ExistingCurrentLevel();
    Ref<Player> player = level ? level->Player() : nullptr;
    Ref<PlayerWeaponController> holder = player ? player->PlayerWeaponController() : nullptr;
    // Runs without a holder too: the null weapon turns the hints off before the return below.
    ApplyWeapon(holder ? holder->CurrentWeapon() : nullptr);
    if (!holder) return;
    _subscribedHolder = holder;
    holder->OnWeaponChanged.Add(this, &LevelTutorualUiComponent::ApplyWeapon);
}

void LevelTutorualUiComponent::Hide() { Unsubscribe(); }

void LevelTutorualUiComponent::Unsubscribe() {
    if (_subscribedHolder) _subscribedHolder->OnWeaponChanged.Remove(this, &LevelTutorualUiComponent::ApplyWeapon);
    _subscribedHolder = nullptr;
}

void LevelTutorualUiComponent::ApplyWeapon(Ref<WeaponBase> weapon) {
    // The loop doesn't stop at a match, so entries that share a type are switched on together.
    for (const LevelTutorialInfo& info : _levelTutorialInfos)
        if (info.Tutorial) info.Tutorial->SetActive(weapon && info.Type == weapon->TutorialType());
}

void LevelTutorualUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_levelTutorialInfos", _levelTutorialInfos);
}

}  // namespace game
