/*
 * Carries one level from set-up to its result. Initialize collects the characters and triggers
 * below this object, subscribes to their events and to the first drag, and leaves the triggers
 * off. That drag is passed to LevelsManager, while StartMatch turns the triggers on and starts the
 * clock. LevelFinished reports a single result, and Dispose takes back the subscriptions made in
 * Initialize.
 */
#include "gameplay/levels/LevelBase.h"

#include <cmath>

#include "framework/core/effects/EffectsUtils.h"
#include "framework/core/events/EventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

namespace {

constexpr const char* MysteryGameMode = "mystery";
constexpr const char* PlayerGameCamera = "PlayerGameCamera";

}  // namespace

void LevelBase::Initialize() {
    // The popup is wanted only in the mystery mode, and only while the statistics hold no last
    // chosen weapon.
    _shouldShowChooseWeaponPopup =
        _levelGameMode == MysteryGameMode && StatisticsManager::Instance().LastChoseWeapon().empty();
    GameStateManager::Instance()->SetGameState(GameState::Menu);

    // The lists are emptied before they are filled, so a repeated set-up does not list an object
    // twice.
    _characters.clear();
    _enemies.clear();
    _triggers.clear();
    for (CharacterBase* character : GetComponentsInChildren<CharacterBase>()) _characters.emplace_back(character);
    _attackTriggers.clear();
    for (TriggerBase* trigger : GetComponentsInChildren<TriggerBase>()) {
        _triggers.emplace_back(trigger);
        // An attack zone goes into both lists, so switching _triggers on or off covers it as well.
        if (auto* zone = dynamic_cast<AttackTriggerBase*>(trigger)) _attackTriggers.emplace_back(zone);
    }
    // Nothing fires before the first drag.
    SetTriggersEnabled(false);
    for (const Ref<CharacterBase>& character : _characters) {
        if (auto* enemy = dynamic_cast<Enemy*>(character.Get())) _enemies.emplace_back(enemy);
    }

    // The lists are complete by now, before the controller or any character is initialized.
    if (_charactersController) _charactersController->Initialize();

    for (const Ref<CharacterBase>& character : _characters) {
        character->Initialize();
        character->OnKilled.Add(this, &LevelBase::OnOnKilledCharacter);
    }

    if (_cameraController && _player) {
        _cameraController->SetCurrentTarget(_player->FollowPoint());
        // The callback captures its own references instead of this, so it does not depend on the
        // level when it runs. It checks the rig before use and passes a null look target when
        // there is no player.
        Ref<game::Player> player = _player;
        Ref<game::CameraController> rig = _cameraController;
        _cameraController->SetNewCameraInfo(PlayerGameCamera, nullptr, [rig, player] {
            if (!rig) return;
            rig->SetUseLookForward(true);
            rig->SetCurrentLookTarget(player ? player->LookPoint() : nullptr);
        }, false);
    }

    Ref<WeaponControllerBase> holder = _player ? _player->WeaponControllerBase() : nullptr;
    if (_player) {
        _player->OnProgressChanged.Add(this, &LevelBase::PlayerOnOnProgressChanged);
        if (holder) {
            holder->OnWeaponChanged.Add(this, &LevelBase::PlayerOnOnWeaponChanged);
            // Called by hand once because the subscription reports only later changes; without it
            // the weapon already held would not set the enemies' target marks. It needs _enemies
            // to be filled.
            PlayerOnOnWeaponChanged(holder->CurrentWeapon());
        }
    } else {
        Debug::LogError("LevelBase " + sceneObject().name() + ": field '_player': none");
    }

    EventsManager::Instance().Subscribe(EventKeys::GameDraggingStart, this, true);

    if (_cameraController) _cameraController->Refresh();

    if (_splatEffect) _sourceSplatEffectTransform = &_splatEffect->transform();
    if (_cameraController) _defaultFOV = _cameraController->CameraSize();

    if (holder) holder->SetIsBlockWeapon(false);
}

void LevelBase::OnEvent(std::string_view eventKey, const Params&) {
    if (eventKey == EventKeys::GameDraggingStart) LevelsManager::Instance()->StartLevel();
}

// Dropping the drag subscription keeps later drags from starting the level again. Characters are
// started before the triggers are enabled, so no trigger can fire on one that has not been
// started.
void LevelBase::StartMatch() {
    GameStateManager::Instance()->SetGameState(GameState::Game);
    EventsManager::Instance().Unsubscribe(EventKeys::GameDraggingStart, this);
    for (const Ref<CharacterBase>& character : _characters) {
        if (character) character->StartMatch();
    }
    SetTriggersEnabled(true);
    _levelStartTime = Time::realtimeSinceStartup();
}

