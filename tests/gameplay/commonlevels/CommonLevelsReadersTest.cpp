/*
 * Checks the code that reads the common-levels manager from outside: the game container's getters,
 * the statistics' pre-fill of completed levels and the markers that look up a connector by type.
 * What these readers answer depends on whether the manager and a current level exist yet, so the
 * order in which a test first touches the container, the statistics and the manager is part of
 * what it checks. The last test plays from the sample catalogue's tutorial level on to its normal
 * one.
 */
#include <gtest/gtest.h>

#include "framework/core/startup/GameContainer.h"
#include "gameplay/commonlevels/CommonLevelsFixture.h"
#include "gameplay/markers/TransformWorldObjectConnector.h"
#include "gameplay/markers/TransformWorldObjectConnectorUiController.h"
#include "support/SampleCommonLevel.h"

namespace game {

// A common level that holds a marker connector of its own.
class ConnectorCommonLevel : public CommonLevel {
    ENGINE_TYPE(ConnectorCommonLevel, CommonLevel)

public:
    // The base fields are visited first, then the key that the template text in the marker test
    // fills in.
    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_connector", _connector);
    }
    Ref<TransformWorldObjectConnector> _connector;

protected:
    // Gives the connector only for its own type, and null otherwise. The null check comes first
    // because a level without a connector has no Type() to ask.
    Ref<Behaviour> FindWorldObjectConnector(const std::string& type) override {
        return _connector && _connector->Type() == type ? Ref<Behaviour>(_connector.Get()) : nullptr;
    }
};

namespace {

// What reads the common-level manager from outside: the game container, the statistics pre-fill and the markers.
class CommonLevelsReadersTest : public testing::CommonLevelsFixture {};

TEST_F(CommonLevelsReadersTest, TheContainerAnswersFromTheCurrentCommonLevelOnly) {
    WriteDefaultCatalogue();
    Ref<GameContainer> container = GameContainer::Instance();
    CurrentLevelAnalyticsInfo saved;
    // A name no catalogue level has, so reading it back shows that the container fell back to the
    // saved record.
    saved.LevelName = "saved";
    Statistics().SetLastLevelAnalyticsInfo(saved);

    auto expectNone = [&](const char* what) {
        EXPECT_FALSE(container->DefaultSpawnObjectsRoot()) << what;
        EXPECT_FALSE(container->PlayableGameCenterPoint()) << what;
        EXPECT_FALSE(container->CameraController()) << what;
        EXPECT_FALSE(container->MainCamera()) << what;
        EXPECT_EQ(container->CurrentLevelAnalyticsInfo().LevelName, "saved") << what;
    };
    expectNone("no manager");
    // Checked after all the getters have run, so one that made the manager on demand would be
    // caught here.
    EXPECT_FALSE(CommonLevelsManager::HasInstance()) << "asking does not make the manager";
    Manager();
    expectNone("no level");

    // The comma runs CreateLevel first and then yields the level it made.
    Ref<CommonLevel> level = (Manager()->CreateLevel(), Manager()->CurrentLevel());
    EXPECT_EQ(container->DefaultSpawnObjectsRoot(), level->SpawnObjectsRoot());
    EXPECT_EQ(container->PlayableGameCenterPoint(), Ref<Transform>(&level->CameraController()->transform()));
    EXPECT_EQ(container->CameraController(), level->CameraController());
    EXPECT_EQ(container->MainCamera(), level->CameraController()->CurrentCamera());
    EXPECT_EQ(container->CurrentLevelAnalyticsInfo().LevelName, "tutorial_1");
}

TEST_F(CommonLevelsReadersTest, ThePreFillWalksTheManagersCatalogue) {
    WriteDefaultCatalogue();
    Statistics();  // read before the manager exists: nothing to fill
    Restart();
    Statistics().SetCurrentLocationIndex(1);
    Statistics().SetCurrentLocationLevelIndex(2);
    Restart();
    // The manager has to exist before Statistics() is read again after the restart, since the
    // pre-fill takes the level names from its catalogue.
    Manager();
    // The saved position (1, 2) is Field_3. The levels before it, two tutorials and two of Field,
    // are filled in as completed; Field_3 itself is still to be played and gets no entry.
    EXPECT_EQ(Statistics().LevelsProgress(),
              (StatisticsManager::LevelsProgressMap{{"Tutorial_1_save", CommonLevelSaveInfo::CompletedDefault},
                                                    {"Tutorial_2_save", CommonLevelSaveInfo::CompletedDefault},
                                                    {"Field_1_save", CommonLevelSaveInfo::CompletedDefault},
                                                    {"Field_2_save", CommonLevelSaveInfo::CompletedDefault}}));
}

TEST_F(CommonLevelsReadersTest, TheTypeKeyedMarkersFollowTheCurrentCommonLevelsConnector) {
    // The two raw strings add a field to the level component and a child object to the template.
    // The child's "_level" refers back to the level component, so copying the template has to
    // redirect that reference to the copy.
    WriteCatalogue({}, {{"Markers",
                         {{"Marked", "Normal", "None", "ConnectorCommonLevel", R"(, "_connector": "Connector")",
                           R"(, {"name": "Connector", "components": [{"type": "TransformWorldObjectConnector",
                               "fields": {"_type": "Enemies", "_level": ":ConnectorCommonLevel"}}]})"}}}});
    Manager()->CreateLevel();
    auto level = Manager()->GetCurrentLevel<ConnectorCommonLevel>();
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->_connector);
    EXPECT_EQ(level->_connector->_level, Ref<CommonLevel>(level.Get())) << "the copy's connector names the copy";
    Ref<SceneObject> target = SceneObject::Create("Target");
    level->_connector->AddTarget(target->AddComponent<WorldObjectConnectorTransformTarget>());

    ExpectErrors();  // the marker itself has no cameras here, which is not what is looked at
    SceneObject& markers = *SceneObject::Create("Markers");
    Ref<SceneObject> marker = SceneObject::CreateTemplate("Marker");
    auto* controller = markers.AddComponent<TransformWorldObjectConnectorUiController>();
    controller->_elementTemplate = marker->AddComponent<TransformWorldObjectConnectorUiElement>();
    // Show looks the connector up by this type, so it is set beforehand. A type no level answers
    // to gives a log entry and no markers.
    controller->_type = "Other";
    controller->Show();
    EXPECT_TRUE(controller->TargetsUi().empty());
    EXPECT_TRUE(log.Contains("no common level holds a connector of type 'Other'"));
    // Hidden before the type changes, so the next Show makes a fresh lookup.
    controller->Hide();
    controller->_type = "Enemies";
    controller->Show();
    EXPECT_EQ(controller->TargetsUi().size(), 1u);
}

TEST_F(CommonLevelsReadersTest, TheGamesSampleCatalogueMakesItsTutorialLevelAndPlaysOn) {
    Ref<CommonLevel> level = test::SampleCommonLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(Name(level), "CommonTutorial(Clone)");
    EXPECT_EQ(level->TutorialType(), LevelTutorialTypes::TapInput);
    ASSERT_TRUE(level->CameraController() && level->CameraController()->CurrentCamera());
    Ref<CommonLevelsManager> manager = CommonLevelsManager::Instance();
    manager->StartLevel();
    level->FinishLevel(true);
    manager->CreateLevel();
    EXPECT_EQ(Name(manager->CurrentLevel()), "CommonNormal(Clone)");
    // One tutorial level comes before it in the sample catalogue, hence 2.
    EXPECT_EQ(manager->CurrentLevelAnalytics().LevelNumber, 2);
    Step();
}

}  // namespace
}  // namespace game
