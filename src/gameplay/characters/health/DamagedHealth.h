#pragma once

#include "gameplay/characters/health/HealthComponent.h"
#include "gameplay/characters/health/IDamaged.h"

namespace game {

// Lets explosions and projectiles harm a prop that carries a health.
class DamagedHealth : public Behaviour, public IDamaged {
    ENGINE_TYPE(DamagedHealth, Behaviour)

public:
    void Damage(const DamageInfo& info) override;
    void Kill() override {}

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<HealthComponent> _healthComponent;
};

}  // namespace game
