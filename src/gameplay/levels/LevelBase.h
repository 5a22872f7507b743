#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/effects/EffectSpawner.h"
#include "framework/core/effects/SpawnedEffect.h"
#include "framework/core/events/IEventHandler.h"
#include "framework/core/time/TimeChangeInfo.h"
#include "gameplay/characters/CharacterBase.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/Player.h"
#include "gameplay/characters/ragdoll/RagdollInfo.h"
#include "gameplay/levels/LevelCharactersController.h"
#include "gameplay/levels/LevelTypes.h"
#include "gameplay/markers/TransformWorldObjectConnector.h"
#include "gameplay/triggers/AttackTriggerBase.h"
#include "gameplay/triggers/TriggerBase.h"

namespace game {

struct LevelInfo;
struct LocationInfo;

// The root of a level template: sets up the player, characters, triggers and camera when the level flow has made
// the level, waits for the first drag, starts the match, counts kills, reports the player's progress and finishes
// with a win or a loss.
class LevelBase : public Behaviour, public IEventHandler {
    ENGINE_TYPE(LevelBase, Behaviour)

public:
    Event<bool> OnLevelFinished;
    Event<float> OnPlayerProgressChanged;
    Event<Ref<CharacterBase>> OnEnemyKilled;

    virtual void Initialize();
    virtual void Dispose();
    // The first "GameDraggingStart" starts the level; other keys are ignored.
    void OnEvent(std::string_view eventKey, const Params& pars) override;

    void StartMatch();
    // A second call (a zone that wins a lost level) is ignored with a warning: the flow reports one result.
    void LevelFinished(bool isWin);

    void SetActiveFireEffect(bool isActive);
    // The drag profile for the ragdoll of every enemy of the level.
    void SetRagdollSettings(const RagdollInfo& info);
    void PlaySplatEffect(const Ref<ParticleSystem>& particle);

    // --- Set by the level flow. The entries live in the catalogue, which outlives every level.
    bool ShouldShowChooseWeaponPopup() const { return _shouldShowChooseWeaponPopup; }
    void SetShouldShowChooseWeaponPopup(bool value) { _shouldShowChooseWeaponPopup = value; }
    LevelInfo* CurrentLevelInfo() const { return _currentLevelInfo; }
    void SetCurrentLevelInfo(LevelInfo* value) { _currentLevelInfo = value; }
    LocationInfo* CurrentLocationInfo() const { return _currentLocationInfo; }
    void SetCurrentLocationInfo(LocationInfo* value) { _currentLocationInfo = value; }

    // --- From the template and the set-up.
    Ref<game::Player> Player() const { return _player; }
    Ref<game::CameraController> CameraController() const { return _cameraController; }
    Ref<game::TransformWorldObjectConnector> TransformWorldObjectConnector() const {
        return _transformWorldObjectConnector;
    }
    const std::vector<Ref<CharacterBase>>& Characters() const { return _characters; }
    const std::vector<Ref<Enemy>>& Enemies() const { return _enemies; }
    const std::vector<Ref<TriggerBase>>& Triggers() const { return _triggers; }
    const std::vector<Ref<AttackTriggerBase>>& AttackTriggers() const { return _attackTriggers; }
    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    game::LevelTutorialType LevelTutorialType() const { return _levelTutorialType; }
    Ref<Transform> SpawnObjectsRoot() const { return _spawnObjectRoot; }
    const TimeChangeInfo& KillTimeInfo() const { return _killTimeInfo; }
    int KilledEnemiesCount() const { return _killedEnemiesCount; }
    float DefaultFOV() const { return _defaultFOV; }
    // Whole seconds of real time since StartMatch, rounded to the nearest.
    int PlayTime() const;
    // The player's current progress.
    float Progress() const;

    void VisitFields(FieldVisitor& v) override;

private:
    void PlayerOnOnProgressChanged(float progress);
    void PlayerOnOnWeaponChanged(Ref<WeaponBase> weapon);
    void OnOnKilledCharacter(Ref<CharacterBase> character);
    void SetTriggersEnabled(bool enabled);

    std::string _levelType = LevelTypes::Normal;
    std::string _levelDifficulty = "normal";
    std::string _levelGameMode = "classic";
    game::LevelTutorialType _levelTutorialType = game::LevelTutorialType::None;
    Ref<Transform> _spawnObjectRoot;
    Ref<game::Player> _player;
    Ref<game::CameraController> _cameraController;
    TimeChangeInfo _killTimeInfo;
    Ref<EffectSpawner> _fireEffect;
    Ref<EffectSpawner> _splatEffect;
    Ref<LevelCharactersController> _charactersController;
    Ref<game::TransformWorldObjectConnector> _transformWorldObjectConnector;

    std::vector<Ref<CharacterBase>> _characters;
    std::vector<Ref<Enemy>> _enemies;
    std::vector<Ref<TriggerBase>> _triggers;
    std::vector<Ref<AttackTriggerBase>> _attackTriggers;
    int _killedEnemiesCount = 0;
    std::shared_ptr<SpawnedEffect> _currentFireEffect;
    float _levelStartTime = 0;
    Ref<Transform> _sourceSplatEffectTransform;
    float _defaultFOV = 0;
    bool _shouldShowChooseWeaponPopup = false;
    bool _isFinished = false;
    LevelInfo* _currentLevelInfo = nullptr;
    LocationInfo* _currentLocationInfo = nullptr;
};

}  // namespace game
