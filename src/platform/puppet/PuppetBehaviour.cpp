/*
 * Runs the balance of a puppet as a three-state machine over a list of pin strengths, one per
 * muscle index. PuppetStep is called by the puppet master and writes the result into pinFactor and
 * muscleFactor, which the master reads afterwards when it drives the muscles. Hits arrive between
 * steps through OnMuscleHit and lower the pins, while SetState makes the changes between states
 * and can also be called from outside.
 */
#include "platform/puppet/PuppetBehaviour.h"

#include <algorithm>

#include "platform/core/FieldErrors.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void PuppetBehaviour::SetState(PuppetBehaviourState state) {
    // Setting the current state again does nothing, so it neither restarts the get-up timer nor
    // raises the event twice.
    if (state == state_) return;
    state_ = state;
    if (state == PuppetBehaviourState::Unpinned) {
        // Pins and timer are reset before the event, so a handler sees the finished state and may
        // itself call SetState.
        std::fill(pins_.begin(), pins_.end(), 0.0f);
        unpinnedTime_ = 0;
        onLoseBalance_.Invoke();
    } else if (state == PuppetBehaviourState::GetUp) {
        std::fill(pins_.begin(), pins_.end(), 0.0f);
        if (PuppetMaster* master = puppetMaster()) GetUp(*master);
    }
}

void PuppetBehaviour::SetGetUpDelay(float seconds) {
    if (AcceptsField(*this, "getUpDelay", seconds, FieldRules::FiniteZeroOrMore)) getUpDelay_ = seconds;
}

void PuppetBehaviour::SetBalanceDistance(float distance) {
    if (AcceptsField(*this, "balanceDistance", distance, FieldRules::FinitePositive)) balanceDistance_ = distance;
}

void PuppetBehaviour::SetRegainPinSpeed(float speed) {
    if (AcceptsField(*this, "regainPinSpeed", speed, FieldRules::FiniteZeroOrMore)) regainPinSpeed_ = speed;
}

float PuppetBehaviour::PinOf(int muscleIndex) const {
    // Before the first step or hit pins_ is empty, and a muscle it does not cover counts as fully
    // pinned.
    if (muscleIndex < 0 || muscleIndex >= static_cast<int>(pins_.size())) return 1;
    return pins_[muscleIndex];
}

void PuppetBehaviour::OnMuscleHit(int muscleIndex, float unpin) {
    if (state_ == PuppetBehaviourState::Unpinned || muscleIndex < 0) return;
    // A hit can come before the first step has sized the list; the entries added start fully
    // pinned.
    if (muscleIndex >= static_cast<int>(pins_.size())) pins_.resize(muscleIndex + 1, 1.0f);
    // A pin of 0.3 hit with 0.5 ends at 0, not at -0.2.
    pins_[muscleIndex] = std::clamp(pins_[muscleIndex] - unpin, 0.0f, 1.0f);
}

void PuppetBehaviour::PuppetStep(PuppetMaster& master, float dt) {
    std::vector<Muscle>& muscles = master.muscles();
    // Existing pins keep their values; the fill value is for added entries, which start at 0 when
    // the state is not Puppet.
    pins_.resize(muscles.size(), state_ == PuppetBehaviourState::Puppet ? 1.0f : 0.0f);
    bool alive = master.state() == PuppetState::Alive;
    if (state_ == PuppetBehaviourState::Puppet && alive) {
        for (const Muscle& muscle : muscles) {
            if (!muscle.inPuppet) continue;
            float distance = Vector3::Distance(muscle.rigidbody->transform().position(), master.TargetPosition(muscle));
            if (distance > balanceDistance_) {
                SetState(PuppetBehaviourState::Unpinned);
                break;
            }
        }
    }
    // A handler of the lost balance may have switched this behaviour off or set another state: it counts from here.
    if (state_ == PuppetBehaviourState::Unpinned) {
        // Read again, as a handler of onLoseBalance may have changed the master's state.
        alive = master.state() == PuppetState::Alive;
        if (alive) unpinnedTime_ += dt;
        for (Muscle& muscle : muscles) {
            muscle.pinFactor = 0;
            muscle.muscleFactor *= unpinnedMuscleWeight_;
        }
        // The small allowance lets step times that add up to a hair under the delay count as the
        // full delay.
        if (alive && unpinnedTime_ >= getUpDelay_ - 1e-6f) SetState(PuppetBehaviourState::GetUp);
        return;
    }
    bool regained = true;
    // With a speed of 1 and steps of 0.02 s, a pin of 0.5 becomes 0.52 in this step and is whole
    // after 25.
    for (size_t i = 0; i < muscles.size(); ++i) {
        // Within a rounding of whole, so a pin regained over whole steps counts as back.
        pins_[i] = pins_[i] + regainPinSpeed_ * dt >= 1 - 1e-4f ? 1 : pins_[i] + regainPinSpeed_ * dt;
        regained = regained && pins_[i] == 1;
        muscles[i].pinFactor *= pins_[i];
    }
    // One muscle short of its pin holds the puppet in GetUp, so a hit during it, or a regain speed
    // of 0, delays the return.
    if (state_ == PuppetBehaviourState::GetUp && regained) SetState(PuppetBehaviourState::Puppet);
}

// The animated body stands up where the ragdoll lies: the targets' root moves level with it over the root muscle.
void PuppetBehaviour::GetUp(PuppetMaster& master) {
    Transform* root = master.targetRoot();
    if (!root) return;
    for (const Muscle& muscle : master.muscles()) {
        if (!muscle.inPuppet || muscle.parent >= 0) continue;
        Vector3 shift = muscle.rigidbody->transform().position() - master.TargetPosition(muscle);
        // Height is left out: with the body at x 3 and its target at x 1, the root moves by 2
        // along x and stays at its own height.
        shift.y = 0;
        root->SetPosition(root->position() + shift);
        return;
    }
}

void PuppetBehaviour::AfterFieldsWritten() {
    PuppetBehaviourBase::AfterFieldsWritten();
    KeepFieldValid(*this, "balanceDistance", balanceDistance_, 1.0f, FieldRules::FinitePositive);
    KeepFieldValid(*this, "unpinnedMuscleWeight", unpinnedMuscleWeight_, 0.3f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "regainPinSpeed", regainPinSpeed_, 1.0f, FieldRules::FiniteZeroOrMore);
    KeepFieldValid(*this, "getUpDelay", getUpDelay_, 2.0f, FieldRules::FiniteZeroOrMore);
}

void PuppetBehaviour::VisitFields(FieldVisitor& visitor) {
    PuppetBehaviourBase::VisitFields(visitor);
    visitor("state", state_);
    visitor("balanceDistance", balanceDistance_);
    visitor("unpinnedMuscleWeight", unpinnedMuscleWeight_);
    visitor("regainPinSpeed", regainPinSpeed_);
    visitor("getUpDelay", getUpDelay_);
}

}  // namespace engine
