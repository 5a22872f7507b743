/*
 * Turns an entry into a team and switches the volume off if that team is in the configured mask.
 * SelectionWeaponTrigger calls the base handler first, so its volume is already off while it
 * equips the weapon.
 */
#include "gameplay/triggers/TriggerBase.h"

#include "platform/core/FieldErrors.h"

namespace game {

void TriggerBase::AnyCharacterTrigger(CharacterBase&) {
    Collision(CharacterTeam::None);
}

void TriggerBase::PlayerCharacterTrigger(Player&) {
    Collision(CharacterTeam::Player);
}

void TriggerBase::EnemyCharacterTrigger(Enemy&) {
    Collision(CharacterTeam::Enemy);
}

void TriggerBase::Collision(CharacterTeam team) {
    // AnyCharacterTrigger passes None and stops here, so that call leaves the volume on whatever
    // the mask holds.
    if (team == CharacterTeam::None || !HasTeam(_disableAfterTriggerTeams, team)) return;
    if (engine::Collider* volume = _triggerCollider.Get()) volume->SetEnabled(false);
}

void TriggerBase::AfterFieldsWritten() {
    Behaviour::AfterFieldsWritten();
    if (!_triggerCollider) engine::FieldErrors::Report(*this, "_triggerCollider", "the trigger has no volume");
}

void TriggerBase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_triggerCollider", _triggerCollider);
    v("_disableAfterTriggerTeams", _disableAfterTriggerTeams);
}

}  // namespace game
