#pragma once

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/startup/GameSettings.h"
#include "framework/ui/screens/PopupBase.h"

namespace game {

class CharacterColorSettings;

// Runs the start-up when the scene starts: time scale 1, the managers that must exist before the first level, the
// loading popup over a throw-away loading level, the first level, and the popup's hiding shortly after. Maps the
// application's pause to the time scale. Carried by the scene object named "GameManager", so the singleton lookup
// finds it and no second manager runs the start-up again.
class GameManager : public SingletonComponent<GameManager> {
    ENGINE_TYPE(GameManager, SingletonComponent<GameManager>)

public:
    Ref<game::GameSettings> GameSettings() const { return _gameSettings; }
    Ref<game::CharacterColorSettings> CharacterColorSettings() const;

    void VisitFields(FieldVisitor& v) override;

    Ref<game::GameSettings> _gameSettings;
    Ref<game::CharacterColorSettings> _characterColorSettings;
    // Real seconds between the first level's creation and the hiding of the loading popup.
    float _timeToHideLoading = 0.2f;
    Ref<SceneObject> _loadingLevelTemplate;

protected:
    void Start() override;
    // 0 on pause, 1 on resume whatever the scale was before (the shop's 0, a slow motion).
    void OnApplicationPause(bool paused) override;

private:
    void OnLoadingShown();
    void OnFirstLevelCreated();
    static void HideLoading(const Ref<LoadingScreen>& loadingScreen);

    Ref<SceneObject> _loadingLevel;
    Ref<LoadingScreen> _loadingScreen;
    bool _firstLevelCreated = false;
};

}  // namespace game
