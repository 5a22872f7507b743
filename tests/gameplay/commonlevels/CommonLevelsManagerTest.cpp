/*
 * Runs the common-levels manager through creating, starting, finishing and restarting levels, then
 * checks the saved statistics, the analytics events and the log. A default creation builds the
 * level at the position saved in the statistics; a win moves that position on, so the next
 * creation gives the next level, while a loss leaves it. The tests that run a series of cases call
 * ResetEngine in each round, so no counter carries over. A catalogue other than the default one is
 * written before the manager is first asked for a level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/commonlevels/CommonLevelsFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// The default catalogue holds two tutorial levels, then three in Field and three in Hills, and
// level numbers count through them in that order: Field_1 is 3 and Field_3 is 5. It stays in use
// after ResetEngine, so tests that keep it don't write it again.
class CommonLevelsManagerTest : public testing::CommonLevelsFixture {
protected:
    void SetUp() override {
        CommonLevelsFixture::SetUp();
        WriteDefaultCatalogue();
    }

    // Returns whatever the manager holds after the call: a failed creation gives the previous
    // level, or null if there was none.
    Ref<CommonLevel> CreateSaved() {
        Manager()->CreateLevel();
        return Manager()->CurrentLevel();
    }
    // Creates, starts and wins (or loses) the level the save points at.
    void Play(bool isWin) {
        Ref<CommonLevel> level = CreateSaved();
        Manager()->StartLevel();
        // Thirty frames are half a second. Events carry whole seconds, cut down and not rounded,
        // so this play reports time 0 and the 90 frames of the restart test report 1.
        Step(30);
        level->FinishLevel(isWin);
    }
    // The saved position moved on to `levelIndex` of the normal location `location` (0-based).
    static void SavePosition(int locationIndex, int levelIndex) {
        // The location index counts tutorial locations first: with the default catalogue (0, 0) is
        // Tutorial_1 and (1, 1) is Field_2.
        Statistics().SetCurrentLocationIndex(locationIndex);
        Statistics().SetCurrentLocationLevelIndex(levelIndex);
    }
};

TEST_F(CommonLevelsManagerTest, TheDefaultRequestMakesTheSavedLevelWithItsLookAndRecord) {
    // Fog is turned on first, so finding it off afterwards shows that the creation applied the
    // location's look.
    engine::RenderSettings::SetFog(true);
    Ref<CommonLevel> level = CreateSaved();
    ASSERT_TRUE(level);
    EXPECT_EQ(Name(level), "Tutorial_1(Clone)");
    EXPECT_EQ(level->CurrentState(), CommonLevelState::Initialized);
    EXPECT_TRUE(level->IsTutorial());
    EXPECT_TRUE(level->IsNormalLevel);
    EXPECT_FALSE(engine::RenderSettings::fog()) << "the tutorial location's fog is off";
    EXPECT_EQ(Manager()->CurrentLocationInfo()->LocationName, "Tutorial");
    const CurrentLevelAnalyticsInfo record = Manager()->CurrentLevelAnalytics();
    EXPECT_EQ(record.LevelNumber, 1);
    EXPECT_EQ(record.LevelName, "tutorial_1");
    EXPECT_EQ(record.LevelCount, 1);
    EXPECT_EQ(record.LevelDiff, "hard");
    EXPECT_EQ(record.LevelLoop, 1);
    EXPECT_EQ(record.LevelType, "normal");
    EXPECT_EQ(record.LevelGameMode, "classic");
    EXPECT_EQ(Statistics().LastLevelAnalyticsInfo(), record) << "saved for the container's fallback";
    EXPECT_TRUE(LevelEvents().empty());
}

TEST_F(CommonLevelsManagerTest, TheConfigBitsChooseWhatACreationDoes) {
    using Config = CommonLevelCreateConfig;
    struct Case {
        Config config;
        bool oldKept;
        bool newMade;
        bool fogApplied;
        CommonLevelState newState;
    };
    // CreateNewLevel without InitializeLevel leaves the new level in state None, DestroyOldLevel
    // alone leaves no current level, and None keeps the old one current. The fog changes only
    // under All; destroying, creating and initializing together leave it as it was.
    const Case cases[] = {
        {Config::All, false, true, true, CommonLevelState::Initialized},
        {Config::CreateNewLevel, true, true, false, CommonLevelState::None},
        {Config::DestroyOldLevel, false, false, false, CommonLevelState::None},
        {Config::DestroyOldLevel | Config::CreateNewLevel | Config::InitializeLevel, false, true, false,
         CommonLevelState::Initialized},
        {Config::None, true, false, false, CommonLevelState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.config));
        ResetEngine();
        Ref<CommonLevel> old = CreateSaved();
        engine::RenderSettings::SetFog(false);
        auto request = CommonCreateLevelInfo::Default();
        // Naming both location and level overrides the saved position, which still points at
        // Tutorial_1.
        request->LocationInfo = &Manager()->CurrentLocationsSettings()->_locationInfos[0];  // fog on
        request->LevelInfo = &request->LocationInfo->LevelInfos[0];
        request->Config = c.config;
        Manager()->CreateLevel(request);
        Step();

        EXPECT_EQ(static_cast<bool>(old), c.oldKept);
        Ref<CommonLevel> current = Manager()->CurrentLevel();
        EXPECT_EQ(Name(current), c.newMade ? "Field_1(Clone)" : c.oldKept ? "Tutorial_1(Clone)" : "<none>");
        EXPECT_EQ(engine::RenderSettings::fog(), c.fogApplied);
        if (c.newMade) {
            EXPECT_EQ(current->CurrentState(), c.newState);
            // Making a level saves its record even if the level is not initialized; a creation
            // that makes none leaves the earlier record.
            EXPECT_EQ(Statistics().LastLevelAnalyticsInfo().LevelName, "field_1");
            EXPECT_EQ(Statistics().LastLevelAnalyticsInfo().LevelNumber, 3);
        } else {
            EXPECT_EQ(Statistics().LastLevelAnalyticsInfo().LevelName, "tutorial_1");
        }
    }
}

// A level kept in the scene beside the new one must not count its finish for the new one.
TEST_F(CommonLevelsManagerTest, AKeptOldLevelNoLongerReportsItsFinish) {
    Ref<CommonLevel> old = CreateSaved();
    auto request = CommonCreateLevelInfo::Default();
    // Without DestroyOldLevel the old level lives on and can still be finished by whoever holds
    // it, while the manager now follows the new one.
    request->Config = CommonLevelCreateConfig::CreateNewLevel | CommonLevelCreateConfig::InitializeLevel;
    Manager()->CreateLevel(request);
    old->FinishLevel(true);
    EXPECT_TRUE(LevelEvents().empty());
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 0);
}

TEST_F(CommonLevelsManagerTest, ALevelFinishedTwiceSendsOneEventAndCountsOneWin) {
    Ref<CommonLevel> level = CreateSaved();
    std::vector<CommonLevelState> states;
    // Added after the creation, so the change to Initialized has already passed and the list
    // begins with Started.
    level->OnLevelStateChanged.Add([&](CommonLevelState state) { states.push_back(state); });
    Manager()->StartLevel();
    level->FinishLevel(true);
    level->FinishLevel(false);
    EXPECT_EQ(EventNames(), (Names{"level_start(tutorial_1)", "level_finish(win)"}));
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 1);
    EXPECT_EQ(Statistics().CurrentLocationLevelIndex(), 1);
    EXPECT_EQ(level->Progress(), 1.0f) << "the second call changes nothing";
    EXPECT_TRUE(level->FinishInfo().IsWin);
    EXPECT_EQ(level->FinishInfo().FinishType, "Default");
    EXPECT_EQ(states, (std::vector<CommonLevelState>{CommonLevelState::Started, CommonLevelState::Finished}));
}

TEST_F(CommonLevelsManagerTest, ABonusWinRaisesTheBonusCounterOnlyWithTheFlag) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        ResetEngine();
        // The flag goes in with the round's first Manager call, ahead of Play, whose own calls
        // pass none.
        Manager(flag);
        SavePosition(1, 1);  // Field_2, a bonus level
        Play(true);
        EXPECT_EQ(Statistics().CompletedBonusLevelsCount(), flag ? 1 : 0);
        EXPECT_EQ(Statistics().CompletedLevelsCount(), flag ? 0 : 1);
        // The full count takes in both kinds, 1 + 0 or 0 + 1, so the flag doesn't change it.
        EXPECT_EQ(Statistics().FullCompletedLevelsCount(), 1);
        Manager()->CreateLevel();
        EXPECT_EQ(Name(Manager()->CurrentLevel()), "Field_3(Clone)");
        EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelNumber, 5) << "from the catalogue, not the counters";
    }
}

TEST_F(CommonLevelsManagerTest, AWinMovesOnThroughEveryLocationAndALossStays) {
    Names played;
    Play(false);
    played.push_back(Name(Manager()->CurrentLevel()));
    for (int i = 0; i < 9; ++i) {
        Play(true);
        played.push_back(Name(Manager()->CurrentLevel()));
    }
    // Finishing doesn't replace the current level, so each entry is the level just played.
    // Tutorial_1 appears for the loss and again for the first win; eight wins cover the 2 + 3 + 3
    // levels, and the ninth is on Field_1, since play returns to the first normal location and not
    // to the tutorial.
    EXPECT_EQ(played,
              (Names{"Tutorial_1(Clone)", "Tutorial_1(Clone)", "Tutorial_2(Clone)", "Field_1(Clone)", "Field_2(Clone)",
                     "Field_3(Clone)", "Hills_1(Clone)", "Hills_2(Clone)", "Hills_3(Clone)", "Field_1(Clone)"}));
    // This level was made with eight wins behind it: two on tutorials and six on the six normal
    // levels, which is one full pass, so the loop is 1 + 6 / 6 = 2. The number is the place in the
    // catalogue and stays 3.
    EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelLoop, 2) << "the normal levels' second pass";
    EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelNumber, 3);
}

TEST_F(CommonLevelsManagerTest, RestartReportsARestartAndMakesTheLevelAgainCountingNothing) {
    Ref<CommonLevel> level = CreateSaved();
    Manager()->StartLevel();
    Step(90);
    Manager()->RestartLevel();
    const std::vector<engine::AnalyticsEvent> events = LevelEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Parameter(events[1], "result"), "restart");
    EXPECT_EQ(Parameter(events[1], "time"), "1");
    Step();
    EXPECT_FALSE(level) << "the old copy is gone";
    EXPECT_EQ(Name(Manager()->CurrentLevel()), "Tutorial_1(Clone)");
    // The new copy waits in Initialized: a restart doesn't start it, which is why the started
    // count stays 1.
    EXPECT_EQ(Manager()->CurrentLevel()->CurrentState(), CommonLevelState::Initialized);
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 0);
    EXPECT_EQ(Statistics().CurrentLocationLevelIndex(), 0);
    EXPECT_EQ(Statistics().StartedLevelsCount(), 1);
}

TEST_F(CommonLevelsManagerTest, StartAndRestartWithoutALevelOrTwiceAreWarnedAndSendNothing) {
    Manager()->StartLevel();
    EXPECT_TRUE(log.Contains("StartLevel without a current level"));
    // With nothing to restart, no finish is reported, but the level at the saved position is made
    // all the same.
    Manager()->RestartLevel();
    EXPECT_TRUE(log.Contains("RestartLevel without a current level"));
    EXPECT_TRUE(LevelEvents().empty());
    ASSERT_TRUE(Manager()->CurrentLevel()) << "the restart still makes the current level";

    Manager()->StartLevel();
    Manager()->StartLevel();
    EXPECT_TRUE(log.Contains("is already started"));
    Manager()->CurrentLevel()->FinishLevel(true);
    Manager()->StartLevel();
    EXPECT_TRUE(log.Contains("is already finished"));
    EXPECT_EQ(EventNames(), (Names{"level_start(tutorial_1)", "level_finish(win)"}));
    EXPECT_EQ(Statistics().StartedLevelsCount(), 1);
    EXPECT_EQ(Statistics().CompletedLevelsCount(), 1);
}

TEST_F(CommonLevelsManagerTest, TheBestProgressOfACompletedLevelSurvivesALaterLoss) {
    Play(true);
    EXPECT_EQ(Statistics().ProgressForLevel("Tutorial_1_save"), (CommonLevelSaveInfo{1.0f, true, 0.0f}));
    // The win moved the saved position to Tutorial_2. Without this step back the loss would be
    // recorded there and prove nothing about Tutorial_1.
    SavePosition(0, 0);
    Play(false);
    EXPECT_EQ(Statistics().ProgressForLevel("Tutorial_1_save").Progress, 1.0f);
    EXPECT_TRUE(Statistics().IsLevelComplete("Tutorial_1_save"));
    EXPECT_FALSE(Statistics().IsLevelComplete("Tutorial_2_save"));
}

TEST_F(CommonLevelsManagerTest, ThePauseOfAStartedLevelIsReportedOnceAsALeaveAtTheNextCreation) {
    CreateSaved();
    SendAway(5);
    EXPECT_EQ(Statistics().LastStartedLevelInfo(), LastCommonLevelSavedProgressInfo::Empty) << "not started yet";
    Manager()->StartLevel();
    Step(150);
    SendAway(5);
    EXPECT_EQ(Statistics().LastStartedLevelInfo().Time, 2);

    // The record saved by the pause survives the restart; the events sent earlier don't, so the
    // list below has no level_start.
    Restart();
    CreateSaved();
    // The first creation reports the leave and uses up the saved record, so this one has nothing
    // left to send.
    CreateSaved();
    const std::vector<engine::AnalyticsEvent> events = LevelEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Parameter(events[0], "result"), "leave");
    EXPECT_EQ(Parameter(events[0], "time"), "2");
    EXPECT_EQ(Parameter(events[0], "level_count"), "1") << "the left level's count, not the new one's";
    EXPECT_EQ(Parameter(events[0], "level_name"), "tutorial_1");
}

TEST_F(CommonLevelsManagerTest, TheEventsCarryTheirParametersInOrder) {
    Play(false);
    const std::vector<engine::AnalyticsEvent> events = LevelEvents();
    ASSERT_EQ(events.size(), 2u);
    // Entries are listed in the order they were sent, so a changed order fails the comparison,
    // which a lookup by key would miss.
    auto keys = [](const engine::AnalyticsEvent& event) {
        Names names;
        for (const auto& entry : *event.parameters) names.push_back(entry.first + "=" + entry.second.ToString());
        return names;
    };
    const Names level{"level_number=1", "level_name=tutorial_1", "level_count=1",     "level_diff=hard",
                      "level_loop=1",   "level_random=False",    "level_type=normal", "game_mode=classic"};
    EXPECT_EQ(keys(events[0]), level);
    Names finish = level;
    finish.insert(finish.end(), {"progress=0", "time=0", "result=lose"});
    EXPECT_EQ(keys(events[1]), finish);
}

TEST_F(CommonLevelsManagerTest, TheLoopCountsPassesOverTheNormalLevelsOnly) {
    struct Case {
        int tutorials;
        int levels;
        int completed;
        int loop;
    };
    // `levels` includes the tutorials, and the loop is 1 + (completed - tutorials) / normal levels
    // in whole numbers. With 5 of 25, 14 completed gives 9 / 20 and loop 1, and 25 gives 20 / 20
    // and loop 2; with 0 of 3, 7 completed gives 7 / 3 = 2 and loop 3. It stays 1 while tutorials
    // are unfinished (4 of 5) and where no normal level exists to divide by.
    const Case cases[] = {{5, 25, 14, 1}, {5, 25, 25, 2}, {5, 25, 4, 1}, {5, 5, 7, 1}, {0, 3, 7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorials) + " of " + std::to_string(c.levels) + ", " +
                     std::to_string(c.completed) + " completed");
        ResetEngine();
        std::vector<LevelSpec> tutorials, normals;
        for (int i = 0; i < c.tutorials; ++i) tutorials.push_back({"T" + std::to_string(i)});
        for (int i = c.tutorials; i < c.levels; ++i) normals.push_back({"N" + std::to_string(i)});
        WriteCatalogue(tutorials.empty() ? std::vector<LocationSpec>{} : std::vector<LocationSpec>{{"T", tutorials}},
                       normals.empty() ? std::vector<LocationSpec>{} : std::vector<LocationSpec>{{"N", normals}});
        Statistics().SetCompletedLevelsCount(c.completed);
        if (normals.empty()) ExpectErrors();  // the saved position moves past the tutorial into nothing
        auto request = CommonCreateLevelInfo::Default();
        // The tutorial-only case has no normal location, so element 0 of that list must not be
        // touched there.
        request->LocationInfo = c.tutorials ? &Manager()->CurrentLocationsSettings()->_tutorialLocationInfos[0]
                                            : &Manager()->CurrentLocationsSettings()->_locationInfos[0];
        Manager()->CreateLevel(request);
        EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelLoop, c.loop);
    }
}

TEST_F(CommonLevelsManagerTest, ALevelWithoutTemplateOrCommonLevelIsAnErrorAndChangesNothing) {
    // Plain is usable, NoRoot has a template whose root holds no common level, and Missing has no
    // template.
    WriteCatalogue(
        {}, {{"Broken", {{"Plain"}, {"NoRoot", "Normal", "None", "Transform"}, {"Missing", "Normal", "None", ""}}}});
    ExpectErrors();
    Ref<CommonLevel> level = CreateSaved();
    ASSERT_TRUE(level);
    for (int index : {1, 2}) {
        auto request = CommonCreateLevelInfo::Default();
        request->LevelInfo = &Manager()->CurrentLocationInfo()->LevelInfos[static_cast<size_t>(index)];
        Manager()->CreateLevel(request);
        EXPECT_EQ(Manager()->CurrentLevel(), level);
    }
    EXPECT_TRUE(log.Contains("level 'NoRoot_save' of location 'Broken' can't be created"));
    EXPECT_TRUE(log.Contains("level 'Missing_save' of location 'Broken' can't be created"));
    // A destruction may take effect only at the end of a frame, so the old level is checked once
    // more after one.
    Step();
    EXPECT_TRUE(level) << "the old level stays";
}

TEST_F(CommonLevelsManagerTest, TheCurrentLocationSkipsEmptyLocationsAndEndsWhenAllAreEmpty) {
    // EmptyTutorial is location 0, Empty 1 and Full 2. The skip is written back to the statistics,
    // so the saved index becomes 2.
    WriteCatalogue({{"EmptyTutorial", {}}}, {{"Empty", {}}, {"Full", {{"Full_1"}}}});
    EXPECT_EQ(Name(CreateSaved()), "Full_1(Clone)");
    EXPECT_EQ(Statistics().CurrentLocationIndex(), 2);

    ResetEngine();
    WriteCatalogue({{"EmptyTutorial", {}}}, {{"Empty", {}}, {"AlsoEmpty", {}}});
    ExpectErrors();
    EXPECT_FALSE(CreateSaved());
    EXPECT_TRUE(log.Contains("no location has a level"));
}

TEST_F(CommonLevelsManagerTest, NegativeSavedIndicesReadAsZero) {
    // The lowest int has no positive counterpart, so it also covers the case where flipping the
    // sign would overflow.
    SavePosition(-3, std::numeric_limits<int>::min());
    ExpectErrors();  // the catalogue's own lookup names the bad location index
    EXPECT_EQ(Name(CreateSaved()), "Tutorial_1(Clone)");
    EXPECT_TRUE(log.Contains("\"current_location_level_index\" is -2147483648; read as 0"));
}

TEST_F(CommonLevelsManagerTest, ThePauseSaveAndTheCameraColourFollowTheCurrentLevel) {
    Manager()->SetCameraColor(Color(1, 0, 0, 1));
    EXPECT_TRUE(log.Contains("SetCameraColor: the current level has no camera"));
    Ref<CommonLevel> level = CreateSaved();
    Manager()->SetCameraColor(Color(1, 0, 0, 1));
    EXPECT_EQ(level->CameraController()->CurrentCamera()->backgroundColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(Manager()->GetCurrentLevel<CommonLevel>(), level);
    EXPECT_EQ(CommonLevelsManager::SpecificInstance<CommonLevelsManager>(), Manager());
    EXPECT_EQ(level->PlayableGameCenterPoint(), Ref<Transform>(&level->CameraController()->transform()));
    EXPECT_EQ(level->SpawnObjectsRoot()->sceneObject().name(), "Spawn");
}

}  // namespace
}  // namespace game
