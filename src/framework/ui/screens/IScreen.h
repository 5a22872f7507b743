/*
 * Sets out a screen's cycle: Initialize brings the data for the coming Show, and Hide ends the
 * cycle.
 */
#pragma once

#include "framework/ui/screens/ScreenBaseHideInfo.h"
#include "framework/ui/screens/ScreenBaseShowInfo.h"

namespace game {

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Initialize(const ScreenBaseShowInfoPtr& data) = 0;
    virtual void Show() = 0;
    virtual void Hide(const ScreenBaseHideInfoPtr& data) = 0;
};

}  // namespace game
