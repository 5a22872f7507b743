/*
 * Passes the player's entry on to the linked zone's PreAttackActivate. AttackTrigger wakes its
 * enemies there, while a zone that keeps the empty base version does nothing.
 */
#include "gameplay/triggers/PreAttackTrigger.h"

namespace game {

void PreAttackTrigger::PlayerCharacterTrigger(Player& character) {
    TriggerBase::PlayerCharacterTrigger(character);
    if (AttackTriggerBase* zone = _attackTrigger.Get())
        zone->PreAttackActivate();
    else
        Debug::LogError("PreAttackTrigger '" + sceneObject().name() + "': _attackTrigger is missing; no zone woken");
}

void PreAttackTrigger::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_attackTrigger", _attackTrigger);
}

}  // namespace game
