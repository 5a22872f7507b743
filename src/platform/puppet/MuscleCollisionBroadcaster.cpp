/*
 * Sits on a muscle's body and forwards hits to the puppet master under the muscle index given
 * through Set or the fields.
 */
#include "platform/puppet/MuscleCollisionBroadcaster.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void MuscleCollisionBroadcaster::Set(PuppetMaster* master, int muscleIndex) {
    puppetMaster_ = master;
    muscleIndex_ = muscleIndex;
}

void MuscleCollisionBroadcaster::Start() {
    if (!puppetMaster_)
        Debug::LogError(
            fmt::format("MuscleCollisionBroadcaster '{}': no puppet master; hits on it do nothing", name()));
}

void MuscleCollisionBroadcaster::Hit(float unpin, const Vector3& force, const Vector3& position) {
    // The reference is resolved at each hit, so with no master the hit is dropped here, its force
    // included.
    if (PuppetMaster* master = puppetMaster_.Get()) master->Hit(muscleIndex_, unpin, force, position);
}

void MuscleCollisionBroadcaster::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor("puppetMaster", puppetMaster_);
    visitor("muscleIndex", muscleIndex_);
}

}  // namespace engine
