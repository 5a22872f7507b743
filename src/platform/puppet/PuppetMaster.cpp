/*
 * Drives a ragdoll towards its animated targets through joint drives and velocity changes.
 * StartMuscles records how bodies and targets stand to each other, once awake, and the driving
 * relies on those offsets. FixedUpdate then first drops muscles with lost joints or bodies, resets
 * the step's factors, lets the behaviours scale them, and finally drives each muscle still in the
 * puppet. Muscles taken out stay in the list with inPuppet false, so the indexes held by parents,
 * broadcasters and behaviours keep their meaning.
 */
#include "platform/puppet/PuppetMaster.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/puppet/PuppetBehaviourBase.h"

namespace engine {

namespace {

std::string UnitWeight(float v) {
    // NaN fails both comparisons and is refused like 1.5, while 0 and 1 themselves pass.
    return v >= 0 && v <= 1 ? std::string() : fmt::format("{} is not a weight from 0 to 1", v);
}

}  // namespace

void PuppetMaster::SetState(PuppetState state) {
    if (state == state_) return;
    // The bodies are touched just on the way into or out of Frozen; between Alive and Dead the
    // change shows in what Drive computes.
    if (state_ == PuppetState::Frozen) SetKinematic(false);
    state_ = state;
    if (state_ == PuppetState::Frozen) SetKinematic(true);
}

void PuppetMaster::SetPinWeight(float weight) {
    if (AcceptsField(*this, "pinWeight", weight, UnitWeight)) pinWeight_ = weight;
}

void PuppetMaster::SetMuscleWeight(float weight) {
    if (AcceptsField(*this, "muscleWeight", weight, FieldRules::FiniteZeroOrMore)) muscleWeight_ = weight;
}

int PuppetMaster::GetMuscleIndex(const ConfigurableJoint* joint) const {
    // Without this check a null joint would match a muscle whose own joint reference is empty.
    if (!joint) return -1;
    for (size_t i = 0; i < muscles_.size(); ++i)
        if (muscles_[i].joint.Get() == joint) return static_cast<int>(i);
    return -1;
}

Vector3 PuppetMaster::TargetPosition(const Muscle& muscle) const {
    const Transform& target = *muscle.target;
    // The offset is held in the target's space, so it turns with the target: an offset of 1 along
    // z points along world x when the target is turned 90 degrees about y.
    return target.position() + target.rotation() * muscle.targetPositionOffset;
}

Quaternion PuppetMaster::TargetRotation(const Muscle& muscle) const {
    return muscle.target->rotation() * muscle.targetRotationOffset;
}

void PuppetMaster::SetMuscleSpring(float spring) {
    if (AcceptsField(*this, "muscleSpring", spring, FieldRules::FiniteZeroOrMore)) muscleSpring_ = spring;
}

void PuppetMaster::SetMuscleDamper(float damper) {
    if (AcceptsField(*this, "muscleDamper", damper, FieldRules::FiniteZeroOrMore)) muscleDamper_ = damper;
}

void PuppetMaster::SetMuscles(std::vector<Muscle> muscles) {
    muscles_ = std::move(muscles);
    // Before Awake the list is just stored, and Awake starts it.
    if (awake_) StartMuscles();
}

void PuppetMaster::Awake() {
    awake_ = true;
    StartMuscles();
}

void PuppetMaster::StartMuscles() {
    // All muscles are prepared before parents are looked up, because a muscle may connect to one
    // later in the list, whose rigidbody would not be set yet.
    for (size_t i = 0; i < muscles_.size(); ++i) Prepare(static_cast<int>(i));
    for (Muscle& muscle : muscles_) {
        if (!muscle.inPuppet) continue;
        const Rigidbody* connected = muscle.joint->connectedBody();
        for (size_t j = 0; j < muscles_.size() && connected; ++j)
            if (muscles_[j].inPuppet && muscles_[j].rigidbody.Get() == connected) muscle.parent = static_cast<int>(j);
    }
    // A puppet whose state was already Frozen at this point has not had these bodies made
    // kinematic by SetState.
    if (state_ == PuppetState::Frozen) SetKinematic(true);
}

// A muscle needs its joint, the joint's body and a target; without one it is left out, as content can't be driven.
void PuppetMaster::Prepare(int index) {
    Muscle& muscle = muscles_[index];
    std::string field = fmt::format("muscles[{}]", index);
    KeepFieldValid(*this, field + ".pinWeight", muscle.pinWeight, 1.0f, UnitWeight);
    KeepFieldValid(*this, field + ".muscleWeight", muscle.muscleWeight, 1.0f, FieldRules::FiniteZeroOrMore);
    // Reset before the checks, so an early return leaves the muscle out even if it was handed over
    // with old run-time values.
    muscle.inPuppet = false;
    muscle.parent = -1;
    if (!muscle.joint) {
        Debug::LogError(fmt::format("PuppetMaster '{}': muscle {} has no joint; it is left out", name(), index));
        return;
    }
    Rigidbody* body = muscle.joint->GetComponent<Rigidbody>();
    if (!body) {
        Debug::LogError(fmt::format("PuppetMaster '{}': muscle {} ('{}') has no rigidbody; it is left out", name(),
                                    index, muscle.joint->sceneObject().name()));
        return;
    }
    if (!muscle.target) {
        Debug::LogError(fmt::format("PuppetMaster '{}': muscle {} ('{}') has no target; it is left out", name(), index,
                                    muscle.joint->sceneObject().name()));
        return;
    }
    muscle.rigidbody = body;
    muscle.inPuppet = true;
    const Transform& own = body->transform();
    const Transform& target = *muscle.target;
    // Multiplying by the inverse rotation turns the world-space difference into the target's
    // space, the form TargetPosition expects.
    muscle.targetPositionOffset = Quaternion::Inverse(target.rotation()) * (own.position() - target.position());
    muscle.targetRotationOffset = Quaternion::Inverse(target.rotation()) * own.rotation();
    const Rigidbody* connected = muscle.joint->connectedBody();
    Quaternion connectedRotation = connected ? connected->transform().rotation() : Quaternion::identity();
    muscle.startRelativeRotation = Quaternion::Inverse(connectedRotation) * own.rotation();
    muscle.jointFrame = Joint::FrameRotation(muscle.joint->axis(), muscle.joint->secondaryAxis());
}

void PuppetMaster::FixedUpdate() {
    if (state_ == PuppetState::Frozen) return;
    // Must precede the driving, since Drive dereferences the joint and the rigidbody unchecked.
    DisconnectBroken();
    float dt = Time::fixedDeltaTime();
    // Drive divides by dt, so a step of zero length is skipped; written this way the test also
    // stops NaN.
    if (!(dt > 0)) return;
    // Factors start from 1 at each step, so behaviours can multiply theirs in and nothing carries
    // over from the step before.
    for (Muscle& muscle : muscles_) muscle.pinFactor = muscle.muscleFactor = 1;
    // A behaviour may switch itself or another off while it steps.
    stepping_.assign(behaviours_.begin(), behaviours_.end());
    // Each one is checked at its turn, as a behaviour that stepped earlier may have disabled or
    // destroyed it.
    for (const Ref<PuppetBehaviourBase>& behaviour : stepping_)
        if (PuppetBehaviourBase* b = behaviour.Get(); b && b->isActiveAndEnabled()) b->PuppetStep(*this, dt);
    for (Muscle& muscle : muscles_)
        if (muscle.inPuppet) Drive(muscle, dt);
}

void PuppetMaster::Drive(Muscle& muscle, float dt) {
    ConfigurableJoint& joint = *muscle.joint;
    Rigidbody& body = *muscle.rigidbody;
    // With a spring of 100, weights of 1 and 0.5 and a factor of 0.3, the joint gets a spring of
    // 15; dead, at a deadMuscleWeight of 0.01, it gets 0.15.
    float strength = muscleWeight_ * muscle.muscleWeight * muscle.muscleFactor;
    if (state_ == PuppetState::Dead) strength *= deadMuscleWeight_;
    JointDrive drive;
    drive.positionSpring = muscleSpring_ * strength;
    drive.positionDamper = muscleDamper_ * strength;
    joint.SetAngularXDrive(drive);
    joint.SetAngularYZDrive(drive);

    // The rotation the body should have relative to the connected body, turned into the joint's frame.
    Quaternion connected = Quaternion::identity();
    // The parent's target rotation is used, not its body's, so a parent lagging behind its
    // animation does not distort the pose asked of this joint. A connected body outside the puppet
    // has no target, so its actual rotation serves, and with no body the world does.
    if (muscle.parent >= 0)
        connected = TargetRotation(muscles_[muscle.parent]);
    else if (const Rigidbody* other = joint.connectedBody())
        connected = other->transform().rotation();
    Quaternion relative = Quaternion::Inverse(connected) * TargetRotation(muscle);
    // In the starting pose relative equals startRelativeRotation, so the product collapses to
    // identity and the joint is asked for no turn. Any other pose comes out as the turn away from
    // the start, expressed in the joint's frame.
    joint.SetTargetRotation(Quaternion::Inverse(muscle.jointFrame) * Quaternion::Inverse(muscle.startRelativeRotation) *
                            relative * muscle.jointFrame);

    // Placed after the joint drive, so a dead puppet still gets its weak springs but no pin.
    if (state_ != PuppetState::Alive) return;
    float pin = std::clamp(pinWeight_ * muscle.pinWeight * muscle.pinFactor, 0.0f, 1.0f);
    if (pin <= 0) return;
    // This is the velocity that covers the gap in one step, less what the body already has. A gap
    // of 0.1 with dt 0.02 needs 5; moving at 2 towards it, the body gets 3 more at a pin of 1 and
    // 1.5 at 0.5. VelocityChange makes that independent of mass.
    Vector3 toTarget = (TargetPosition(muscle) - body.transform().position()) / dt - body.velocity();
    body.AddForce(toTarget * pin, ForceMode::VelocityChange);
}

bool PuppetMaster::RemoveMuscleWithChildren(const ConfigurableJoint* joint, MuscleRemoveMode mode, bool attachTarget) {
    int index = GetMuscleIndex(joint);
    // A muscle already taken out is refused, so its removal is not raised a second time.
    if (index < 0 || !muscles_[index].inPuppet) return false;
    TakeOut(index, onMuscleRemoved_, mode, attachTarget);
    return true;
}

void PuppetMaster::TakeOut(int index, Event<const Muscle&>& event, MuscleRemoveMode mode, bool attachTarget) {
    branch_.assign(1, index);
    // The list grows while it is walked, which collects children, then their children, always
    // behind their parent. It is walked by index because push_back may move the storage.
    for (size_t k = 0; k < branch_.size(); ++k)
        for (size_t j = 0; j < muscles_.size(); ++j)
            if (muscles_[j].inPuppet && muscles_[j].parent == branch_[k]) branch_.push_back(static_cast<int>(j));
    for (int i : branch_) {
        Muscle& muscle = muscles_[i];
        // The whole branch is marked as out before the first event is raised, so a handler finds
        // the puppet in its final shape.
        muscle.inPuppet = false;
        if (ConfigurableJoint* own = muscle.joint.Get()) {
            // Needed for joints that stay in place, which would otherwise keep the last spring and
            // damper Drive gave them.
            own->SetAngularXDrive({});
            own->SetAngularYZDrive({});
            // For an upper arm with forearm and hand below it, Sever destroys the upper arm's
            // joint, Explode all three and Numb none.
            if (mode == MuscleRemoveMode::Explode || (mode == MuscleRemoveMode::Sever && i == index)) Destroy(*own);
        }
        if (attachTarget && muscle.target && muscle.rigidbody)
            muscle.target->SetParent(&muscle.rigidbody->transform(), true);
    }
    // A handler may take out more muscles: this raise keeps its own list.
    std::vector<int> raised = branch_;
    for (int i : raised) event.Invoke(muscles_[i]);
}

void PuppetMaster::LateUpdate() {
    DisconnectBroken();
}

void PuppetMaster::DisconnectBroken() {
    // A master about to be destroyed reports no disconnections, even if its joints and bodies are
    // going too.
    if (IsDestroyRequested()) return;
    auto gone = [](const Object* object) { return !object || object->IsDestroyRequested(); };
    for (size_t i = 0; i < muscles_.size(); ++i) {
        Muscle& muscle = muscles_[i];
        // Numb leaves the joints further down the branch uncut, so those parts still hang
        // together.
        if (muscle.inPuppet && (gone(muscle.joint.Get()) || gone(muscle.rigidbody.Get())))
            TakeOut(static_cast<int>(i), onMuscleDisconnected_, MuscleRemoveMode::Numb, false);
    }
}

void PuppetMaster::Hit(int muscleIndex, float unpin, const Vector3& force, const Vector3& position) {
    if (muscleIndex < 0 || muscleIndex >= static_cast<int>(muscles_.size())) {
        Debug::LogError(
            fmt::format("PuppetMaster '{}': a hit on muscle {}, which it does not have", name(), muscleIndex));
        return;
    }
    Muscle& muscle = muscles_[muscleIndex];
    if (muscle.inPuppet) {
        stepping_.assign(behaviours_.begin(), behaviours_.end());
        for (const Ref<PuppetBehaviourBase>& behaviour : stepping_)
            if (PuppetBehaviourBase* b = behaviour.Get(); b && b->isActiveAndEnabled())
                b->OnMuscleHit(muscleIndex, unpin);
    }
    // Outside the inPuppet check on purpose of the force: a severed limb can still be pushed,
    // though behaviours no longer hear of it.
    if (Rigidbody* body = muscle.rigidbody.Get()) body->AddForceAtPosition(force, position);
}

void PuppetMaster::SetKinematic(bool kinematic) {
    for (Muscle& muscle : muscles_) {
        if (!muscle.inPuppet) continue;
        Rigidbody& body = *muscle.rigidbody;
        // Motion is cleared before the body turns kinematic, so none from before the freeze is
        // left to resume.
        if (kinematic) {
            body.SetVelocity(Vector3::zero());
            body.SetAngularVelocity(Vector3::zero());
        }
        body.SetIsKinematic(kinematic);
    }
}

void PuppetMaster::AddBehaviour(PuppetBehaviourBase& behaviour) {
    behaviours_.emplace_back(&behaviour);
}

void PuppetMaster::RemoveBehaviour(PuppetBehaviourBase& behaviour) {
    // References whose behaviour no longer exists are swept out along with the one asked for.
    std::erase_if(behaviours_, [&](const Ref<PuppetBehaviourBase>& b) { return !b || b.Get() == &behaviour; });
}

void PuppetMaster::AfterFieldsWritten() {
    Behaviour::AfterFieldsWritten();
    // Values written through VisitFields do not pass the setters, so the setters' rules are
    // applied again here, with a fallback for each field.
    KeepFieldValid(*this, "pinWeight", pinWeight_, 1.0f, UnitWeight);
    KeepFieldValid(*this, "muscleWeight", muscleWeight_, 1.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "muscleSpring", muscleSpring_, 100.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "muscleDamper", muscleDamper_, 0.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "deadMuscleWeight", deadMuscleWeight_, 0.01f, FieldRules::FiniteZeroOrMore);
}

void PuppetMaster::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("muscles", muscles_);
    visitor("state", state_);
    visitor("pinWeight", pinWeight_);
    visitor("muscleWeight", muscleWeight_);
    visitor("muscleSpring", muscleSpring_);
    visitor("muscleDamper", muscleDamper_);
    visitor("deadMuscleWeight", deadMuscleWeight_);
    visitor("targetRoot", targetRoot_);
}

}  // namespace engine
