#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/FogConfiguration.h"
#include "gameplay/levels/LevelInfo.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace game {

// A location of the catalogue: its levels in play order and its look.
struct LocationInfo {
    std::string LocationName;
    Ref<engine::Sprite> LocationSprite;
    // The ambient light colour.
    Color EnvironmentColor;
    Ref<engine::Material> SkyboxMaterial;
    game::FogConfiguration FogConfiguration;
    std::vector<LevelInfo> LocationLevels;
    // Carried for the content; the level flow does not apply it.
    Color CameraColor;

    // Numbers its levels on from `number`, which ends at the last one's number.
    void Refresh(int& number, bool isForce);

    void VisitFields(FieldVisitor& v);
};

}  // namespace game
