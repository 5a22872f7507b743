#pragma once

#include <string_view>

namespace game {

// Keys that animation events forward through the animation listeners.
class AnimationEventKeys {
public:
    static constexpr std::string_view StaticCharacterReady = "Game/StaticCharacterReady";
    static constexpr std::string_view CommonTransitionAnimationShowed = "CommonTransitionAnimationShowed";
};

}  // namespace game
