#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/events/Event.h"
#include "platform/puppet/Muscle.h"

namespace engine {

class PuppetBehaviourBase;

// A ragdoll driven by muscles. At every physics step, while alive, each muscle's joint drives its body's rotation
// relative to the connected body to the one its target has relative to the connected muscle's target (to the
// target's world rotation when the joint connects to no muscle), with muscleSpring and muscleDamper times the muscle
// weights; and the pin weight pulls the body to its target's position (a weight of 1 reaches it within the step).
// Dead, the muscles go limp (deadMuscleWeight of their strength, no pins); frozen, the bodies are kinematic and
// nothing is driven. The joints must be built where the bodies stand when the puppet starts (their axes unchanged
// from then on), and the targets are followed from the place they had relative to the bodies then.
class PuppetMaster final : public Behaviour {
    ENGINE_TYPE(PuppetMaster, Behaviour)

public:
    PuppetMaster() = default;

    PuppetState state() const { return state_; }
    void SetState(PuppetState state);
    float pinWeight() const { return pinWeight_; }
    void SetPinWeight(float weight);
    float muscleWeight() const { return muscleWeight_; }
    void SetMuscleWeight(float weight);
    float muscleSpring() const { return muscleSpring_; }
    void SetMuscleSpring(float spring);
    float muscleDamper() const { return muscleDamper_; }
    void SetMuscleDamper(float damper);
    // The root of the animated targets, which a get-up moves to where the body lies (none: the targets stay).
    Transform* targetRoot() const { return targetRoot_.Get(); }
    void SetTargetRoot(Transform* root) { targetRoot_ = root; }

    const std::vector<Muscle>& muscles() const { return muscles_; }
    std::vector<Muscle>& muscles() { return muscles_; }
    // The muscles start from where their bodies and targets stand now (once awake; else when it wakes).
    void SetMuscles(std::vector<Muscle> muscles);
    // The muscle of this joint (-1: none).
    int GetMuscleIndex(const ConfigurableJoint* joint) const;
    // Where the muscle's body is driven to now.
    Vector3 TargetPosition(const Muscle& muscle) const;
    Quaternion TargetRotation(const Muscle& muscle) const;

    // Takes the joint's muscle and every muscle below it out of the puppet (they are no longer driven), cutting joints
    // as the mode says, and raises onMuscleRemoved for each, parent first. With attachTarget each target moves under
    // its muscle's body and follows it from then on, out of reach of its animation. False when no muscle of the puppet
    // has the joint.
    bool RemoveMuscleWithChildren(const ConfigurableJoint* joint, MuscleRemoveMode mode, bool attachTarget);
    // A hit on a muscle's body: the behaviours unpin it by `unpin`, and the force is applied at the position.
    void Hit(int muscleIndex, float unpin, const Vector3& force, const Vector3& position);

    // A muscle taken out by RemoveMuscleWithChildren; one that lost its joint or body (a broken joint), with its
    // children.
    Event<const Muscle&>& onMuscleRemoved() { return onMuscleRemoved_; }
    Event<const Muscle&>& onMuscleDisconnected() { return onMuscleDisconnected_; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AfterFieldsWritten() override;

private:
    friend class PuppetBehaviourBase;
    void AddBehaviour(PuppetBehaviourBase& behaviour);
    void RemoveBehaviour(PuppetBehaviourBase& behaviour);
    void StartMuscles();
    void Prepare(int index);
    void Drive(Muscle& muscle, float dt);
    // The muscle and those below it leave the puppet, raising `event` for each.
    void TakeOut(int index, Event<const Muscle&>& event, MuscleRemoveMode mode, bool attachTarget);
    // Muscles whose joint or body is gone or going (a broken joint) leave it with their children. Checked before each
    // step and after the frame's steps, so the handlers still reach the joint of a muscle it lost.
    void DisconnectBroken();
    void SetKinematic(bool kinematic);

    std::vector<Muscle> muscles_;
    PuppetState state_ = PuppetState::Alive;
    float pinWeight_ = 1;
    float muscleWeight_ = 1;
    float muscleSpring_ = 100;
    float muscleDamper_ = 0;
    float deadMuscleWeight_ = 0.01f;
    Ref<Transform> targetRoot_;
    std::vector<Ref<PuppetBehaviourBase>> behaviours_;
    std::vector<Ref<PuppetBehaviourBase>> stepping_;  // kept, so a step allocates nothing
    std::vector<int> branch_;
    Event<const Muscle&> onMuscleRemoved_;
    Event<const Muscle&> onMuscleDisconnected_;
    bool awake_ = false;
};

}  // namespace engine
