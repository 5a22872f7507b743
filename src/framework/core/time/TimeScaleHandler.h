#pragma once

#include "framework/Prelude.h"

namespace game {

// Base of the components that stop while the world is frozen: told when the immediate scale becomes 0 and when it
// returns to 1 after that, while enabled.
class TimeScaleHandler : public Behaviour {
    ENGINE_TYPE(TimeScaleHandler, Behaviour)

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DefaultTimeScaleSet();
    virtual void ZeroTimeScaleSet();
    virtual void SwitchActivity(bool isActive);

    bool _wasZero = false;
};

}  // namespace game
