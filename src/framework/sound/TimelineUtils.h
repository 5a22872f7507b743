#pragma once

#include "platform/audio/PlayableDirector.h"

namespace game {

// Mutes a timeline's audio tracks exactly when the matching sound switch is off.
class TimelineUtils {
public:
    static void SwitchEnablingLikeSfx(engine::PlayableDirector& director, bool withRebuilding);
    static void SwitchEnablingLikeAudio(engine::PlayableDirector& director, bool withRebuilding);
    // With withRebuilding the graph takes the change at once and keeps its time.
    static void SwitchMuting(engine::PlayableDirector& director, bool isActive, bool withRebuilding);
};

}  // namespace game
