#pragma once

#include <memory>

namespace game {

// What a screen is shown with. Screens that need data take a subclass and read it in their Initialize; it is held
// by shared pointer because callers build it, the screen keeps it (showData), and a null one means the defaults.
class ScreenBaseShowInfo {
public:
    virtual ~ScreenBaseShowInfo() = default;
    bool ShouldShowWithAnimation = true;
};

using ScreenBaseShowInfoPtr = std::shared_ptr<ScreenBaseShowInfo>;

}  // namespace game
