/*
 * Plays the level flow from a saved position through creation, win, loss, pause and restart, and
 * checks which level comes next, what is saved and what is reported to analytics. Much of it rests
 * on the calls list, in which the fixture and its probes record screen, block and weapon calls in
 * order; tests clear it just before the step they examine. A template that is not cached arrives
 * in a later frame, so the number of Step calls before a check matters. Drag takes a level from
 * the menu into play, and Restart starts the game anew while the save stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/states/GameStateSeams.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/ui/switchables/SwitchableByInputUiElement.h"
#include "framework/ui/switchables/UiSeams.h"
#include "gameplay/input/CommonInputReader.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/startweapon/WeaponsManager.h"
#include "gameplay/weapons/ProbeWeapon.h"
#include "meta/skins/SwordSkinReward.h"
#include "meta/skins/WeaponSkinReward.h"
#include "platform/render/RenderSettings.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class LevelFlowTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteDefaultCatalogue();
    }

    static std::string Name(const Ref<LevelBase>& level) { return level ? level->sceneObject().name() : "<none>"; }
    static StatisticsManager& Statistics() { return StatisticsManager::Instance(); }
    static GameState State() { return GameStateManager::Instance()->GameState(); }
    template <class T>
    static Ref<RewardSO> Skin(const std::string& id) {
        Ref<T> skin = DataAsset::Create<T>();
        skin->_skin.SkinId = id;
        return skin;
    }
    static Ref<RewardSO> WeaponSkin(const std::string& id) { return testing::ProbeWeaponSkin(id); }
};

TEST_F(LevelFlowTest, AFreshSaveCreatesTheFirstTutorialLevelInTheCreationOrder) {
    // Fog starts off, so the "fog" seen by the callback can only have been switched on while the
    // level was being created.
    engine::RenderSettings::SetFog(false);
    Ref<LevelsManager> manager = Manager();
    ScreensManager::Instance()->BlockUi();  // held, as by the loading popup, so the finishing step's unblock shows
    calls.clear();
    std::vector<std::string> seenByCallback;
    // The values are captured inside the callback because they differ later: the state is not yet
    // Menu there, but is once the creation has finished. The lambda holds a reference to
    // seenByCallback and runs during the Step below, so the vector has to outlive that call.
    manager->CreateLevel([&] {
        seenByCallback = {Name(manager->CurrentLevel()), engine::RenderSettings::fog() ? "fog" : "no fog",
                          manager->CurrentLevelAnalytics().LevelName,
                          State() == GameState::Menu ? "initialized" : "not initialized"};
    });
    EXPECT_FALSE(manager->CurrentLevel()) << "the template arrives in a later frame";
    Step();

    EXPECT_EQ(seenByCallback, (Calls{"Tutorial_1(Clone)", "fog", "Tutorial_1", "not initialized"}));
    EXPECT_EQ(calls, (Calls{"UnBlockUi", "GameScreen"})) << "the finishing step after the initialization";
    EXPECT_EQ(State(), GameState::Menu);
    const CurrentLevelAnalyticsInfo record = manager->CurrentLevelAnalytics();
    EXPECT_EQ(record.LevelNumber, 1);
    EXPECT_EQ(record.LevelCount, 1);
    EXPECT_EQ(record.LevelLoop, 1);
    EXPECT_EQ(record.LevelType, "normal");
    EXPECT_EQ(record.LevelDiff, "hard");
    EXPECT_EQ(record.LevelGameMode, "classic");
    EXPECT_TRUE(LevelEvents().empty()) << "no level was left";
    ASSERT_TRUE(manager->CurrentLevel()->CurrentLocationInfo());
    EXPECT_EQ(manager->CurrentLevel()->CurrentLocationInfo()->LocationName, "Tutorial");
}

TEST_F(LevelFlowTest, WinsRollOnThroughTheTutorialOnceAndTheNormalLocationsForEver) {
    Ref<LevelBase> level = CreateSavedLevel();
    std::vector<std::string> played;
    std::vector<int> numbers, loops;
    // Eleven wins cover the 2 tutorial levels, the 6 normal ones and 3 of the second pass, enough
    // to show that the tutorial does not come back.
    for (int i = 0; i < 11; ++i) {
        played.push_back(Name(level));
        numbers.push_back(Manager()->CurrentLevelAnalytics().LevelNumber);
        loops.push_back(Manager()->CurrentLevelAnalytics().LevelLoop);
        Drag();
        level->LevelFinished(true);
        WinScreenNext();
        // Same variable as before the win: the Ref turns false by itself when its object is
        // destroyed, so it is checked before it is pointed at the new level.
        EXPECT_FALSE(level) << "the old level is destroyed";
        level = Manager()->CurrentLevel();
    }
    EXPECT_EQ(played, (Calls{"Tutorial_1(Clone)", "Tutorial_2(Clone)", "Forest_1(Clone)", "Forest_2(Clone)",
                             "Forest_3(Clone)", "Desert_1(Clone)", "Desert_2(Clone)", "Desert_3(Clone)",
                             "Forest_1(Clone)", "Forest_2(Clone)", "Forest_3(Clone)"}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The values follow (number - 1) / 8 + 1 in whole numbers: level 8 gives 1 and level 9 gives
    // 2. The two tutorial levels count among the 8.
    EXPECT_EQ(loops, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2})) << "8 levels in the catalogue";
    // The saved location index is not wrapped: 0 is the tutorial, 1 and 2 the first forest and
    // desert, 3 and 4 the second. The eleventh win ends the second forest, hence 4.
    EXPECT_EQ(Statistics().CurrentLocationIndex(), 4) << "the second pass reached the desert";
}

TEST_F(LevelFlowTest, AWinShowsItsScreenAtOnceAndMovesOnBehindABlock) {
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    calls.clear();
    Statistics().SetLastChoseWeapon("gun");
    SwordSkinResourceHandler::Instance()->_availableProgressSkins = {Skin<SwordSkinReward>("SwordSkin")};
    // No frame is stepped before the checks, so the screen, the cleared weapon and the new state
    // all have to come from this call itself.
    level->LevelFinished(true);
    EXPECT_EQ(calls, (Calls{"WinScreen(SwordSkin)", "HideGameScreen"}))
        << "the sword store's skin when the weapon store has none";
    EXPECT_EQ(Statistics().LastChoseWeapon(), "") << "a win clears the chosen weapon";
    EXPECT_EQ(State(), GameState::Finish);

    calls.clear();
    WinScreenNext();
    // The flow's second block and second unblock change nothing more.
    EXPECT_EQ(calls, (Calls{"BlockUi", "Interstitial(win_screen)", "UnBlockUi", "HideWinScreen", "GameScreen"}));
    EXPECT_EQ(Name(Manager()->CurrentLevel()), "Tutorial_2(Clone)");
    EXPECT_TRUE(ScreensManager::Instance()->GetCurrentScreen<GameScreen>());
}

// The flow relies on its block over the next level's load; an interstitial that is not ready must not end it, or a
// press during the load would reach the old screens.
TEST_F(LevelFlowTest, AnInterstitialThatIsNotReadyLeavesTheFlowsBlockOverTheLoad) {
    recordInterstitials = false;
    Restart();
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    level->LevelFinished(true);
    calls.clear();
    // The request alone leaves the load pending, which lets the test look at the block before the
    // Step below brings the template.
    WinScreenNextRequest();
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked()) << "the template is still loading";
    EXPECT_EQ(calls, Calls{"BlockUi"});
    Step();
    EXPECT_EQ(calls, (Calls{"BlockUi", "next level", "UnBlockUi", "HideWinScreen", "GameScreen"}));
    EXPECT_EQ(Name(Manager()->CurrentLevel()), "Tutorial_2(Clone)");
    // One such event shows that an interstitial was asked for and turned down, so the block was
    // kept in the very case this test is about.
    size_t notAvailable = 0;
    for (const engine::AnalyticsEvent& event : AppMetrica::AppMetricaInstance().record().events)
        if (event.name == "video_ads_available" && Parameter(event, "result") == "not_available") ++notAvailable;
    EXPECT_EQ(notAvailable, 1u);
}

TEST_F(LevelFlowTest, ALossShowsItsScreenAfterTheDelayAndReplaysTheLevelWithOneMoreStart) {
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    Statistics().SetLastChoseWeapon("gun");
    calls.clear();
    level->LevelFinished(false);
    // A step is 1/60 s: 59 steps stay just under the 1 s delay and two more take it to 61/60 s,
    // just past it.
    Step(59);
    EXPECT_EQ(calls, Calls{}) << "1 s of game time has not passed";
    Step(2);
    EXPECT_EQ(calls, (Calls{"LoseScreen", "HideGameScreen"}));

    Manager()->FinishLevelCompletely("lose_screen", nullptr);
    EXPECT_EQ(Name(Manager()->CurrentLevel()), "Tutorial_1(Clone)") << "the old level until the template arrives";
    Step();
    EXPECT_EQ(Name(Manager()->CurrentLevel()), "Tutorial_1(Clone)");
    // Both copies carry the same name, so comparing the Refs is what tells the replay from the
    // lost level.
    EXPECT_NE(Manager()->CurrentLevel(), level) << "a new copy of the same level";
    // LevelCount goes up with each start, replays included, while LevelNumber is the place in the
    // sequence and stays at 1 after a loss.
    EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelCount, 2);
    EXPECT_EQ(Manager()->CurrentLevelAnalytics().LevelNumber, 1);
    EXPECT_EQ(Statistics().LastChoseWeapon(), "gun") << "a loss keeps the chosen weapon";
    EXPECT_FALSE(level) << "the lost level is destroyed";
}

// Pausing is what triggers the save. The three cases pause before the first drag, during play and
// after the finish; the middle one alone expects a record.
TEST_F(LevelFlowTest, ThePauseSaveWritesOnlyWhileALevelIsPlayed) {
    struct Case {
        const char* name;
        int drags;
        bool finish;
        LastCommonLevelSavedProgressInfo expected;
    };
    for (const Case& c : {Case{"menu", 0, false, LastCommonLevelSavedProgressInfo::Empty},
                          Case{"game", 1, false, LastCommonLevelSavedProgressInfo{2, 0.25f}},
                          Case{"finish", 1, true, LastCommonLevelSavedProgressInfo::Empty}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Saves outlive a Restart, so the key is deleted to let each case begin without the record
        // of the case before it.
        engine::SaveFiles::DeleteKey("last_started_level_info");
        Ref<LevelBase> level = CreateSavedLevel();
        for (int i = 0; i < c.drags; ++i) Drag();
        Step(120);
        level->Player()->SetCurrentProgress(0.25f);
        if (c.finish) level->LevelFinished(false);
        Engine().SetPaused(true);
        EXPECT_EQ(Statistics().LastStartedLevelInfo(), c.expected);
    }
}

TEST_F(LevelFlowTest, ALevelLeftByClosingTheGameIsReportedOnceAtTheNextStart) {
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    Step(150);
    level->Player()->SetCurrentProgress(0.4f);
    // The pause writes the record of the level in play. After the restart, creating a level finds
    // that record, reports it as a "leave" and resets it to Empty.
    Engine().SetPaused(true);

    Restart();
    CreateSavedLevel();
    std::vector<engine::AnalyticsEvent> events = LevelEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_finish");
    EXPECT_EQ(Parameter(events[0], "result"), "leave");
    EXPECT_EQ(Parameter(events[0], "time"), "3") << "2.5 s rounds to the nearest second";
    EXPECT_EQ(Parameter(events[0], "progress"), "40");
    EXPECT_EQ(Parameter(events[0], "level_count"), "1") << "the count of the level that was left";
    EXPECT_EQ(Parameter(events[0], "level_name"), "Tutorial_1");
    EXPECT_EQ(Statistics().LastStartedLevelInfo(), LastCommonLevelSavedProgressInfo::Empty);

    // A second restart with no play in between: had the record not been reset, the same leave
    // would be reported again here.
    Restart();
    CreateSavedLevel();
    EXPECT_TRUE(LevelEvents().empty()) << "reported once";
}

TEST_F(LevelFlowTest, TheLevelEventsCarryTheirParametersInOrder) {
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    Step(60);
    level->Player()->SetCurrentProgress(0.574f);
    level->LevelFinished(false);
    std::vector<engine::AnalyticsEvent> events = LevelEvents();
    // One event comes from the drag that starts the level and one from its finish; creating the
    // level sends none.
    ASSERT_EQ(events.size(), 2u);
    // Joins each key with its value in the order they are stored, so the comparison also fails
    // when parameters are merely swapped.
    auto keys = [](const engine::AnalyticsEvent& event) {
        std::vector<std::string> names;
        for (const auto& [key, value] : *event.parameters) names.push_back(key + "=" + value.ToString());
        return names;
    };
    EXPECT_EQ(keys(events[0]), (Calls{"level_number=1", "level_name=Tutorial_1", "level_count=1", "level_diff=hard",
                                      "level_loop=1", "level_random=False", "level_type=normal",
                                      "game_mode=classic"}));
    // The finish event repeats the start's eight parameters and adds three: 0.574 gives 57
    // percent, and 60 steps give 1 s.
    EXPECT_EQ(keys(events[1]), (Calls{"level_number=1", "level_name=Tutorial_1", "level_count=1", "level_diff=hard",
                                      "level_loop=1", "level_random=False", "level_type=normal", "game_mode=classic",
                                      "progress=57", "time=1", "result=lose"}));
}

TEST_F(LevelFlowTest, ProgressIsAWholePercentRoundedHalfAwayFromZero) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.125 is exact in binary, so it gives a true half, 12.5, which goes to 13 where rounding to
    // even would give 12; -12.5 likewise goes to -13. 0.999 gives 99.9 and so reads 100 before the
    // end is reached. 12.3456 gives 1234.56, written with a thousands comma and not limited to
    // 100.
    for (const Case& c : {Case{0, "0"}, Case{0.125f, "13"}, Case{0.574f, "57"}, Case{0.999f, "100"}, Case{1, "100"},
                          Case{12.3456f, "1,235"}, Case{-0.125f, "-13"}}) {
        EXPECT_EQ(CurrentLevelAnalyticsInfo::ProgressText(c.progress), c.text) << c.progress;
    }
}

TEST_F(LevelFlowTest, AMysteryLevelAsksForTheWeaponOnlyWhileNoneIsSaved) {
    // The tutorial list is empty, so a fresh save starts straight at the mystery level.
    WriteCatalogue({}, {{"Cave", {{"Cave_1", "mystery"}}}});
    // A manager with nothing to offer ends the choice at once, with no weapon.
    SceneObject::Create("WeaponsManager")->AddComponent<WeaponsManager>();
    // The gun is second in the list, so equipping it later shows that it was found by its saved id
    // and not taken as the first entry.
    WeaponSkinResourceHandler::Instance()->_availableSkins = {WeaponSkin("crossbow"), WeaponSkin("gun")};
    ExpectErrors();

    CreateSavedLevel();
    EXPECT_EQ(calls, (Calls{"callback", "GameScreen"}));
    EXPECT_TRUE(log.Contains("WeaponsManager on 'WeaponsManager': _startWeaponsCount 0 offers nothing"));
    EXPECT_EQ(Statistics().LastChoseWeapon(), "");

    Statistics().SetLastChoseWeapon("gun");
    // Cleared after the weapon is saved, so the list below holds just the replay, where the weapon
    // is initialized before the game screen is shown.
    calls.clear();
    Manager()->FinishLevelCompletely("lose_screen", nullptr);
    Step();
    // Hiding the game screen ends the block; the creation's callback blocks again.
    EXPECT_EQ(calls, (Calls{"BlockUi", "Interstitial(lose_screen)", "HideGameScreen", "UnBlockUi", "BlockUi",
                            "UnBlockUi", "gun.Initialize", "GameScreen"}))
        << "the saved weapon is equipped, no popup";
}

TEST_F(LevelFlowTest, ALevelTemplateThatCannotBeMadeLeavesTheFlowWhereItWas) {
    extraGuids_ = Guid(900) + "Assets/Resources/Levels/Gone.template\n";
    WriteCatalogue({}, {{"Broken", {{"Broken_1"}}}});
    // The template can be read but holds just a bare child named Player and lists no components,
    // so it gives the flow no level to work with.
    WriteResource("Levels/Broken_1.template", R"({"children": [{"name": "Player"}]})");
    ExpectErrors();
    Manager()->CreateLevel([this] { calls.push_back("callback"); });
    Step();
    EXPECT_FALSE(Manager()->CurrentLevel());
    // The callback passed above would have added its own entry, so an empty list shows that
    // neither it nor the finishing step ran.
    EXPECT_EQ(calls, Calls{}) << "no callback, no unblock: the loading popup stays";
    EXPECT_TRUE(log.Contains("Level 'Broken_1' of location 'Broken' can't be created")) << "named in the error";
}

TEST_F(LevelFlowTest, AReplayOfALoadedEntryIsMadeAtOnce) {
    Ref<LevelsManager> manager = Manager();
    LocationInfo* location = nullptr;
    // The location starts as null and is filled in by the lookup; CreateLevel needs it together
    // with the level entry.
    LevelInfo* level = manager->CurrentLocationsSettings()->LevelInfoByName("Forest_2", location);
    ASSERT_TRUE(level);
    // Asking for the template loads it on the spot and keeps it in the entry, which is why the
    // creation below needs no frame.
    ASSERT_TRUE(level->LevelTemplate()) << "loaded, so cached";
    manager->CreateLevel(level, location, nullptr);
    Ref<LevelBase> first = manager->CurrentLevel();
    EXPECT_EQ(Name(first), "Forest_2(Clone)") << "no frame waited";
    manager->CreateLevel(level, location, nullptr);
    Ref<LevelBase> second = manager->CurrentLevel();
    EXPECT_NE(second, first) << "still loaded: made at once, and the old entry (the same) is unloaded";
    // The creation before this one unloaded the entry it had just used, so the template has to be
    // loaded anew and the second copy stays current until the Step.
    manager->CreateLevel(level, location, nullptr);
    EXPECT_EQ(manager->CurrentLevel(), second) << "loaded again: the copy waits for the template";
    Step();
    EXPECT_EQ(Name(manager->CurrentLevel()), "Forest_2(Clone)");
    EXPECT_NE(manager->CurrentLevel(), second);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(LevelFlowTest, TheContainerAndTheGameStatesAnswerFromTheCurrentLevel) {
    SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>();
    Ref<GameContainer> container = GameContainer::Instance();
    EXPECT_FALSE(container->CameraController()) << "no level yet";
    EXPECT_EQ(GameStateSeams::CameraRig(), nullptr);
    // Checked before CreateSavedLevel, which brings the manager to life; after that the check
    // could no longer tell whether the container's questions had made it.
    EXPECT_FALSE(LevelsManager::HasInstance()) << "asking does not make the level flow";

    Ref<LevelBase> level = CreateSavedLevel();
    ASSERT_TRUE(level->CameraController());
    EXPECT_EQ(container->CameraController(), level->CameraController());
    // The seam hands out the interface pointer, so the controller is cast to that interface first,
    // which makes both sides the same type and address.
    EXPECT_EQ(GameStateSeams::CameraRig(), static_cast<IGameStateCameraRig*>(level->CameraController().Get()));
    EXPECT_EQ(container->MainCamera(), level->CameraController()->CurrentCamera());
    EXPECT_EQ(container->DefaultSpawnObjectsRoot(), level->SpawnObjectsRoot());
    EXPECT_EQ(container->PlayableGameCenterPoint(), Ref<Transform>(&level->Player()->transform()));
    EXPECT_EQ(container->CurrentLevelAnalyticsInfo(), Manager()->CurrentLevelAnalytics());
    EXPECT_EQ(level->CameraController()->CurrentCameraType(), "PlayerGameCamera");
    EXPECT_EQ(level->CameraController()->CurrentTarget(), level->Player()->FollowPoint());
    EXPECT_EQ(level->CameraController()->CurrentLookTarget(), level->Player()->LookPoint());
}

TEST_F(LevelFlowTest, NegativeSavedIndicesReadAsZero) {
    // Both indices are set before the level is created, since that is when they are read; read as
    // 0 and 0 they select the first tutorial level.
    Statistics().SetCurrentLocationIndex(-3);
    Statistics().SetCurrentLocationLevelIndex(-2);
    EXPECT_EQ(Name(CreateSavedLevel()), "Tutorial_1(Clone)");
    EXPECT_TRUE(log.Contains("Saved \"current_location_index\" is -3; read as 0"));
    EXPECT_TRUE(log.Contains("Saved \"current_location_level_index\" is -2; read as 0"));
}

// The UI elements that switch by input follow the touch reader of the level of the moment.
TEST_F(LevelFlowTest, SwitchingUiElementsFollowTheCurrentLevelsReader) {
    // The manager is made first, so the missing reader below is due to there being no level and
    // not to there being no level flow.
    Manager();
    Ref<SwitchableByInputUiElement> element =
        SceneObject::Create("HintSwitch")->AddComponent<SwitchableByInputUiElement>();
    EXPECT_FALSE(UiSeams::InputReader(*element)) << "no level yet";
    Ref<LevelBase> level = CreateSavedLevel();
    // The reader is placed under the level, so it belongs to that level and is destroyed with it,
    // while the switching element stands outside and lives on.
    Ref<CommonInputReader> reader =
        SceneObject::Create("InputReader", &level->transform())->AddComponent<CommonInputReader>();
    EXPECT_EQ(UiSeams::InputReader(*element).Get(), static_cast<IInputReader*>(reader.Get()));
    level->LevelFinished(true);
    WinScreenNext();
    // The element is the same one as before the win, so the reader is looked up afresh from the
    // current level and not remembered.
    EXPECT_FALSE(UiSeams::InputReader(*element)) << "the next level has no reader";
}

}  // namespace
}  // namespace game
