#pragma once

#include <string>

#include "framework/haptics/ImpactFeedback.h"
#include "framework/haptics/TapticManager.h"
#include "framework/sound/SoundManager.h"

namespace game {

// The haptic and the sound a shop action plays (an empty sound plays nothing).
inline void PlayShopFeedback(ImpactFeedback impact, const std::string& sound) {
    TapticManager::Instance().Impact(impact);
    if (!SoundManager::IsEmptySound(sound)) SoundManager::Instance()->PlaySfx(sound);
}

}  // namespace game
