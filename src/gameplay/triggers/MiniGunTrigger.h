#pragma once

#include <optional>
#include <string>

#include "gameplay/triggers/AttackTriggerBase.h"
#include "gameplay/weapons/WeaponInfo.h"

namespace game {

class BulletBase;

// The rampage zone: a named weapon until its enemies are dead, then the old weapon back or the level won.
class MiniGunTrigger : public AttackTriggerBase {
    ENGINE_TYPE(MiniGunTrigger, AttackTriggerBase)

public:
    void PlayerCharacterTrigger(Player& character) override;
    void CheckAlive() override;
    void StartAttack() override;
    void EnemyOnKilled(Ref<CharacterBase> enemy) override;
    void PlayerOnKilled(Ref<CharacterBase> player);

    bool IsActive() const { return _isActive; }

    void VisitFields(FieldVisitor& v) override;

    Ref<BulletBase> _bulletTemplate;
    bool _isContinueLevel = false;
    std::string _weapon;
    std::string _rampageSound;

protected:
    // Sets the rampage weapon, with the zone's projectile when one is authored.
    void SetRampageWeapon();
    // The zone's timed steps run only while the player lives and the level is still being played.
    bool IsPlayable() const;
    // The enemies are dead: the old weapon back and the road again, or the level won.
    void EndRampage();

    std::optional<WeaponInfo> _prevPlayerWeaponInfo;
    bool _isActive = false;
    int _killCount = 0;
};

}  // namespace game
