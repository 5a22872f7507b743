/*
 * Runs a fight from the player's entry to the last kill. Entry stops the player, listens for
 * deaths and wakes the enemies; Update then turns the look to the nearest one while _isActive
 * holds. A kill suspends that tracking for _afterKillsDelay, after which CheckAlive releases the
 * player or the tracking resumes.
 */
#include "gameplay/triggers/AttackTrigger.h"

#include "framework/core/delays/DelayManager.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/animation/EnemyAnimatorController.h"

namespace game {

void AttackTrigger::Start() {
    // The enemies wait as animated bodies until the zone wakes them.
    for (const auto& character : _enemies)
        if (auto* enemy = dynamic_cast<Enemy*>(character.Get()))
            if (auto ragdoll = enemy->RagdollController()) ragdoll->SwitchableActive(false);
}

void AttackTrigger::SetNearestEnemy(const Ref<CharacterBase>& value) {
    Player* player = _player.Get();
    // Only a change of target reaches the player, so Update can call this every frame. With a dead
    // or missing player the remembered target stays as it was.
    if (value == _currentFocusEnemy || !player || !player->IsAlive()) return;
    player->SetFocusedTarget(value ? value->TargetLookPoint() : nullptr);
    _currentFocusEnemy = value;
}

void AttackTrigger::PlayerCharacterTrigger(Player& character) {
    AttackTriggerBase::PlayerCharacterTrigger(character);
    _isActive = IsFocusTarget();
    character.SwitchMoveActivity(false);
    if (!IsFocusTarget()) {
        character.SetFocusedTarget(nullptr);
        character.ShouldCalculateTargetForward = false;
    }
    character.OnKilled.Add(this, &AttackTrigger::PlayerOnKilled);
    for (const auto& enemy : _enemies)
        if (enemy) enemy->OnKilled.Add(this, &AttackTrigger::EnemyOnKilled);
    StartMoveEnemies();
    // The enemies may already be dead, or none may be listed; no kill would then come to release
    // the player.
    CheckAlive();
}

void AttackTrigger::StartMoveEnemies() {
    // PreAttackActivate may have woken the enemies before the player's entry, which calls this
    // again.
    if (_isStartEnemies) return;
    for (const auto& character : _enemies) {
        if (!character) continue;
        character->SwitchMoveActivity(true);
        auto* enemy = dynamic_cast<Enemy*>(character.Get());
        if (!enemy) continue;
        enemy->IsAttacked = true;
        enemy->SetIsCharacterVisibleByCamera(true);
        if (auto animator = enemy->EnemyAnimatorController()) animator->StartAttack();
        if (auto ragdoll = enemy->RagdollController()) ragdoll->SwitchableActive(true);
    }
    _isStartEnemies = true;
}

void AttackTrigger::PreAttackActivate() {
    StartMoveEnemies();
}

void AttackTrigger::Update() {
    if (_isActive) SetNearestEnemy(NearestEnemy());
}

void AttackTrigger::EnemyOnKilled(Ref<CharacterBase> enemy) {
    if (enemy) enemy->OnKilled.Remove(this, &AttackTrigger::EnemyOnKilled);
    auto delays = DelayManager::Instance();
    // Each kill restarts the wait: with a delay of 1 second and kills at 0 and 0.6, the check runs
    // once, at 1.6.
    if (_postKillRoutine) delays->StopExecuter(_postKillRoutine);
    _isActive = false;
    // Real time, so the kill's slow motion does not stretch the wait.
    _postKillRoutine = delays->ExecuteInTimeUnscaled(_afterKillsDelay, [self = Ref<AttackTrigger>(this)] {
        if (!self) return;
        self->_postKillRoutine = {};
        self->CheckAlive();
        // This can become true even after the last kill. NearestEnemy then gives null, which
        // matches the focus CheckAlive has cleared, so Update changes nothing.
        self->_isActive = self->IsFocusTarget();
    });
}

void AttackTrigger::CheckAlive() {
    AttackTriggerBase::CheckAlive();
    Player* player = _player.Get();
    if (CountAlive() > 0 || !player || !player->IsAlive()) return;
    _isActive = false;
    SetNearestEnemy(nullptr);
    player->SwitchMoveActivity(true);
    // Undoes the entry step, which turned this off only for weapons that do not follow a target.
    if (!IsFocusTarget()) player->ShouldCalculateTargetForward = true;
    if (!_isReloadAfterKills) return;
    if (auto holder = player->WeaponControllerBase())
        if (auto weapon = holder->CurrentWeapon()) weapon->Reload();
}

void AttackTrigger::PlayerOnKilled(Ref<CharacterBase>) {
    _isActive = false;
}

void AttackTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_isReloadAfterKills", _isReloadAfterKills);
}

}  // namespace game
