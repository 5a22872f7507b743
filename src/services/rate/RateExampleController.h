#pragma once

#include "framework/Prelude.h"

namespace game {

// Marks the rate-us example scene; it has no behaviour of its own.
class RateExampleController : public Behaviour {
    ENGINE_TYPE(RateExampleController, Behaviour)
};

}  // namespace game
