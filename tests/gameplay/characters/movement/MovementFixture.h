#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelBase.h"
#include "platform/content/FileResources.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game::testing {

// A level template of the test's own children, under a LevelBase whose player is the child "Player", in a content
// folder that has the game's haptic settings. One physics step per frame.
class MovementFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clock().SetFrameDelta(0.02);
        std::filesystem::create_directories(root.path() / "Resources");
        std::filesystem::copy(std::filesystem::path(GAME_CONTENT_DIR) / "Resources/TapticSettings.asset",
                              root.path() / "Resources/TapticSettings.asset");
        Engine().SetResources(std::make_unique<engine::FileResources>(root.path()));
    }

    // A folder of the game's resources, copied into this content.
    void CopyGameResources(const std::string& folder) {
        std::filesystem::copy(std::filesystem::path(GAME_CONTENT_DIR) / "Resources" / folder,
                              root.path() / "Resources" / folder, std::filesystem::copy_options::recursive);
    }

    // Instantiates a level whose children are the given JSON entries, with more fields of its LevelBase.
    Ref<LevelBase> MakeLevel(const std::string& children, const std::string& levelFields = "") {
        std::ofstream(root.path() / "Resources/TestLevel.template")
            << R"({"components": [{"type": "LevelBase", "fields": {"_player": "Player")" + levelFields +
                   R"(}}], "children": [)" + children + "]}";
        Ref<SceneObject> level = Instantiate(*Resources::LoadTemplate("TestLevel"));
        return level->GetComponent<LevelBase>();
    }

    template <class T>
    static Ref<T> Find(const Ref<LevelBase>& level, const std::string& path) {
        Transform* found = level->transform().Find(path);
        return found ? Ref<T>(found->sceneObject().GetComponent<T>()) : nullptr;
    }

    // An object at a position, with extra components (JSON entries after its Transform) and children.
    static std::string Object(const std::string& name, const std::string& position, const std::string& components = "",
                              const std::string& children = "") {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Transform", "fields": {"localPosition": )" +
               position + "}}" + (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children +
               "]}";
    }

    // A player standing at `position` whose movement rides the level's segments.
    static std::string PlayerEntry(const std::string& position) {
        return Object("Player", position,
                      R"({"type": "Player", "fields": {"_characterMovementBase": "Player:PlayerMovement",
                          "_rootTransform": "Player"}},
                      {"type": "PlayerMovement", "fields": {"_character": "Player:Player"}})");
    }

    test::TempDirectory root{"character-movement"};
};

}  // namespace game::testing
