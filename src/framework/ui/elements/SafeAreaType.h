#pragma once

#include "platform/core/Fields.h"

namespace game {

// Which insets of the device's safe area a rect keeps clear of. None fits like Default (both insets).
enum class SafeAreaType { Default = 0, None = 1, Horizontal = 2, Vertical = 3 };

}  // namespace game

template <>
struct engine::EnumNames<game::SafeAreaType> {
    static constexpr EnumValue values[] = {{"Default", 0}, {"None", 1}, {"Horizontal", 2}, {"Vertical", 3}};
};
