#pragma once

#include "framework/haptics/ImpactFeedback.h"
#include "gameplay/triggers/TriggerBase.h"

namespace game {

// The end of the road: the player's entry wins the level.
class FinishTrigger : public TriggerBase {
    ENGINE_TYPE(FinishTrigger, TriggerBase)

public:
    void PlayerCharacterTrigger(Player& character) override;

    void VisitFields(FieldVisitor& v) override;

    ImpactFeedback _feedback = ImpactFeedback::Light;
};

}  // namespace game
