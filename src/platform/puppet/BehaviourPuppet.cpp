/*
 * Keeps one pin value per muscle, from 0 to 1, and scales the puppet's muscles by it in each
 * PuppetStep. Hits lower single pins, and a muscle too far from its target drops them all and
 * makes the puppet lose balance. After a delay it goes from Unpinned to GetUp, where the pins grow
 * back until all are whole and the state returns to Puppet. State changes made here go through
 * SetState, which also resets the pins and moves the target root.
 */
#include "platform/puppet/BehaviourPuppet.h"

#include <algorithm>

#include "platform/core/FieldErrors.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void BehaviourPuppet::SetState(BehaviourPuppetState state) {
    if (state == state_) return;
    state_ = state;
    if (state == BehaviourPuppetState::Unpinned) {
        std::fill(pins_.begin(), pins_.end(), 0.0f);
        unpinnedTime_ = 0;
        // Invoked last, so handlers see the finished change and may set another state themselves.
        onLoseBalance_.Invoke();
    } else if (state == BehaviourPuppetState::GetUp) {
        std::fill(pins_.begin(), pins_.end(), 0.0f);
        if (PuppetMaster* master = puppetMaster()) GetUp(*master);
    }
}

// A refused value leaves the old one in place. With a delay of 0 the puppet starts getting up in
// the very step it loses balance.
void BehaviourPuppet::SetGetUpDelay(float seconds) {
    if (AcceptsField(*this, "getUpDelay", seconds, FieldRules::FiniteZeroOrMore)) getUpDelay_ = seconds;
}

void BehaviourPuppet::SetKnockOutDistance(float distance) {
    if (AcceptsField(*this, "knockOutDistance", distance, FieldRules::FinitePositive)) knockOutDistance_ = distance;
}

void BehaviourPuppet::SetRegainPinSpeed(float speed) {
    if (AcceptsField(*this, "regainPinSpeed", speed, FieldRules::FiniteZeroOrMore)) regainPinSpeed_ = speed;
}

float BehaviourPuppet::PinOf(int muscleIndex) const {
    // A muscle without an entry counts as fully pinned.
    if (muscleIndex < 0 || muscleIndex >= static_cast<int>(pins_.size())) return 1;
    return pins_[muscleIndex];
}

void BehaviourPuppet::OnMuscleHit(int muscleIndex, float unpin) {
    // Unpinned muscles have nothing left to lose; while getting up, hits still count and prolong
    // it.
    if (state_ == BehaviourPuppetState::Unpinned || muscleIndex < 0) return;
    // A hit can come before a step has sized the list.
    if (muscleIndex >= static_cast<int>(pins_.size())) pins_.resize(muscleIndex + 1, 1.0f);
    // A pin of 0.8 hit with 0.3 drops to 0.5, one of 0.2 to 0.
    pins_[muscleIndex] = std::clamp(pins_[muscleIndex] - unpin, 0.0f, 1.0f);
}

void BehaviourPuppet::PuppetStep(PuppetMaster& master, float dt) {
    std::vector<Muscle>& muscles = master.muscles();
    // Only added entries get this value; existing pins are kept.
    pins_.resize(muscles.size(), state_ == BehaviourPuppetState::Puppet ? 1.0f : 0.0f);
    bool alive = master.state() == PuppetState::Alive;
    if (state_ == BehaviourPuppetState::Puppet && alive) {
        for (const Muscle& muscle : muscles) {
            if (!muscle.inPuppet) continue;
            float distance = Vector3::Distance(muscle.rigidbody->transform().position(), master.TargetPosition(muscle));
            if (distance > knockOutDistance_) {
                SetState(BehaviourPuppetState::Unpinned);
                break;
            }
        }
    }
    // A handler of the lost balance may have switched this behaviour off or set another state: it counts from here.
    if (state_ == BehaviourPuppetState::Unpinned) {
        // Read again, since the handler may have changed the master's state too. The delay runs
        // only while the puppet is alive.
        alive = master.state() == PuppetState::Alive;
        if (alive) unpinnedTime_ += dt;
        for (Muscle& muscle : muscles) {
            muscle.pinFactor = 0;
            muscle.muscleFactor *= unpinnedMuscleWeight_;
        }
        if (alive && unpinnedTime_ >= getUpDelay_ - 1e-6f) SetState(BehaviourPuppetState::GetUp);
        // Pins start to grow in the next step, not in the one that begins getting up.
        return;
    }
    bool regained = true;
    // At speed 1 and steps of 0.02 a pin grows by 0.02 a step, so from 0 it takes 50 steps. At
    // speed 0 a lost pin stays lost and GetUp doesn't end.
    for (size_t i = 0; i < muscles.size(); ++i) {
        // Within a rounding of whole, so a pin regained over whole steps counts as back.
        pins_[i] = pins_[i] + regainPinSpeed_ * dt >= 1 - 1e-4f ? 1 : pins_[i] + regainPinSpeed_ * dt;
        regained = regained && pins_[i] == 1;
        muscles[i].pinFactor *= pins_[i];
    }
    if (state_ == BehaviourPuppetState::GetUp && regained) SetState(BehaviourPuppetState::Puppet);
}

// The animated body stands up where the ragdoll lies: the targets' root moves level with it over the root muscle.
void BehaviourPuppet::GetUp(PuppetMaster& master) {
    Transform* root = master.targetRoot();
    if (!root) return;
    for (const Muscle& muscle : master.muscles()) {
        if (!muscle.inPuppet || muscle.parent >= 0) continue;
        Vector3 shift = muscle.rigidbody->transform().position() - master.TargetPosition(muscle);
        // Height is left out: a muscle at (3,0.2,1) with its target at (1,1,1) shifts the root by
        // (2,0,0).
        shift.y = 0;
        root->SetPosition(root->position() + shift);
        return;
    }
}

// Fields written directly bypass the setters, so the same rules are applied here.
void BehaviourPuppet::AfterFieldsWritten() {
    PuppetBehaviour::AfterFieldsWritten();
    KeepFieldValid(*this, "knockOutDistance", knockOutDistance_, 1.0f, FieldRules::FinitePositive);
    KeepFieldValid(*this, "unpinnedMuscleWeight", unpinnedMuscleWeight_, 0.3f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "regainPinSpeed", regainPinSpeed_, 1.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "getUpDelay", getUpDelay_, 2.0f, FieldRules::FiniteZeroOrMore);
}

void BehaviourPuppet::VisitFields(FieldVisitor& visitor) {
    PuppetBehaviour::VisitFields(visitor);
    // Visited as a plain field: a state written this way skips the effects of SetState.
    visitor("state", state_);
    visitor("knockOutDistance", knockOutDistance_);
    visitor("unpinnedMuscleWeight", unpinnedMuscleWeight_);
    visitor("regainPinSpeed", regainPinSpeed_);
    visitor("getUpDelay", getUpDelay_);
}

}  // namespace engine
