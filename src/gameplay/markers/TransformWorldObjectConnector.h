#pragma once

#include "gameplay/markers/WorldObjectConnectorBase.h"
#include "gameplay/markers/WorldObjectConnectorTransformTarget.h"

namespace game {

// The level's connector of transform targets (enemies marked for the tutorial add themselves).
class TransformWorldObjectConnector : public WorldObjectConnectorBase<WorldObjectConnectorTransformTarget> {
    ENGINE_TYPE(TransformWorldObjectConnector, WorldObjectConnectorBase<WorldObjectConnectorTransformTarget>)
};

}  // namespace game
