/*
 * Keeps a fill bar and a level number in step with the current level. Show moves the subscription
 * to the level current at that moment and writes the number; each progress event then goes through
 * Refresh to the bar. Hide drops the subscription and switches the root off.
 */
#include "gameplay/screens/LevelProgressUiComponent.h"

#include <limits>
#include <string>

#include "framework/core/statistics/StatisticsManager.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void LevelProgressUiComponent::Show() {
    // The level followed so far may no longer be the current one. Removing first also keeps a
    // repeated Show from adding the handler twice.
    if (_subscribedLevel) _subscribedLevel->OnPlayerProgressChanged.Remove(this, &LevelProgressUiComponent::LevelOnPlayerProgressChanged);
    _subscribedLevel = LevelsManager::ExistingCurrentLevel();
    if (_subscribedLevel)
        _subscribedLevel->OnPlayerProgressChanged.Add(this, &LevelProgressUiComponent::LevelOnPlayerProgressChanged);
    const int completed = StatisticsManager::Instance().CompletedLevelsCount();
    if (_currentLevelText)
        _currentLevelText->SetText(std::to_string(completed < std::numeric_limits<int>::max() ? completed + 1 : completed));
    if (_root) _root->sceneObject().SetActive(true);
}

void LevelProgressUiComponent::Hide() {
    if (_subscribedLevel) _subscribedLevel->OnPlayerProgressChanged.Remove(this, &LevelProgressUiComponent::LevelOnPlayerProgressChanged);
    _subscribedLevel = nullptr;
    if (_root) _root->sceneObject().SetActive(false);
}

void LevelProgressUiComponent::Refresh(float progress) {
    // The value is passed on as it comes, with no scaling or clamping here.
    if (_progressBar) _progressBar->SetFillAmount(progress);
}

void LevelProgressUiComponent::LevelOnPlayerProgressChanged(float progress) { Refresh(progress); }

void LevelProgressUiComponent::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_progressBar", _progressBar);
    v("_currentLevelText", _currentLevelText);
    v("_root", _root);
}

}  // namespace game
