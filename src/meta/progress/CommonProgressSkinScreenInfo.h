#pragma once

#include <functional>

#include "meta/progress/ProgressSkinShowInfo.h"

namespace game {

// What the progress popup is shown with: the skin, and what to run once the popup has finished.
class CommonProgressSkinScreenInfo : public ProgressSkinShowInfo {
public:
    std::function<void()> Callback;
};

}  // namespace game
