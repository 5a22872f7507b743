#pragma once

#include "framework/ui/screens/ScreenBaseShowInfo.h"

namespace game {

// A component below a screen that follows the screen's life cycle: Create once, then Initialize + Show and Hide.
class IScreenComponent {
public:
    virtual ~IScreenComponent() = default;
    virtual void Create() = 0;
    virtual void Initialize(const ScreenBaseShowInfoPtr& info) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
