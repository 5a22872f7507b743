#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace game {

// Logs that a component's content left a reference it needs empty; false, for RequiredField.
bool ReportEmptyField(const engine::Component& owner, std::string_view field);

// A UI component whose content left a reference it needs empty says so instead of silently doing nothing: true
// when the reference is set, else an error naming the component, its object and the field.
template <class R>
bool RequiredField(const engine::Component& owner, const R& reference, std::string_view field) {
    return static_cast<bool>(reference) || ReportEmptyField(owner, field);
}

}  // namespace game
