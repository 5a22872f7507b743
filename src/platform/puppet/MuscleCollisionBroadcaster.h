#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {

class PuppetMaster;

// On a muscle's body: passes hits on it to its puppet.
class MuscleCollisionBroadcaster final : public Component {
    ENGINE_TYPE(MuscleCollisionBroadcaster, Component)

public:
    MuscleCollisionBroadcaster() = default;

    PuppetMaster* puppetMaster() const { return puppetMaster_.Get(); }
    int muscleIndex() const { return muscleIndex_; }
    void Set(PuppetMaster* master, int muscleIndex);

    // The muscle is unpinned by `unpin` (0 to 1) and the force applied at the position (continuous mode).
    void Hit(float unpin, const Vector3& force, const Vector3& position);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Checked once set up, so code may give the master after adding the component.
    void Start() override;

private:
    Ref<PuppetMaster> puppetMaster_;
    int muscleIndex_ = 0;
};

}  // namespace engine
