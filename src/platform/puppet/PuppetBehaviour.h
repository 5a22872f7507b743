#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "platform/events/Event.h"
#include "platform/puppet/PuppetBehaviourBase.h"

namespace engine {

enum class PuppetBehaviourState { Puppet = 0, Unpinned = 1, GetUp = 2 };

template <>
struct EnumNames<PuppetBehaviourState> {
    static constexpr EnumValue values[] = {{"Puppet", 0}, {"Unpinned", 1}, {"GetUp", 2}};
};

// Keeps the puppet standing and lets it be knocked over. Puppet: the muscles are pinned; a hit unpins its muscle by
// the hit's amount, which comes back at regainPinSpeed per second; a muscle farther than balanceDistance from its
// target (while the puppet is alive) loses the balance. Unpinned: no pins and unpinnedMuscleWeight of the strength;
// after getUpDelay seconds of it with the puppet alive it gets up: the targets' root moves over the body where it
// lies, and the pins come back from nothing at regainPinSpeed; all back, it is a puppet again.
// Every change into Unpinned raises onLoseBalance.
class PuppetBehaviour final : public PuppetBehaviourBase {
    ENGINE_TYPE(PuppetBehaviour, PuppetBehaviourBase)

public:
    PuppetBehaviour() = default;

    PuppetBehaviourState state() const { return state_; }
    void SetState(PuppetBehaviourState state);
    float getUpDelay() const { return getUpDelay_; }
    void SetGetUpDelay(float seconds);
    float balanceDistance() const { return balanceDistance_; }
    void SetBalanceDistance(float distance);
    float regainPinSpeed() const { return regainPinSpeed_; }
    void SetRegainPinSpeed(float speed);
    // How much of its pin a muscle has now (0 to 1).
    float PinOf(int muscleIndex) const;
    Event<>& onLoseBalance() { return onLoseBalance_; }

    void OnMuscleHit(int muscleIndex, float unpin) override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void PuppetStep(PuppetMaster& master, float dt) override;
    void AfterFieldsWritten() override;

private:
    void GetUp(PuppetMaster& master);

    PuppetBehaviourState state_ = PuppetBehaviourState::Puppet;
    float balanceDistance_ = 1;
    float unpinnedMuscleWeight_ = 0.3f;
    float regainPinSpeed_ = 1;
    float getUpDelay_ = 2;
    std::vector<float> pins_;  // by muscle index
    float unpinnedTime_ = 0;
    Event<> onLoseBalance_;
};

}  // namespace engine
