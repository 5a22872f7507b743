#pragma once

#include "framework/Prelude.h"
#include "gameplay/weapons/WeaponBase.h"
#include "platform/slicing/SliceKnife.h"

namespace game {

// A weapon's blade: the pieces it cuts fly away from the weapon's owner.
class KnifeSlicer : public engine::SliceKnife {
    ENGINE_TYPE(KnifeSlicer, engine::SliceKnife)

public:
    bool UseForce() const override { return _useForce; }
    Vector3 AdditionalDirectionForce() const override { return _additionalDirectionForce; }
    float Force() const override { return _force; }
    Ref<Transform> CharacterTransform() const override;

    void VisitFields(FieldVisitor& v) override;

private:
    bool _useForce = false;
    Vector3 _additionalDirectionForce;
    float _force = 0;
    Ref<WeaponBase> _weapon;
};

}  // namespace game
