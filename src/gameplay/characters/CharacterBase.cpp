#include "gameplay/characters/CharacterBase.h"

#include "gameplay/levels/LevelBase.h"
#include "gameplay/levels/LevelsManager.h"

namespace game {

void CharacterBase::SetIsCharacterVisibleByCamera(bool value) {
    if (_isCharacterVisibleByCamera == value) return;
    _isCharacterVisibleByCamera = value;
    CameraVisibilityChanged(value);
}

Ref<LevelBase> CharacterBase::Level() {
    if (!_level) _level = LevelsManager::Instance()->CurrentLevel();
    return _level;
}

void CharacterBase::Initialize() {
    if (!_isCharacterVisibleByCamera) SetIsCharacterVisibleByCamera(true);
    if (_subscribedLevel) return;
    if (Ref<LevelBase> level = Level()) {
        level->OnLevelFinished.Add(this, &CharacterBase::OnLevelFinished);
        _subscribedLevel = level;
    }
}

void CharacterBase::Dispose() {
    if (_subscribedLevel) _subscribedLevel->OnLevelFinished.Remove(this, &CharacterBase::OnLevelFinished);
    _subscribedLevel = nullptr;
}

void CharacterBase::OnLevelFinished(bool) {}

void CharacterBase::CameraVisibilityChanged(bool) {}

void CharacterBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_characterMovementBase", _characterMovementBase);
    v("_rootTransform", _rootTransform);
    v("_team", _team);
    v("_targetLookPoint", _targetLookPoint);
}

}  // namespace game
