#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/CharacterMovementBase.h"
#include "gameplay/characters/CharacterTeam.h"

namespace game {

class LevelBase;

// Every fighter of a level. The level finds the characters under its root, initializes them, starts their match
// and disposes them; a character reports its death through OnKilled.
class CharacterBase : public Behaviour {
    ENGINE_TYPE(CharacterBase, Behaviour)

public:
    // Raised once per death, after the character has disposed itself.
    Event<Ref<CharacterBase>> OnKilled;

    Ref<Transform> MainTransform() const { return _rootTransform; }
    CharacterTeam Team() const { return _team; }
    Ref<Transform> TargetLookPoint() const { return _targetLookPoint; }

    // Set by the attack zone that starts the character; such a character is left out of the visibility pass.
    bool IsAttacked = false;

    bool IsCharacterVisibleByCamera() const { return _isCharacterVisibleByCamera; }
    // Only a change reaches CameraVisibilityChanged.
    void SetIsCharacterVisibleByCamera(bool value);

    // Filled on first read from the level flow's current level.
    Ref<LevelBase> Level();
    // Health comes with the characters' own code; until then nobody dies of it.
    bool IsAlive() const { return true; }

    virtual void Initialize();
    virtual void Dispose();
    virtual void StartMatch() {}
    virtual void OnLevelFinished(bool isWin);
    virtual void CameraVisibilityChanged(bool isCharacterVisibleByCamera);

    void VisitFields(FieldVisitor& v) override;

protected:
    Ref<CharacterMovementBase> _characterMovementBase;
    Ref<Transform> _rootTransform;
    CharacterTeam _team = CharacterTeam::None;
    Ref<Transform> _targetLookPoint;

private:
    bool _isCharacterVisibleByCamera = false;
    Ref<LevelBase> _level;
    // The level whose OnLevelFinished this character listens to, so Dispose leaves the right one.
    Ref<LevelBase> _subscribedLevel;
};

}  // namespace game
