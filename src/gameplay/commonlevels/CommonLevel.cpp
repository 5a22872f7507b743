/*
 * Keeps a level's state, play time and result, and announces changes through events. Initialize,
 * StartLevel, FinishLevel and Dispose each move the state on, and play time grows only while the
 * level is started.
 */
#include "gameplay/commonlevels/CommonLevel.h"

#include "gameplay/levels/LevelTypes.h"

namespace game {

Ref<Transform> CommonLevel::PlayableGameCenterPoint() const {
    return _cameraController ? Ref<Transform>(&_cameraController->transform()) : nullptr;
}

void CommonLevel::Initialize() {
    IsBossLevel = _levelType == LevelTypes::Boss;
    IsNormalLevel = _levelType == LevelTypes::Normal;
    IsBonusLevel = _levelType == LevelTypes::Bonus;
    // Listeners run before the camera rig is initialized.
    SetCurrentState(CommonLevelState::Initialized);
    if (_cameraController) _cameraController->Initialize();
}

void CommonLevel::Dispose() {
    SetCurrentState(CommonLevelState::Disposed);
    OnLevelDisposed.Invoke();
    if (_cameraController) _cameraController->Dispose();
}

void CommonLevel::StartLevel() {
    SetCurrentState(CommonLevelState::Started);
}

void CommonLevel::Update() {
    if (_currentState == CommonLevelState::Started) PlayTime += Time::deltaTime();
}

void CommonLevel::FinishLevel(bool isWin) {
    if (_currentState == CommonLevelState::Finished) return;
    // The result and the progress are written before the event, because listeners read both; the
    // state turns to Finished only after they have run.
    FinishInfo().IsWin = isWin;
    _defaultProgress = isWin ? 1.0f : 0.0f;
    OnLevelFinished.Invoke(FinishInfo());
    SetCurrentState(CommonLevelState::Finished);
}

CommonLevelFinishInfo& CommonLevel::FinishInfo() {
    // Built on first use, so a derived class's DefaultFinishInfo supplies the finish type.
    if (!_finishInfo) _finishInfo = DefaultFinishInfo();
    return *_finishInfo;
}

bool CommonLevel::IsTutorial() {
    // Decided on the first call and kept; a later change of _tutorialType has no effect.
    if (!_isTutorial) _isTutorial = _tutorialType != LevelTutorialTypes::None;
    return *_isTutorial;
}

void CommonLevel::SetCurrentState(CommonLevelState state) {
    if (_currentState == state) return;
    _currentState = state;
    OnLevelStateChanged.Invoke(state);
}

void CommonLevel::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_levelType", _levelType);
    v("_levelDifficulty", _levelDifficulty);
    v("_levelGameMode", _levelGameMode);
    v("_tutorialType", _tutorialType);
    v("_cameraController", _cameraController);
    v("_spawnObjectsRoot", _spawnObjectsRoot);
    v("_defaultProgress", _defaultProgress);
}

}  // namespace game
