#pragma once

#include "framework/Prelude.h"
#include "framework/sound/Sound3dSfxSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace game {

// A pooled shell casing: thrown out with a random force and spin, it clinks once and goes back to its pool.
class CasingScript : public Behaviour {
    ENGINE_TYPE(CasingScript, Behaviour)

public:
    // Called by the gun that placed it.
    void Initialize();

    void VisitFields(FieldVisitor& v) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine PlaySound();
    engine::Routine RemoveCasing();

    float minimumXForce = 0;
    float maximumXForce = 0;
    float minimumYForce = 0;
    float maximumYForce = 0;
    float minimumZForce = 0;
    float maximumZForce = 0;
    float minimumRotation = 0;
    float maximumRotation = 0;
    float despawnTime = 0;
    Ref<engine::Rigidbody> _rigidbody;
    Ref<Sound3dSfxSource> _casingSound;
    float speed = 2500;  // degrees per second
};

}  // namespace game
