/*
 * Places the location progress row over the game's own catalogue and reads back what its dots
 * show. The tests change the current location's levels in place and then call Show, which reads
 * the catalogue and the saved progress anew, so edits have to come first. Dots and pictures are
 * laid out within Show, while the background takes its width a frame later. The last test starts a
 * real level instead and checks the row that sits inside the game screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/locations/LocationProgressUiController.h"
#include "gameplay/markers/WorldObjectConnectorUiController.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/HudPartTest.h"
#include "gameplay/settings/AnimatedSettingsComponent.h"

namespace game {
namespace {

using Types = std::vector<std::string>;

// The game's location row over the real catalogue.
class LocationRowTest : public testing::HudPartTest {
protected:
    // A fatal failure in here keeps the test body from running, so the tests use the row without
    // checking it again.
    void SetUp() override {
        HudPartTest::SetUp();
        row = Place<LocationProgressUiController>("UI/Locations/LocationProgressRow");
        ASSERT_TRUE(row);
        row->Create();
        // Past the tutorial: the first normal location, whose second level is being played.
        StatisticsManager& statistics = StatisticsManager::Instance();
        // The running index counts the tutorial locations first, so their number is the index of
        // the first normal location.
        statistics.SetCurrentLocationIndex(Catalogue()->TutorialLocationInfos().size());
        statistics.SetCurrentLocationLevelIndex(1);
    }

    static Ref<LocationsSettings> Catalogue() { return LevelsManager::Instance()->CurrentLocationsSettings(); }
    // This is a reference into the catalogue, so a change made through it is what the row shows at
    // its next Show. It needs a location at the saved index.
    static LocationInfo& Current() { return *Catalogue()->CurrentLocation(); }

    // What each active dot shows: its progress look and whether its mode icon is on.
    Types Dots() const {
        // Dots that the row keeps but does not need are inactive and are left out, so the result
        // has one entry for each dot in use.
        Types shown;
        for (const Ref<LocationProgressUiElement>& dot : row->CreatedElements()) {
            if (!dot->sceneObject().activeSelf()) continue;
            const Transform& dotTransform = dot->transform();
            // The glow is asked first: a dot with both glow and check would read as "current", and
            // one with neither as "ahead".
            std::string look = dotTransform.Find("Dot/Glow")->sceneObject().activeSelf()    ? "current"
                               : dotTransform.Find("Dot/Check")->sceneObject().activeSelf() ? "completed"
                                                                                            : "ahead";
            // The star stands for a running animator, which the tests expect on the level being
            // played alone.
            if (dot->_mainImageAnimator->enabled()) look += "*";
            if (!dot->_levelImageRoot->activeSelf()) look += " (no icon)";
            shown.push_back(look);
        }
        return shown;
    }

    Ref<LocationProgressUiController> row;
};

TEST_F(LocationRowTest, AfterAWinTheWonLevelIsCompletedAndTheNextCurrentBetweenTheTwoPictures) {
    ASSERT_EQ(Current().LocationLevels.size(), 4u);
    row->Show();
    EXPECT_EQ(Dots(), (Types{"completed", "current*", "ahead", "ahead"}));

    const Transform& layout = row->_progressElementsRoot->transform();
    // Four dots and a picture at either end make six children, with the pictures at 0 and 5.
    ASSERT_EQ(layout.childCount(), 6);
    EXPECT_TRUE(layout.GetChild(0)->sceneObject().GetComponent<LocationImageUiElement>());
    EXPECT_TRUE(layout.GetChild(5)->sceneObject().GetComponent<LocationImageUiElement>()) << "the next picture last";
    // No frame has passed since Show, so these positions hold only if Show itself does the layout.
    const float from = engine::RectTransform::On(*layout.GetChild(0)).anchoredPosition().x;
    const float to = engine::RectTransform::On(*layout.GetChild(5)).anchoredPosition().x;
    EXPECT_LT(from, to) << "laid out at once";

    const float widthBefore = row->_background->sizeDelta().x;
    Step(2);
    EXPECT_FLOAT_EQ(row->_background->sizeDelta().x, to - from + row->_additionalWidthBackground)
        << "the background spans the pictures one frame later (was " << widthBefore << ")";
}

TEST_F(LocationRowTest, ALongLocationShrinksTheRowAndAShorterOneHidesTheDotsItDoesNotNeed) {
    struct Case {
        size_t levels;
        float scale;
        size_t activeDots;
    };
    std::vector<LevelInfo>& levels = Current().LocationLevels;
    // A copy is needed: assign below replaces the elements of the vector, so its argument may not
    // refer to one of them.
    const LevelInfo level = levels[0];
    const Transform& layout = row->_progressElementsRoot->transform();
    // The longest location comes first. It makes ten dots, and the shorter ones then leave 2 and 5
    // of them inactive, so the count of created dots stays at 10.
    for (const Case& c : {Case{10, 0.8f, 10}, Case{8, 0.9f, 8}, Case{5, 1.0f, 5}}) {
        SCOPED_TRACE(c.levels);
        levels.assign(c.levels, level);
        row->Show();
        EXPECT_EQ(Dots().size(), c.activeDots);
        EXPECT_EQ(row->CreatedElements().size(), 10u) << "dots are kept, never destroyed";
        // The scale is checked on all children, the two pictures and the inactive dots included.
        for (int i = 0; i < layout.childCount(); ++i)
            EXPECT_NEAR(layout.GetChild(i)->localScale().x, c.scale, 1e-5f) << i;
    }
}

TEST_F(LocationRowTest, EachGameModeHasItsIconAndAModeWithoutAnEntryShowsNone) {
    std::vector<LevelInfo>& levels = Current().LocationLevels;
    // The three levels changed here cover two modes with an icon and one without. The fourth keeps
    // the mode from the catalogue.
    levels[0].GameMode = "mystery";
    levels[1].GameMode = "sword";
    levels[2].GameMode = "unheard-of";
    row->Show();
    EXPECT_EQ(Dots(), (Types{"completed", "current*", "ahead (no icon)", "ahead"}));
    // The sprites are compared by identity, so the dot has to show the very asset that Resources
    // hands out.
    EXPECT_EQ(row->CreatedElements()[0]->_levelImage->sprite(),
              Resources::Load<engine::Sprite>("UI/Locations/ModeMystery").Get());
}

TEST_F(LocationRowTest, ADotWithoutTheLookOfItsProgressIsAContentErrorNamingIt) {
    ExpectErrors();
    row->Show();
    // With level 1 being played, dot 2 is still ahead, and the look for that is the type Disabled.
    Ref<LocationProgressUiElement> dot = row->CreatedElements()[2];
    // Only this dot's own list loses its last entry, and the test relies on that entry being
    // Disabled. Initialize is then called on the dot directly, so the others are not touched.
    dot->_elementProgressInfos.pop_back();
    dot->Initialize(Current().LocationLevels[2], 2);
    EXPECT_TRUE(
        log.Contains("LocationProgressUiElement on 'LevelDot(Clone)': field '_elementProgressInfos' has no entry of "
                     "type Disabled"));
}

TEST_F(LocationRowTest, TheGameScreenOverTheFirstLevelShowsTheRowThePanelAndTheMarkers) {
    SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
    // This takes back the progress from SetUp, so that the saved indices name the same location
    // and level that are passed to CreateLevel.
    StatisticsManager::Instance().SetCurrentLocationIndex(0);
    StatisticsManager::Instance().SetCurrentLocationLevelIndex(0);
    Ref<LevelsManager> manager = LevelsManager::Instance();
    LocationInfo& tutorial = manager->CurrentLocationsSettings()->_tutorialLocationInfos.at(0);
    manager->CreateLevel(&tutorial.LocationLevels.at(0), &tutorial, nullptr);
    Step(3);
    Ref<GameScreen> gameScreen = ScreensManager::Instance()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(gameScreen);
    ASSERT_TRUE(gameScreen->IsActive());

    // This is the game screen's own row, not the one SetUp placed.
    Ref<LocationProgressUiController> shown = gameScreen->GetComponentInChildren<LocationProgressUiController>();
    ASSERT_TRUE(shown);
    std::vector<bool> current;
    for (const Ref<LocationProgressUiElement>& dot : shown->CreatedElements())
        current.push_back(dot->_mainImageAnimator->enabled());
    EXPECT_EQ(current, (std::vector<bool>{true, false, false})) << "the tutorial's three levels, the first being played";

    Ref<AnimatedSettingsComponent> panel = gameScreen->GetComponentInChildren<AnimatedSettingsComponent>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsOpen());
    Ref<WorldObjectConnectorUiController> markers =
        gameScreen->GetComponentInChildren<WorldObjectConnectorUiController>();
    ASSERT_TRUE(markers);
    // The marker count is compared with the level's connector rather than with a fixed number, so
    // the level's content may change.
    EXPECT_EQ(markers->TargetsUi().size(),
              manager->CurrentLevel()->TransformWorldObjectConnector()->CurrentTargets().size());
}

}  // namespace
}  // namespace game
