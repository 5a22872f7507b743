#pragma once

#include "framework/Prelude.h"
#include "gameplay/markers/IWorldObjectConnectorTarget.h"

namespace game {

// A marker target standing where its own object stands.
class WorldObjectConnectorTransformTarget : public Behaviour, public IWorldObjectConnectorTarget {
    ENGINE_TYPE(WorldObjectConnectorTransformTarget, Behaviour)

public:
    Vector3 WorldObjectPosition() const override { return transform().position(); }
};

}  // namespace game
