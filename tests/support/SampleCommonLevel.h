#pragma once

#include <memory>

#include "gameplay/commonlevels/CommonLevelsManager.h"
#include "platform/content/FileResources.h"
#include "platform/core/Engine.h"

namespace test {

// The game's own content as the resources, a common-level manager over its sample catalogue, and that manager's
// first level made.
inline engine::Ref<game::CommonLevel> SampleCommonLevel() {
    engine::Engine::Instance().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    auto* manager = engine::SceneObject::Create("CommonLevelsManager")->AddComponent<game::CommonLevelsManager>();
    manager->_currentLocationsSettings =
        engine::Resources::Load<game::CommonLocationsSettings>("CommonLevels/Sample/CommonLocationsSettings");
    game::CommonLevelsManager::Instance()->CreateLevel();
    return manager->CurrentLevel();
}

}  // namespace test
