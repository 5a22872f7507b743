#pragma once

#include <vector>

#include "gameplay/triggers/TriggerBase.h"
#include "gameplay/triggers/TutorialType.h"

namespace game {

class CommonInputReader;

// A zone with enemies: it remembers the player that entered, sets the look the zone wants and may show its
// tutorial once. The kinds decide what the entry and the kills do.
class AttackTriggerBase : public TriggerBase {
    ENGINE_TYPE(AttackTriggerBase, TriggerBase)

public:
    const std::vector<Ref<CharacterBase>>& Enemies() const { return _enemies; }
    int EnemyAliveCount() const { return _enemyAliveCount; }

    // The held weapon's row asks the look to follow the nearest enemy.
    bool IsFocusTarget() const;
    // The living, not burning enemy nearest to the player (the first of equals); none when no enemy qualifies.
    Ref<CharacterBase> NearestEnemy() const;

    void PlayerCharacterTrigger(Player& character) override;
    virtual void PreAttackActivate() {}
    // Counts the living enemies; with none left the player's look goes back to the road.
    virtual void CheckAlive();
    virtual void EnemyOnKilled(Ref<CharacterBase> enemy) { (void)enemy; }
    virtual void StartAttack() {}
    virtual void TryActivateTutorial();
    virtual void CloseCurrentTutorial();

    void InputReaderOnPointerDownEvent(Vector2 position);

    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<CharacterBase>> _enemies;
    float _afterKillsDelay = 0;  // real seconds
    bool _isVerticalLook = false;
    bool _isTutor = false;
    TutorialType _tutorialType = TutorialType::None;
    Ref<CommonInputReader> _inputReader;

protected:
    int CountAlive() const;

    bool _isTutorActivated = false;
    Ref<Player> _player;
    int _enemyAliveCount = 0;
    bool _prevIsVerticalLook = false;
    uint64_t _tutorialToken = 0;
};

}  // namespace game
