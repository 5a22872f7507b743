/*
 * Checks the game's real content against what the level code expects of it. The fixture points the
 * engine at the content folder; the tests then take the catalogue from LevelsManager, create
 * levels through pointers into it and let frames pass before looking at the outcome. One test
 * instead feeds the loader a deliberately incomplete catalogue and reads the log. Expected names
 * and counts are written out here, so a change to the content has to be matched in these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/levels/LevelsManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"
#include "platform/render/RenderSettings.h"

namespace game {
namespace {

// The game's own content: the level flow's manager, its catalogue and every level it lists.
class LevelsContentTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        // Settings and resources are in place before a test first asks for LevelsManager, so that
        // the manager and its catalogue come from this folder.
        engine::ProjectSettings::Load(GAME_CONTENT_DIR);
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    }
};

TEST_F(LevelsContentTest, EveryLevelOfTheCatalogueIsMadeWithItsLookAndTurnsTheRigToThePlayer) {
    Ref<LevelsManager> manager = LevelsManager::Instance();
    Ref<LocationsSettings> catalogue = manager->CurrentLocationsSettings();
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->TutorialLocationInfos().size(), 1u);
    ASSERT_EQ(catalogue->TutorialLocationInfos()[0].LocationLevels.size(), 3u);
    ASSERT_EQ(catalogue->LocationInfos().size(), 3u);
    // Index 0 notes a location without fog and index 1 one with it. If all locations agreed, the
    // fog comparison in the loop could pass on a setting that never changes.
    bool fogSeen[2] = {false, false};
    // Goes over the catalogue's own lists by reference, so the addresses given to CreateLevel
    // point to entries that outlive the loop and not to temporary copies.
    for (std::vector<LocationInfo>* list : {&catalogue->_tutorialLocationInfos, &catalogue->_locationInfos}) {
        for (LocationInfo& location : *list) {
            fogSeen[location.FogConfiguration.IsFog ? 1 : 0] = true;
            for (LevelInfo& level : location.LocationLevels) {
                SCOPED_TRACE(location.LocationName + " / " + level.Name);
                manager->CreateLevel(&level, &location, nullptr);
                // The template arrives with a frame, so CurrentLevel is read only after this step.
                Step();
                Ref<LevelBase> made = manager->CurrentLevel();
                ASSERT_TRUE(made);
                EXPECT_EQ(made->sceneObject().name(), level.LevelTemplateAsset.Name() + "(Clone)");
                EXPECT_EQ(engine::RenderSettings::fog(), location.FogConfiguration.IsFog);
                EXPECT_EQ(engine::RenderSettings::ambientLight(), location.EnvironmentColor);
                ASSERT_TRUE(made->CameraController());
                EXPECT_EQ(made->CameraController()->CurrentCameraType(), "PlayerGameCamera");
                // Every level is armed with zones, the finish at its path's end counted with them (City 1 has a
                // pre-attack trigger and a pit, City 3 a sword zone, Desert 2 a pre-attack trigger).
                const struct {
                    const char* name;
                    size_t enemies, triggers;
                } armed[] = {{"Tutorial 1", 4, 3}, {"Tutorial 2", 5, 4}, {"City 1", 5, 6}, {"Desert Props", 5, 3},
                             {"Sword Dojo", 2, 3},
                           {"Arsenal Rampage", 5, 3}, {"Arsenal Boss", 3, 2}, {"Arsenal Streams", 5, 7},
                           {"City 4", 5, 7},
                           {"Arsenal Throwers", 4, 9},
                           {"City 2", 2, 3}, {"City 3", 2, 2}, {"Desert 1", 2, 3}, {"Desert 2", 2, 4},
                           {"Desert 3", 2, 3}};
                // A level without a row keeps 0 and 0 and fails as soon as it has an enemy or a
                // trigger, so a level added to the catalogue needs a row with exactly its name.
                // Arsenal Boss, for example, has 2 triggers: the finish and one zone.
                size_t enemies = 0, triggers = 0;
                for (const auto& row : armed)
                    if (level.Name == row.name) enemies = row.enemies, triggers = row.triggers;
                EXPECT_EQ(made->Enemies().size(), enemies);
                EXPECT_EQ(made->Triggers().size(), triggers);
                // Lets the level run on for a few frames before the next one is created, still
                // under this level's trace.
                Step(3);
            }
        }
    }
    EXPECT_TRUE(fogSeen[0] && fogSeen[1]) << "locations with fog and without";
}

TEST_F(LevelsContentTest, TheLookupByNameSearchesTheNormalLocationsOnly) {
    Ref<LocationsSettings> catalogue = LevelsManager::Instance()->CurrentLocationsSettings();
    // Filled in by the lookup: a failed search must leave it null, while a successful one sets it
    // to the location that holds the level.
    LocationInfo* location = nullptr;
    EXPECT_EQ(catalogue->LevelInfoByName("Tutorial_1", location), nullptr);
    EXPECT_EQ(location, nullptr);
    // The lookup takes "Desert_2" with an underscore, whereas the Name matched in the table above
    // is "Desert 2".
    LevelInfo* level = catalogue->LevelInfoByName("Desert_2", location);
    ASSERT_TRUE(level);
    EXPECT_EQ(location->LocationName, "Desert");
    EXPECT_EQ(catalogue->LevelNumber(location, level), 9);
}

// Desert 1 shows the visibility rules at its start: one enemy hidden behind the obstacle, one beyond the distance;
// each shows once what hides it is gone.
TEST_F(LevelsContentTest, DesertOneStartsWithAnEnemyBehindTheObstacleAndOneTooFar) {
    Ref<LevelsManager> manager = LevelsManager::Instance();
    LocationInfo* location = nullptr;
    LevelInfo* info = manager->CurrentLocationsSettings()->LevelInfoByName("Desert_1", location);
    ASSERT_TRUE(info);
    manager->CreateLevel(info, location, nullptr);
    Step(2);
    Ref<LevelBase> level = manager->CurrentLevel();
    ASSERT_TRUE(level);
    // The final return spells out an empty Ref because all returns of a lambda must deduce the
    // same type; a bare nullptr would not compile.
    const auto named = [&](const std::string& name) {
        for (const Ref<CharacterBase>& character : level->Characters())
            if (character && character->sceneObject().name() == name) return character;
        return Ref<CharacterBase>();
    };
    Ref<CharacterBase> behind = named("EnemyBehindObstacle");
    Ref<CharacterBase> far = named("EnemyTooFar");
    ASSERT_TRUE(behind && far);
    EXPECT_FALSE(behind->IsCharacterVisibleByCamera());
    EXPECT_FALSE(far->IsCharacterVisibleByCamera());

    level->transform().Find("Obstacle")->sceneObject().SetActive(false);
    far->transform().SetPosition(far->transform().position() - Vector3(0, 0, 30));
    // Visibility is refreshed as frames run, so without these steps the checks could still read
    // the answers from before the changes.
    Step(2);
    EXPECT_TRUE(behind->IsCharacterVisibleByCamera()) << "hidden by the obstacle only";
    EXPECT_TRUE(far->IsCharacterVisibleByCamera()) << "hidden by its distance only";
}

TEST_F(LevelsContentTest, ACatalogueWithEmptyPartsIsAContentErrorNamingFileAndField) {
    ExpectErrors();
    // The tutorial location has no levels, and the normal one has a level without a template. A
    // single load must report both, so checking may not stop at the first error.
    const std::string text = R"({"type": "LocationsSettings", "fields": {
        "_tutorialLocationInfos": [{"LocationName": "Empty", "LocationLevels": []}],
        "_locationInfos": [{"LocationName": "NoTemplate", "LocationLevels": [{"Name": "A"}]}]}})";
    engine::ContentLoader loader(Engine().resources());
    // The load still yields an asset: these errors are logged and do not make it fail. Locations
    // and levels are numbered from 0 in the messages, separately for each list.
    ASSERT_TRUE(loader.LoadAsset(text, "Levels/Broken.asset", "Levels/Broken"));
    EXPECT_TRUE(log.Contains("field '_tutorialLocationInfos': location 0 'Empty' has no levels"));
    EXPECT_TRUE(log.Contains("field '_locationInfos': location 0 'NoTemplate', level 0: no level template"));
}

}  // namespace
}  // namespace game
