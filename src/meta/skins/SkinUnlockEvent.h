#pragma once

#include <string>

#include "meta/skins/ISkinReward.h"

namespace game {

// Sends "skin_unlock" for `skin` obtained as `unlockType` through the analytics fan-out's custom events.
void SendSkinUnlockEvent(const ISkinReward& skin, const std::string& unlockType);

}  // namespace game
