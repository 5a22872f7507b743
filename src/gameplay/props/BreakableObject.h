#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/time/MulticallInfo.h"
#include "framework/haptics/ImpactFeedback.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace game::BreakableObjects {

// A prop that swaps its whole model (child "object") for a pre-broken copy whose fragments scatter, lose their
// colliders and are removed after a while.
class BreakableObject : public Behaviour {
    ENGINE_TYPE(BreakableObject, Behaviour)

public:
    static constexpr float AdaptiveScaleCorrectionFactor = 0.95f;

    Event<> OnBeforeBreak;
    Event<> OnBreak;

    void TriggerBreak();
    // Breaks, then pushes every fragment along the direction with a force spread by percentRandom percent.
    void TriggerBreak(const Vector3& directionForce, float force, float percentRandom);

    const std::vector<Ref<engine::Rigidbody>>& FragmentsRigidbodies() const { return fragmentsRigidbodies; }
    bool IsTriggered() const { return isTriggered; }
    bool IsBroken() const { return broken; }
    // Contacts count (the arming waits are over).
    bool CanCollision() const { return canCollision; }
    Ref<SceneObject> Fragmentd() const { return fragmentd; }

    void VisitFields(FieldVisitor& v) override;

    // The template of the pre-broken version: its direct child "fragments" holds one child per fragment.
    Ref<Transform> fragments;
    float waitForRemoveCollider = 1;
    float waitForRemoveRigid = 10;
    float waitForDestroy = 2;
    float explosiveForce = 350;
    // Contact speed (m/s) above which the prop breaks.
    float durability = 5;
    Ref<ParticleSystem> breakParticles;
    bool adaptiveScale = false;
    MulticallInfo breakMulticallInfo;
    std::vector<std::string> breakSounds;
    ImpactFeedback breakImpact = ImpactFeedback::None;
    int ignoredCollisionLayers = 0;
    int ignoredTriggerLayers = 0;
    float ignoreCollisionStartDelay = -1;
    int ignoreCollisionStartFrames = -1;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Arm();
    engine::Routine Break();
    engine::Routine RemoveColliders();
    engine::Routine FreezeFragments();
    engine::Routine ReturnFragments();
    Vector3 RandomVector(float min, float max);

    bool isTriggered = false;
    Ref<SceneObject> fragmentd;
    bool broken = false;
    bool canCollision = false;
    Ref<Transform> frags;
    Ref<engine::Collider> breakableCollider;
    std::vector<Ref<engine::Rigidbody>> fragmentsRigidbodies;
};

}  // namespace game::BreakableObjects
