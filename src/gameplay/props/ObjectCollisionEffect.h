#pragma once

#include "framework/Prelude.h"
#include "gameplay/props/CollisionEffectSettings.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Gives a physical prop a contact effect and sound per kind of surface it hits.
class ObjectCollisionEffect : public Behaviour {
    ENGINE_TYPE(ObjectCollisionEffect, Behaviour)

public:
    void VisitFields(FieldVisitor& v) override;

    Ref<engine::Rigidbody> _rigidbody;
    Ref<CollisionEffectSettings> _effectSettings;
    // 0 or below: no speed test.
    float _minVelocityForSpawnEffect = -1;
    // Real seconds after creation during which contacts stay quiet (a prop settling at spawn).
    float _timeFromAwakeToPlayCollisionEffects = 2;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    double _awakeTime = 0;
};

}  // namespace game
