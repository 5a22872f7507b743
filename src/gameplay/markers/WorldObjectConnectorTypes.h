#pragma once

#include <string_view>

namespace game {

// The type keys connectors are looked up by.
struct WorldObjectConnectorTypes {
    static constexpr std::string_view Default = "Default";
};

}  // namespace game
