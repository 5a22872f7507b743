#pragma once

#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/commonlevels/CommonLevelTypes.h"

namespace game {

// The root of a level template of the common-level framework. The level itself decides when it is won or lost and
// calls FinishLevel; the manager creates, starts and disposes it.
class CommonLevel : public Behaviour {
    ENGINE_TYPE(CommonLevel, Behaviour)

public:
    Event<CommonLevelState> OnLevelStateChanged;
    Event<> OnLevelDisposed;
    Event<CommonLevelFinishInfo> OnLevelFinished;

    virtual float Progress() const { return _defaultProgress; }
    virtual Ref<Transform> SpawnObjectsRoot() const { return _spawnObjectsRoot; }
    virtual bool IsLevelFinished() const { return _currentState == CommonLevelState::Finished; }
    // The camera rig's transform; none without a rig.
    virtual Ref<Transform> PlayableGameCenterPoint() const;
    virtual CommonLevelFinishInfo DefaultFinishInfo() const { return {}; }

    virtual void Initialize();
    virtual void Dispose();
    virtual void StartLevel();
    // The first call only: a finished level stays as it finished.
    virtual void FinishLevel(bool isWin);

    // The connector of the given type key that the level holds, as TConnector; none when the level has none of
    // that type (this class holds none).
    template <class TConnector>
    Ref<TConnector> GetWorldObjectConnector(const std::string& type) {
        return FindWorldObjectConnector(type).template As<TConnector>();
    }

    Ref<game::CameraController> CameraController() const { return _cameraController; }
    const std::string& LevelType() const { return _levelType; }
    const std::string& LevelDifficulty() const { return _levelDifficulty; }
    const std::string& LevelGameMode() const { return _levelGameMode; }
    const std::string& TutorialType() const { return _tutorialType; }
    CommonLevelFinishInfo& FinishInfo();
    CommonLevelState CurrentState() const { return _currentState; }
    bool IsTutorial();

    float PlayTime = 0;
    bool IsBossLevel = false;
    bool IsNormalLevel = false;
    bool IsBonusLevel = false;

    void VisitFields(FieldVisitor& v) override;

    std::string _levelType = "Normal";
    std::string _levelDifficulty = "normal";
    std::string _levelGameMode = "classic";
    std::string _tutorialType = LevelTutorialTypes::None;
    Ref<game::CameraController> _cameraController;
    Ref<Transform> _spawnObjectsRoot;
    float _defaultProgress = 0;

protected:
    void Update() override;
    // Raises OnLevelStateChanged when the state changes.
    void SetCurrentState(CommonLevelState state);
    // What GetWorldObjectConnector answers from.
    virtual Ref<Behaviour> FindWorldObjectConnector(const std::string&) { return nullptr; }

private:
    std::optional<CommonLevelFinishInfo> _finishInfo;
    CommonLevelState _currentState = CommonLevelState::None;
    std::optional<bool> _isTutorial;
};

}  // namespace game
