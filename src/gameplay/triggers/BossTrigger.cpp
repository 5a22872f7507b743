/*
 * Stages a boss entrance on top of the rampage zone with timed steps. The base entry calls
 * StartAttack, which is overridden here to bring the weapon late, so that timer is already running
 * when the boss appears and the old weapon is hidden. A second chain turns the look to the boss,
 * then frees it. Each timed step checks IsPlayable again, as the player may have died or the level
 * ended meanwhile.
 */
#include "gameplay/triggers/BossTrigger.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"
#include "gameplay/screens/GameScreen.h"

namespace game {

void BossTrigger::PlayerCharacterTrigger(Player& character) {
    MiniGunTrigger::PlayerCharacterTrigger(character);
    // The base entry has just switched this on, so the call must come after it.
    if (Ref<GameScreen> screen = ScreensManager::Instance()->GetScreen<GameScreen>()) screen->SetActiveMinigun(false);
    AppearBoss();
    if (auto holder = character.WeaponControllerBase()) holder->HideWeapon(std::nullopt, false, nullptr, nullptr);
    auto delays = DelayManager::Instance();
    // With the default delays the look is held on the boss from 1.5 to 3.5 seconds after entry,
    // while the rampage weapon is requested at 2.
    delays->ExecuteInTime(_focusOnBossDelay, [self = Ref<BossTrigger>(this)] {
        if (!self || !self->IsPlayable() || self->_enemies.empty()) return;
        // IsPlayable has already checked that _player is set.
        Player& player = *self->_player;
        const auto& boss = self->_enemies.front();
        player.SetFocusedTarget(boss ? boss->TargetLookPoint() : nullptr);
        player.ShouldCalculateTargetForward = true;
        player.IsDefaultForward = false;
        player.IsRotateCamera = false;
        if (auto holder = player.WeaponControllerBase()) holder->SetIsBlockWeapon(true);
        DelayManager::Instance()->ExecuteInTime(self->_showWeaponDelay, [self] {
            if (!self || !self->IsPlayable()) return;
            Player& shown = *self->_player;
            if (auto holder = shown.WeaponControllerBase()) holder->SetIsBlockWeapon(false);
            shown.SetFocusedTarget(nullptr);
            shown.ShouldCalculateTargetForward = false;
            shown.IsDefaultForward = true;
            shown.IsRotateCamera = true;
        });
    });
}

void BossTrigger::AppearBoss() {
    for (const auto& character : _enemies)
        if (auto* enemy = dynamic_cast<Enemy*>(character.Get()))
            if (auto animator = enemy->EnemyAnimatorController()) animator->SetAppear();
}

// The base version is not called, because it would set the weapon at once.
void BossTrigger::StartAttack() {
    _isActive = true;
    if (Player* player = _player.Get())
        if (auto movement = player->PlayerMovement()) movement->ResetRotationLimit();
    DelayManager::Instance()->ExecuteInTime(_showWeaponDelay, [self = Ref<BossTrigger>(this)] {
        if (self && self->IsPlayable()) self->SetRampageWeapon();
    });
}

void BossTrigger::CheckAlive() {
    MiniGunTrigger::CheckAlive();
    Player* player = _player.Get();
    // The base call has just refreshed the count. The view flags go back right away, while the
    // base ends the rampage only after _afterKillsDelay.
    if (_enemyAliveCount != 0 || !player) return;
    player->IsDefaultForward = true;
    player->IsRotateCamera = true;
}

void BossTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_focusOnBossDelay", _focusOnBossDelay);
    v("_showWeaponDelay", _showWeaponDelay);
}

}  // namespace game
