#pragma once

#include <functional>

#include "framework/ui/screens/ScreenBaseShowInfo.h"

namespace game {

// The swap to make once the transition covers the screen.
class CommonTransitionPopupShowInfo : public ScreenBaseShowInfo {
public:
    std::function<void()> ShowCallback;
};

}  // namespace game
