#pragma once

#include <memory>

namespace game {

// How a screen is hidden. The hide right after a screen is made passes {true, false, true}.
class ScreenBaseHideInfo {
public:
    virtual ~ScreenBaseHideInfo() = default;
    bool IsCreationHide = false;
    bool ShouldHideWithAnimation = true;
    bool ShouldUnBlockUiOnHide = true;
};

using ScreenBaseHideInfoPtr = std::shared_ptr<ScreenBaseHideInfo>;

}  // namespace game