void LevelBase::LevelFinished(bool isWin) {
    if (_isFinished) {
        Debug::LogWarning("LevelBase " + sceneObject().name() + " finished already; the second result (" +
                          (isWin ? "win" : "loss") + ") is ignored");
        return;
    }
    // Set before the listeners run, so a handler that calls LevelFinished again is stopped by the
    // check above.
    _isFinished = true;
    if (_player) {
        if (Ref<game::PlayerMovement> movement = _player->PlayerMovement()) movement->SwitchMovement(false);
        _player->Dispose();
        // Only a win fills the progress to 1; after a loss it stays at the value reached.
        if (isWin) _player->SetCurrentProgress(1);
    }
    // Listeners hear the result before this method sets the Finish state.
    OnLevelFinished.Invoke(isWin);
    GameStateManager::Instance()->SetGameState(GameState::Finish);
}

void LevelBase::Dispose() {
    for (const Ref<CharacterBase>& character : _characters) {
        if (!character) continue;
        character->Dispose();
        character->OnKilled.Remove(this, &LevelBase::OnOnKilledCharacter);
    }
    if (_player) {
        _player->OnProgressChanged.Remove(this, &LevelBase::PlayerOnOnProgressChanged);
        if (Ref<WeaponControllerBase> holder = _player->WeaponControllerBase())
            holder->OnWeaponChanged.Remove(this, &LevelBase::PlayerOnOnWeaponChanged);
    }
    // Also covers a level dropped before its first drag, when StartMatch has not removed this
    // subscription.
    EventsManager::Instance().Unsubscribe(EventKeys::GameDraggingStart, this);
    if (_charactersController) _charactersController->Dispose();
}

void LevelBase::SetTriggersEnabled(bool enabled) {
    for (const Ref<TriggerBase>& trigger : _triggers) {
        if (Ref<engine::Collider> collider = trigger ? trigger->TriggerCollider() : nullptr) collider->SetEnabled(enabled);
    }
}

// The old effect is destroyed first, so the level holds at most one. Passing true while an effect
// runs therefore restarts it, and without a _fireEffect none is left.
void LevelBase::SetActiveFireEffect(bool isActive) {
    if (_currentFireEffect) {
        _currentFireEffect->DestroyEffect(true);
        _currentFireEffect.reset();
    }
    if (isActive && _fireEffect) _currentFireEffect = EffectsUtils::Spawn(*_fireEffect);
}

void LevelBase::SetRagdollSettings(const RagdollInfo& info) {
    for (const Ref<Enemy>& enemy : _enemies) {
        if (Ref<RagdollController> ragdoll = enemy ? enemy->RagdollController() : nullptr)
            ragdoll->SetRagdollSettings(info);
    }
}

void LevelBase::PlaySplatEffect(const Ref<ParticleSystem>& particle) {
    if (!_splatEffect) return;
    // The particle is written into the level's own spawner, so it remains the source until the
    // next call replaces it.
    _splatEffect->info.SourceEffect = particle;
    EffectsUtils::Spawn(*_splatEffect);
}

int LevelBase::PlayTime() const {
    // A difference of 12.4 seconds gives 12 and 12.5 gives 13, since lround takes halves away from
    // zero. The result counts from the match start only once StartMatch has stored the time.
    return static_cast<int>(std::lround(Time::realtimeSinceStartup() - _levelStartTime));
}

float LevelBase::Progress() const { return _player ? _player->CurrentProgress() : 0.0f; }

void LevelBase::PlayerOnOnProgressChanged(float progress) { OnPlayerProgressChanged.Invoke(progress); }

// Marks every enemy as a target when the weapon's tutorial is the tap one, and clears the marks
// for any other weapon.
void LevelBase::PlayerOnOnWeaponChanged(Ref<WeaponBase> weapon) {
    // The holder may hold nothing; then no tutorial marks the targets.
    const bool isTapInput = weapon && weapon->TutorialType() == game::LevelTutorialType::TapInput;
    for (const Ref<Enemy>& enemy : _enemies) {
        if (enemy) enemy->SetIsTargetActive(isTapInput);
    }
}

void LevelBase::OnOnKilledCharacter(Ref<CharacterBase> character) {
    // Listeners are told of each killed character, whatever its team, and before the count goes
    // up: at the third enemy kill they still read 2 from KilledEnemiesCount.
    OnEnemyKilled.Invoke(character);
    if (character && character->Team() == CharacterTeam::Enemy) ++_killedEnemiesCount;
}

// Visits what the template sets; the lists, counters and flags of a running level are left out.
void LevelBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_levelType", _levelType);
    v("_levelDifficulty", _levelDifficulty);
    v("_levelGameMode", _levelGameMode);
    v("_levelTutorialType", _levelTutorialType);
    v("_spawnObjectRoot", _spawnObjectRoot);
    v("_player", _player);
    v("_cameraController", _cameraController);
    v("_killTimeInfo", _killTimeInfo);
    v("_fireEffect", _fireEffect);
    v("_splatEffect", _splatEffect);
    v("_charactersController", _charactersController);
    v("_transformWorldObjectConnector", _transformWorldObjectConnector);
}

}  // namespace game
