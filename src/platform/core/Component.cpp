/*
 * Answers a component's transform, name and active state through its owner, so owner_ must be set
 * before these calls.
 */
#include "platform/core/Component.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetName(std::string name) { owner_->SetName(std::move(name)); }

bool Component::isActiveAndEnabled() const { return owner_->activeInHierarchy() && owner_->IsInScene() && enabled(); }

}  // namespace engine
