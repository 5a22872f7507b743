#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/CharacterTeam.h"
#include "platform/physics/Collider.h"

namespace game {

class CharacterBase;
class Enemy;
class Player;

// A volume on the "Trigger" layer that reacts when a living character walks into it. The character's own trigger
// handling makes the calls: any character, then the player's or an enemy's. The level keeps the volume off until
// its match starts.
class TriggerBase : public Behaviour {
    ENGINE_TYPE(TriggerBase, Behaviour)

public:
    Ref<engine::Collider> TriggerCollider() const { return _triggerCollider; }

    virtual void AnyCharacterTrigger(CharacterBase& character);
    virtual void PlayerCharacterTrigger(Player& character);
    virtual void EnemyCharacterTrigger(Enemy& character);
    // After an entry of a team listed in _disableAfterTriggerTeams the volume is switched off.
    virtual void Collision(CharacterTeam team);

    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Collider> _triggerCollider;
    CharacterTeam _disableAfterTriggerTeams = CharacterTeam::None;

protected:
    // A trigger without its volume never fires: the template's error.
    void AfterFieldsWritten() override;
};

}  // namespace game
