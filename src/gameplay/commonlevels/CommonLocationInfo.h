#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/core/utils/FogConfiguration.h"
#include "gameplay/commonlevels/CommonLevelInfo.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace game {

// A location of the common catalogue: its levels in play order and its look.
struct CommonLocationInfo {
    std::string LocationName;
    Ref<engine::Sprite> LocationSprite;
    // The ambient light colour.
    Color EnvironmentColor;
    Ref<engine::Material> SkyboxMaterial;
    game::FogConfiguration FogConfiguration;
    std::vector<CommonLevelInfo> LevelInfos;
    Color CameraColor;

    // The level at |index| modulo the count; none (logged) when the location has no levels.
    CommonLevelInfo* LevelByIndex(int index);
    // The level the saved level index points at.
    CommonLevelInfo* CurrentLevel();
    Ref<CommonLevel> CurrentLevelTemplate();
    // Numbers its levels on from `number`, which ends at the last one's number.
    void Refresh(int& number, bool isForce);

    void VisitFields(FieldVisitor& v);
};

}  // namespace game
