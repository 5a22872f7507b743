#pragma once

#include "gameplay/markers/WorldObjectConnectorTransformTarget.h"
#include "gameplay/markers/WorldObjectConnectorUiElementBase.h"

namespace game {

// The marker of a transform target (the level's tutorial enemies).
class TransformWorldObjectConnectorUiElement
    : public WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget> {
    ENGINE_TYPE(TransformWorldObjectConnectorUiElement,
                WorldObjectConnectorUiElementBase<WorldObjectConnectorTransformTarget>)
};

}  // namespace game
