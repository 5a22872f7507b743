#pragma once

#include "framework/Prelude.h"

namespace game {

// The handle through which other stores put this connector's store back on its first default skin.
class SkinsResourcesHandlerConnector : public Behaviour {
    ENGINE_TYPE(SkinsResourcesHandlerConnector, Behaviour)

public:
    Event<bool> OnReset;

    void ResetToDefault(bool shouldResetIncompatible);
};

}  // namespace game
