/*
 * Gives the player a rampage weapon on entry and ends the rampage once no listed enemy is alive.
 * Entry prepares the player and the enemies, then StartAttack sets the weapon; each kill leads to
 * CheckAlive, which schedules EndRampage when the count reaches zero. StartAttack and CheckAlive
 * are virtual, so a derived zone can change the opening and add to the ending.
 */
#include "gameplay/triggers/MiniGunTrigger.h"

#include "framework/core/delays/DelayManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/sound/SoundManager.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/projectiles/BulletBase.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/triggers/ZoneSupport.h"

namespace game {

void MiniGunTrigger::PlayerCharacterTrigger(Player& character) {
    AttackTriggerBase::PlayerCharacterTrigger(character);
    _player = Ref<Player>(&character);
    auto holder = character.WeaponControllerBase();
    // Has to be read before StartAttack replaces the weapon, or EndRampage would hand the rampage
    // weapon back as the old one.
    _prevPlayerWeaponInfo = holder ? holder->CurrentWeaponInfo() : std::nullopt;
    character.SetFocusedTarget(nullptr);
    character.OnKilled.Add(this, &MiniGunTrigger::PlayerOnKilled);
    for (const auto& enemy : _enemies) {
        if (!enemy) continue;
        enemy->OnKilled.Add(this, &MiniGunTrigger::EnemyOnKilled);
        enemy->SwitchMoveActivity(true);
    }
    if (auto movement = character.PlayerMovement()) movement->SwitchMovement(false);
    character.ShouldCalculateTargetForward = false;
    // Covers a zone entered with no living enemies, where no kill would come to end the rampage.
    CheckAlive();
    if (Ref<GameScreen> screen = ScreensManager::Instance()->GetScreen<GameScreen>()) screen->SetActiveMinigun(true);
    _killCount = 0;
    if (!_rampageSound.empty())
        if (auto sound = SoundManager::Instance()) sound->PlaySfx(_rampageSound, PlaybackSettings(false, 1));
    StartAttack();
}

void MiniGunTrigger::StartAttack() {
    _isActive = true;
    SetRampageWeapon();
    if (LevelBase* level = ZoneSupport::Level(*this)) level->SetActiveFireEffect(true);
    if (Player* player = _player.Get())
        if (auto movement = player->PlayerMovement()) movement->ResetRotationLimit();
}

void MiniGunTrigger::SetRampageWeapon() {
    Player* player = _player.Get();
    auto holder = player ? player->WeaponControllerBase() : nullptr;
    if (!holder) return;
    // The projectile is set in the callback, on whichever weapon is current by then. Without a
    // template the weapon keeps its own.
    holder->SetWeapon(ZoneSupport::FindWeapon(*this, _weapon), false, [holder, bullet = _bulletTemplate] {
        if (!bullet || !holder) return;
        if (auto weapon = holder->CurrentWeapon()) weapon->SetCurrentBulletTemplate(bullet);
    });
}

void MiniGunTrigger::EnemyOnKilled(Ref<CharacterBase> enemy) {
    if (enemy) enemy->OnKilled.Remove(this, &MiniGunTrigger::EnemyOnKilled);
    CheckAlive();
}

void MiniGunTrigger::PlayerOnKilled(Ref<CharacterBase>) {}

bool MiniGunTrigger::IsPlayable() const {
    Player* player = _player.Get();
    return player && player->IsAlive() && !ZoneSupport::IsFinished();
}

// The base version is not called, because it turns the look back at once; here the player is
// released only in EndRampage, after the wait.
void MiniGunTrigger::CheckAlive() {
    _enemyAliveCount = CountAlive();
    // With two enemies, a count of 1 after the first death stops here, and 0 after the second
    // starts the wait.
    if (_enemyAliveCount != 0) return;
    // A lost or finished level is not won late, and a dead player gets no weapon back.
    DelayManager::Instance()->ExecuteInTimeUnscaled(_afterKillsDelay, [self = Ref<MiniGunTrigger>(this)] {
        if (self && self->IsPlayable()) self->EndRampage();
    });
}

void MiniGunTrigger::EndRampage() {
    LevelBase* level = ZoneSupport::Level(*this);
    // CheckAlive calls this only after IsPlayable, which ensures _player is set; a new caller has
    // to check the same.
    Player& player = *_player;
    if (_isContinueLevel) {
        player.SwitchMoveActivity(true);
        player.ShouldCalculateTargetForward = true;
        if (auto movement = player.PlayerMovement()) {
            movement->ResetRotationLimit();
            player.SetFocusedTarget(movement->CurrentFocusedTarget());
        }
        if (auto holder = player.WeaponControllerBase()) holder->SetWeapon(_prevPlayerWeaponInfo, false, nullptr);
    } else if (level) {
        // Neither movement nor the old weapon is given back on this path, since the level ends
        // here. A zone outside a level wins nothing.
        level->LevelFinished(true);
    }
    _isActive = false;
    if (level) level->SetActiveFireEffect(false);
}

void MiniGunTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_bulletTemplate", _bulletTemplate);
    v("_isContinueLevel", _isContinueLevel);
    v("_weapon", _weapon);
    v("_rampageSound", _rampageSound);
}

}  // namespace game
