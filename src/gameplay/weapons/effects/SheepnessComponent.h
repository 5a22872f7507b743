#pragma once

#include "gameplay/weapons/WeaponIteractComponent.h"
#include "gameplay/weapons/effects/SheepController.h"

namespace game {

// Sheep: the character slows while exposed; at completion a sheep takes its place and it dies quietly.
class SheepnessComponent : public WeaponIteractComponent {
    ENGINE_TYPE(SheepnessComponent, WeaponIteractComponent)

public:
    void Damage(float time) override;
    void VisitFields(FieldVisitor& v) override;

    Ref<SheepController> _sheepTemplate;

protected:
    void DamageFinished() override;
};

}  // namespace game
