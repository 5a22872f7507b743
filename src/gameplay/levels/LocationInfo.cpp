/*
 * Passes a running number through the location's levels and lists its fields to a visitor.
 */
#include "gameplay/levels/LocationInfo.h"

namespace game {

void LocationInfo::Refresh(int& number, bool isForce) {
    // Raised before use: coming in at 4, three levels get 5, 6 and 7.
    for (LevelInfo& level : LocationLevels) level.Refresh(++number, isForce);
}

void LocationInfo::VisitFields(FieldVisitor& v) {
    v("LocationName", LocationName);
    v("LocationSprite", LocationSprite);
    v("EnvironmentColor", EnvironmentColor);
    v("SkyboxMaterial", SkyboxMaterial);
    v("FogConfiguration", FogConfiguration);
    v("LocationLevels", LocationLevels);
    v("CameraColor", CameraColor);
}

}  // namespace game
