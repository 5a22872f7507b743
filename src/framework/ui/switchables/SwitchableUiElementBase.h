#pragma once

#include "framework/Prelude.h"

namespace game {

// A visual with an on and an off look.
class SwitchableUiElementBase : public Behaviour {
    ENGINE_TYPE(SwitchableUiElementBase, Behaviour)

public:
    virtual void SwitchActivity(bool isActive) = 0;
};

}  // namespace game
