#pragma once

#include "gameplay/characters/animation/AnimationEventHandler.h"

namespace game {

// The punch's blow: "KillPlayer" kills the player of the level this receiver stands in, locked or not.
class KillPlayerEventHandler : public AnimationEventHandler {
    ENGINE_TYPE(KillPlayerEventHandler, AnimationEventHandler)

public:
    static constexpr std::string_view KillPlayerKey = "KillPlayer";

    void OnEvent(const std::string& eventKey) override;
};

}  // namespace game
