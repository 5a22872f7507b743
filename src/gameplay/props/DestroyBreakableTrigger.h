#pragma once

#include "framework/Prelude.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace game {

// A volume that breaks every breakable prop entering or touching it.
class DestroyBreakableTrigger : public Behaviour {
    ENGINE_TYPE(DestroyBreakableTrigger, Behaviour)

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
