/*
 * Once per physics step this decides whether the puppet is in free fall. It casts a ray down from
 * the root muscle's body, discards hits on the puppet's own bodies, and zeroes the pins when
 * nothing else is left.
 */
#include "platform/puppet/FallBehaviour.h"

#include "platform/core/FieldErrors.h"
#include "platform/physics/Physics.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void FallBehaviour::SetGroundDistance(float distance) {
    if (AcceptsField(*this, "groundDistance", distance, FieldRules::FinitePositive)) groundDistance_ = distance;
}

void FallBehaviour::PuppetStep(PuppetMaster& master, float /*dt*/) {
    // Cleared first, so a puppet with no root muscle left in it counts as not falling.
    falling_ = false;
    for (const Muscle& muscle : master.muscles()) {
        if (!muscle.inPuppet || muscle.parent >= 0) continue;
        falling_ = !GroundBelow(master, muscle.rigidbody->transform().position());
        break;
    }
    if (!falling_) return;
    // PuppetMaster sets pinFactor back to 1 before the next step, so the zero lasts for this step
    // alone.
    for (Muscle& muscle : master.muscles()) muscle.pinFactor = 0;
}

bool FallBehaviour::GroundBelow(const PuppetMaster& master, const Vector3& from) {
    int count = Physics::RaycastNonAlloc(Ray(from, Vector3::down()), hits_, groundDistance_, groundLayers_,
                                         QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        const Rigidbody* body = hits_[i].rigidbody();
        bool own = false;
        for (const Muscle& muscle : master.muscles()) own = own || (body && muscle.rigidbody.Get() == body);
        // A collider without a rigidbody gives a null body, which matches no muscle and so counts
        // as ground.
        if (!own) return true;
    }
    return false;
}

void FallBehaviour::AfterFieldsWritten() {
    PuppetBehaviourBase::AfterFieldsWritten();
    KeepFieldValid(*this, "groundDistance", groundDistance_, 1.5f, FieldRules::FinitePositive);
}

void FallBehaviour::VisitFields(FieldVisitor& visitor) {
    PuppetBehaviourBase::VisitFields(visitor);
    visitor("groundDistance", groundDistance_);
    visitor("groundLayers", groundLayers_);
}

}  // namespace engine
