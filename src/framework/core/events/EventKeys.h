#pragma once

#include <string_view>

namespace game {

// Keys sent by the game screen's pointer listener.
class EventKeys {
public:
    static constexpr std::string_view GameDraggingStart = "GameDraggingStart";
    static constexpr std::string_view GameDraggingEnd = "GameDraggingEnd";
};

}  // namespace game
