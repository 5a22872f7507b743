#pragma once

#include <vector>

#include "gameplay/weapons/WeaponIteractComponent.h"

namespace game {

// Ice: the character slows and freezes while exposed, the ice on its body grows, and the body shatters at the kill.
class FreezerComponent : public WeaponIteractComponent {
    ENGINE_TYPE(FreezerComponent, WeaponIteractComponent)

public:
    void Damage(float time) override;
    void VisitFields(FieldVisitor& v) override;

    std::vector<Ref<Transform>> _bodyIces;

protected:
    void Start() override;
    void Kill() override;

private:
    bool _isIceEnabled = false;
};

}  // namespace game
