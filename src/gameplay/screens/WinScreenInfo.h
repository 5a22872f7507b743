#pragma once

#include "meta/progress/ProgressSkinShowInfo.h"

namespace game {

// What the win screen is shown with: the progress skin its bar advances, or none.
class WinScreenInfo : public ProgressSkinShowInfo {};

}  // namespace game
