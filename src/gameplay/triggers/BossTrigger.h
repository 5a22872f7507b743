#pragma once

#include "gameplay/triggers/MiniGunTrigger.h"

namespace game {

// The rampage zone with a boss entrance: the weapon is put away, the view turns to the boss (the first listed
// enemy), then the rampage weapon comes and the view is free again.
class BossTrigger : public MiniGunTrigger {
    ENGINE_TYPE(BossTrigger, MiniGunTrigger)

public:
    void PlayerCharacterTrigger(Player& character) override;
    void CheckAlive() override;
    void StartAttack() override;
    void AppearBoss();

    void VisitFields(FieldVisitor& v) override;

    float _focusOnBossDelay = 1.5f;
    float _showWeaponDelay = 2;
};

}  // namespace game
