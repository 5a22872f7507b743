/*
 * A hit on the prop becomes a kill request to its health, whatever damage amount the hit carries.
 */
#include "gameplay/characters/health/DamagedHealth.h"

namespace game {

void DamagedHealth::Damage(const DamageInfo& info) {
    if (_healthComponent) _healthComponent->ForceKill(info.Force, transform().position(), info.DamageType, true);
}

void DamagedHealth::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("_healthComponent", _healthComponent);
}

}  // namespace game
