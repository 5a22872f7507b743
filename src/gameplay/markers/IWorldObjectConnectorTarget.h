#pragma once

#include "framework/Prelude.h"

namespace game {

// Something in the world an on-screen marker can point at.
class IWorldObjectConnectorTarget {
public:
    virtual ~IWorldObjectConnectorTarget() = default;
    virtual Vector3 WorldObjectPosition() const = 0;
};

}  // namespace game
