#pragma once

#include "gameplay/triggers/AttackTriggerBase.h"
#include "platform/routines/Routine.h"

namespace game {

// The attack zone: stops the player, wakes its enemies, keeps the look on the nearest one while the held weapon
// asks for it, and lets the player go on, reloaded, once every enemy is dead.
class AttackTrigger : public AttackTriggerBase {
    ENGINE_TYPE(AttackTrigger, AttackTriggerBase)

public:
    void SetNearestEnemy(const Ref<CharacterBase>& value);
    bool IsActive() const { return _isActive; }

    void PlayerCharacterTrigger(Player& character) override;
    void PreAttackActivate() override;
    void CheckAlive() override;
    void EnemyOnKilled(Ref<CharacterBase> enemy) override;

    void StartMoveEnemies();
    void PlayerOnKilled(Ref<CharacterBase> player);

    void VisitFields(FieldVisitor& v) override;

    bool _isReloadAfterKills = true;

protected:
    void Start() override;
    void Update() override;

private:
    bool _isActive = false;
    bool _isStartEnemies = false;
    Ref<CharacterBase> _currentFocusEnemy;
    engine::RoutineHandle _postKillRoutine;
};

}  // namespace game
