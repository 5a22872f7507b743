#pragma once

#include "framework/Prelude.h"
#include "gameplay/characters/health/ArmorDamageInfo.h"
#include "gameplay/props/BreakableObject.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// A shield worn by an enemy: takes a number of hits, then comes off (or breaks when it is breakable).
class ArmorComponent : public Behaviour {
    ENGINE_TYPE(ArmorComponent, Behaviour)

public:
    Event<> OnArmorDestroy;

    void Damage(const ArmorDamageInfo& info);

    int CurrentHealth() const { return _currentHealth; }
    Ref<engine::Rigidbody> ArmorRigidbody() const { return _armorRigidbody; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Ref<BreakableObjects::BreakableObject> _breakable;
    Ref<engine::Rigidbody> _armorRigidbody;
    int _startHealth = 1;
    bool _useForceArmor = true;
    int _currentHealth = 0;
};

}  // namespace game
