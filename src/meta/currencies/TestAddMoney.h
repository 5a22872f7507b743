#pragma once

#include "framework/Prelude.h"

namespace game {

// A test scene's helper: 100 main money when it starts.
class TestAddMoney : public Behaviour {
    ENGINE_TYPE(TestAddMoney, Behaviour)

protected:
    void Start() override;
};

}  // namespace game
