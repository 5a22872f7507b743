#pragma once

#include "gameplay/markers/TransformWorldObjectConnectorUiElement.h"
#include "gameplay/markers/WorldObjectConnectorUiControllerBase.h"

namespace game {

// The markers of the current level's transform targets; it has no type key.
class WorldObjectConnectorUiController
    : public WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                  TransformWorldObjectConnectorUiElement> {
    ENGINE_TYPE(WorldObjectConnectorUiController,
                WorldObjectConnectorUiControllerBase<WorldObjectConnectorTransformTarget,
                                                     TransformWorldObjectConnectorUiElement>)

public:
    void VisitFields(FieldVisitor& v) override;

protected:
    Ref<Connector> FindConnector() override;
};

}  // namespace game
