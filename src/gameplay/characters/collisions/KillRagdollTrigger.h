#pragma once

#include "framework/Prelude.h"
#include "platform/physics/Collider.h"

namespace game {

// A volume that kills the living character whose ragdoll part falls into it (under the floor, off the map).
class KillRagdollTrigger : public Behaviour {
    ENGINE_TYPE(KillRagdollTrigger, Behaviour)

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
