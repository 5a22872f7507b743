#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {

class PuppetMaster;

// A behaviour of a puppet: while enabled, its puppet master calls it at every physics step before driving the
// muscles, and it scales the muscles' pins and strength for that step (Muscle::pinFactor, muscleFactor).
class PuppetBehaviourBase : public Behaviour {
    ENGINE_TYPE(PuppetBehaviourBase, Behaviour)

public:
    PuppetMaster* puppetMaster() const { return puppetMaster_.Get(); }
    void SetPuppetMaster(PuppetMaster* master);

    // A muscle of the puppet was hit and is to be unpinned by `unpin` (0 to 1).
    virtual void OnMuscleHit(int /*muscleIndex*/, float /*unpin*/) {}

    void VisitFields(FieldVisitor& visitor) override;

protected:
    PuppetBehaviourBase() = default;
    friend class PuppetMaster;
    virtual void PuppetStep(PuppetMaster& master, float dt) = 0;

    // Checked once set up, so code may give the master after adding the component.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PuppetMaster> puppetMaster_;
};

}  // namespace engine
