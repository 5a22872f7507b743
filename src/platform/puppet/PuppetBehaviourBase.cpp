/*
 * Ties a behaviour's enabled time to its registration with a puppet master: enabling adds it to
 * the master's list, disabling removes it.
 */
#include "platform/puppet/PuppetBehaviourBase.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void PuppetBehaviourBase::Start() {
    if (!puppetMaster_)
        Debug::LogError(fmt::format("{} '{}': no puppet master; it does nothing", GetType().name, name()));
}

void PuppetBehaviourBase::OnEnable() {
    if (PuppetMaster* master = puppetMaster_.Get()) master->AddBehaviour(*this);
}

void PuppetBehaviourBase::OnDisable() {
    if (PuppetMaster* master = puppetMaster_.Get()) master->RemoveBehaviour(*this);
}

void PuppetBehaviourBase::SetPuppetMaster(PuppetMaster* master) {
    bool registered = isActiveAndEnabled();
    // Leaving must come before the reference changes, since OnDisable unregisters from whichever
    // master puppetMaster_ names; after it, the old master would keep the behaviour.
    if (registered) OnDisable();
    puppetMaster_ = master;
    if (registered) OnEnable();
}

void PuppetBehaviourBase::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("puppetMaster", puppetMaster_);
}

}  // namespace engine
