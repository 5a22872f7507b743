#pragma once

#include "gameplay/triggers/TriggerBase.h"

namespace game {

// Kills the enemies that walk into it (a pit).
class DeathTrigger : public TriggerBase {
    ENGINE_TYPE(DeathTrigger, TriggerBase)

public:
    void EnemyCharacterTrigger(Enemy& character) override;
};

}  // namespace game
