#pragma once

#include <array>

#include "platform/physics/RaycastHit.h"
#include "platform/puppet/PuppetBehaviourBase.h"

namespace engine {

// Lets a puppet fall freely: while no ground (a collider on groundLayers that is not one of the puppet's own bodies)
// lies within groundDistance below its root muscle, the muscles are not pinned, so the animation does not hold the
// body up in the air; the muscles still hold its pose.
class FallBehaviour final : public PuppetBehaviourBase {
    ENGINE_TYPE(FallBehaviour, PuppetBehaviourBase)

public:
    FallBehaviour() = default;

    bool isFalling() const { return falling_; }
    float groundDistance() const { return groundDistance_; }
    void SetGroundDistance(float distance);
    int groundLayers() const { return groundLayers_; }
    void SetGroundLayers(int mask) { groundLayers_ = mask; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void PuppetStep(PuppetMaster& master, float dt) override;
    void AfterFieldsWritten() override;

private:
    bool GroundBelow(const PuppetMaster& master, const Vector3& from);

    float groundDistance_ = 1.5f;
    int groundLayers_ = -1;
    bool falling_ = false;
    std::array<RaycastHit, 16> hits_;
};

}  // namespace engine
