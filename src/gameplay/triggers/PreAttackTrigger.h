#pragma once

#include "gameplay/triggers/AttackTriggerBase.h"

namespace game {

// Wakes a zone's enemies before the player reaches the zone.
class PreAttackTrigger : public TriggerBase {
    ENGINE_TYPE(PreAttackTrigger, TriggerBase)

public:
    void PlayerCharacterTrigger(Player& character) override;

    void VisitFields(FieldVisitor& v) override;

    Ref<AttackTriggerBase> _attackTrigger;
};

}  // namespace game
