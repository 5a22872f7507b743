/*
 * Supplies the connector from the current level itself; without a levels manager or a level it
 * returns null, and the base's Show then adds no markers.
 */
#include "gameplay/markers/WorldObjectConnectorUiController.h"

#include "gameplay/levels/LevelsManager.h"

namespace game {

void WorldObjectConnectorUiController::VisitFields(FieldVisitor& v) {
    // Skips the marker base's own VisitFields, which would also visit _type.
    Behaviour::VisitFields(v);
    VisitMarkerFields(v);
}

Ref<WorldObjectConnectorUiController::Connector> WorldObjectConnectorUiController::FindConnector() {
    Ref<LevelBase> level = LevelsManager::Instance() ? LevelsManager::Instance()->CurrentLevel() : nullptr;
    return level ? Ref<Connector>(level->TransformWorldObjectConnector().Get()) : nullptr;
}

}  // namespace game
