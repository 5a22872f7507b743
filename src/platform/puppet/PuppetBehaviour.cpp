#include "platform/puppet/PuppetBehaviour.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/puppet/PuppetMaster.h"

namespace engine {

void PuppetBehaviour::Start() {
    if (!puppetMaster_)
        Debug::LogError(fmt::format("{} '{}': no puppet master; it does nothing", GetType().name, name()));
}

void PuppetBehaviour::OnEnable() {
    if (PuppetMaster* master = puppetMaster_.Get()) master->AddBehaviour(*this);
}

void PuppetBehaviour::OnDisable() {
    if (PuppetMaster* master = puppetMaster_.Get()) master->RemoveBehaviour(*this);
}

void PuppetBehaviour::SetPuppetMaster(PuppetMaster* master) {
    bool registered = isActiveAndEnabled();
    if (registered) OnDisable();
    puppetMaster_ = master;
    if (registered) OnEnable();
}

void PuppetBehaviour::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    visitor("puppetMaster", puppetMaster_);
}

}  // namespace engine
