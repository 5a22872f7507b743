/*
 * Shows the held weapon's bullet counts and keeps them current by subscribing to its events.
 * Switching on finds the weapon through the level and player, fills both texts and remembers the
 * weapon; switching off or hiding drops the subscriptions. The remembered weapon ensures that
 * handlers are removed from the object they were added to.
 */
#include "gameplay/weapons/ui/BulletUiComponent.h"

#include <string>

#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/weapons/WeaponBase.h"
#include "gameplay/weapons/WeaponControllerBase.h"

namespace game {

namespace {

// Returns null as soon as a link from level to player to weapon holder is missing.
Ref<WeaponBase> HeldWeapon() {
    Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
    Ref<Player> player = level ? level->Player() : nullptr;
    Ref<WeaponControllerBase> holder = player ? player->WeaponControllerBase() : nullptr;
    return holder ? holder->CurrentWeapon() : nullptr;
}

void ShowCount(const Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void BulletUiComponent::SwitchableUiComponent(bool isActive) {
    // Unfollowing first keeps a repeated switch-on from subscribing twice, and lets it move to a
    // newly held weapon.
    Unfollow();
    if (isActive) {
        if (Ref<WeaponBase> weapon = HeldWeapon()) {
            // The handlers are called directly for the starting values, since the subscriptions
            // below only bring later changes. With no held weapon the texts keep their previous
            // content.
            GunOnOnBulletsCountChanged(weapon->CurrentBullets());
            GunOnOnBulletsPreFill(weapon->MaxBullets());
            weapon->OnCurrentBulletsCount.Add(this, &BulletUiComponent::GunOnOnBulletsCountChanged);
            weapon->OnMaxBulletCount.Add(this, &BulletUiComponent::GunOnOnBulletsPreFill);
            _followedWeapon = weapon;
        }
    }
    if (_root) _root->sceneObject().SetActive(isActive);
}

// Ends the subscriptions but leaves the root's active state as it is.
void BulletUiComponent::Hide() { Unfollow(); }

// Harmless to repeat: with nothing followed it only clears an empty reference.
void BulletUiComponent::Unfollow() {
    if (Ref<WeaponBase> weapon = _followedWeapon) {
        weapon->OnCurrentBulletsCount.Remove(this, &BulletUiComponent::GunOnOnBulletsCountChanged);
        weapon->OnMaxBulletCount.Remove(this, &BulletUiComponent::GunOnOnBulletsPreFill);
    }
    _followedWeapon = nullptr;
}

void BulletUiComponent::GunOnOnBulletsCountChanged(int newCount) { ShowCount(_currentBulletsText, newCount); }

void BulletUiComponent::GunOnOnBulletsPreFill(int newCount) { ShowCount(_maxBulletsText, newCount); }

void BulletUiComponent::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    if (animationEvent.functionName == "SwitchableUiComponent") SwitchableUiComponent(animationEvent.intParameter != 0);
}

void BulletUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_currentBulletsText", _currentBulletsText);
    v("_maxBulletsText", _maxBulletsText);
    v("_root", _root);
}

}  // namespace game
