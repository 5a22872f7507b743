#pragma once

#include "gameplay/markers/TransformWorldObjectConnectorUiElement.h"
#include "gameplay/markers/WorldObjectConnectorUiControllerBase.h"

namespace game {

// The controller of transform markers that finds its connector by type key (none in this game).
class TransformWorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {
    ENGINE_TYPE(TransformWorldObjectConnectorUiController,
                WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                     TransformWorldObjectConnectorUiElement>)
};

}  // namespace game
