/*
 * Checks the saved statistics from both sides: what is set through the manager must appear in the
 * save file under its key, and what is put in the file must come back through the getters. Level
 * progress is a map from level name to result, with its own rules for replacing a result, for
 * damaged entries and for building the map from a saved location and level index. Tests of that
 * last step save the position and set up the catalogue before they first ask for the manager,
 * since the map is made from both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/commonlevels/CommonLevelsManager.h"

namespace game {
namespace {

using engine::SaveFiles;
using Map = StatisticsManager::LevelsProgressMap;

class StatisticsManagerTest : public testing::SaveDirectoryTest {
protected:
    // The base goes first because the container object is created in the engine it sets up.
    // ResetEngine() does not repeat the steps below, so a test that calls it goes on without a new
    // container.
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        // The player-name default comes from the container's texts.
        Ref<TextsSettings> texts = DataAsset::Create<TextsSettings>();
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>()->_textsSettings = texts;
    }
    StatisticsManager& Stats() { return StatisticsManager::Instance(); }

    // A common-level manager over a catalogue of normal locations, each a list of level names.
    static void CommonLevels(const std::vector<std::vector<std::string>>& locations) {
        Ref<CommonLocationsSettings> catalogue = DataAsset::Create<CommonLocationsSettings>();
        for (const std::vector<std::string>& names : locations) {
            // The reference is used only until the next location is added, as a growing list may
            // move its elements.
            CommonLocationInfo& location = catalogue->_locationInfos.emplace_back();
            for (const std::string& name : names) location.LevelInfos.emplace_back().Name = name;
        }
        auto* manager = SceneObject::Create("CommonLevelsManager")->AddComponent<CommonLevelsManager>();
        // Assigned before the Instance() call, so that whatever that call does already finds the
        // locations.
        manager->_currentLocationsSettings = catalogue;
        CommonLevelsManager::Instance();
    }

    // The default save file as another program (or the player) left it.
    static void WriteSaveFile(const std::string& text) {
        // The fixture has removed the directory, and an output stream does not create a missing
        // one.
        std::filesystem::create_directories(SaveFiles::directory());
        // The stream is a temporary, so the text is flushed and the file closed by the end of this
        // statement, before a manager can read it.
        std::ofstream(SaveFiles::directory() / "GameData.es3") << text;
    }
};

TEST_F(StatisticsManagerTest, IntegerKeysAndDefaults) {
    // One row for each counter lets the loop check the same rules for all of them: a missing key
    // reads as 0, a set value reaches the file, and a value written to the file reaches the
    // getter.
    struct Case {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    StatisticsManager& s = Stats();
    const Case cases[] = {
        {"completed_levels_count", [&] { return s.CompletedLevelsCount(); },
         [&](int v) { s.SetCompletedLevelsCount(v); }},
        {"completed_bonus_levels_count", [&] { return s.CompletedBonusLevelsCount(); },
         [&](int v) { s.SetCompletedBonusLevelsCount(v); }},
        {"started_levels_count", [&] { return s.StartedLevelsCount(); }, [&](int v) { s.SetStartedLevelsCount(v); }},
        {"battles_count", [&] { return s.BattlesCount(); }, [&](int v) { s.SetBattlesCount(v); }},
        {"current_location_index", [&] { return s.CurrentLocationIndex(); },
         [&](int v) { s.SetCurrentLocationIndex(v); }},
        {"current_location_level_index", [&] { return s.CurrentLocationLevelIndex(); },
         [&](int v) { s.SetCurrentLocationLevelIndex(v); }},
        {"opened_getting_skins_screen_count", [&] { return s.OpenedGettingSkinsScreenCount(); },
         [&](int v) { s.SetOpenedGettingSkinsScreenCount(v); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.get(), 0) << c.key;
        c.set(7);
        // The fallback of -99 is neither the default nor the value set, so a key that was not
        // written cannot look right.
        EXPECT_EQ(SaveFiles::Load<int>(c.key, -99), 7) << c.key;
        // Another writer of the file is seen at once, and an edited negative value comes back as it is.
        SaveFiles::Save<int>(c.key, -3);
        EXPECT_EQ(c.get(), -3) << c.key;
    }
}

TEST_F(StatisticsManagerTest, RecordAndTextKeysAndDefaults) {
    StatisticsManager& s = Stats();

    // With nothing saved the record is {-1, -1}, which cannot be confused with a level that was
    // started.
    EXPECT_EQ(s.LastStartedLevelInfo(), (LastCommonLevelSavedProgressInfo{-1, -1.0f}));
    s.SetLastStartedLevelInfo({12, 0.25f});
    EXPECT_EQ(SaveFiles::Load("last_started_level_info", LastCommonLevelSavedProgressInfo::Start),
              (LastCommonLevelSavedProgressInfo{12, 0.25f}));

    EXPECT_EQ(s.LastAdType(), AdType::None);
    s.SetLastAdType(AdType::Rewarded);
    // Loaded as an int because the number is what the file holds. Giving Rewarded another value
    // than 2 would change the meaning of files already saved.
    EXPECT_EQ(SaveFiles::Load<int>("last_ad_type", -1), 2) << "saved as its number";
    EXPECT_EQ(s.LastAdType(), AdType::Rewarded);

    EXPECT_EQ(s.LastAdPlacement(), "");
    s.SetLastAdPlacement("next_level");
    EXPECT_EQ(SaveFiles::Load<std::string>("last_ad_placement", ""), "next_level");

    EXPECT_EQ(s.LastChoseWeapon(), "");
    s.SetLastChoseWeapon("knife");
    EXPECT_EQ(SaveFiles::Load<std::string>("last_chose_weapon", ""), "knife");

    EXPECT_EQ(s.LastLevelAnalyticsInfo(), CurrentLevelAnalyticsInfo{});
    CurrentLevelAnalyticsInfo record;
    record.LevelNumber = 4;
    record.LevelName = "Level_04";
    record.IsWin = true;
    record.Result = "win";
    s.SetLastLevelAnalyticsInfo(record);
    // This key has capitals, unlike the others here. The exact spelling is what finds the record
    // in files already saved.
    EXPECT_EQ(SaveFiles::Load("current_Level_Analytics_Info", CurrentLevelAnalyticsInfo{}), record);

    EXPECT_TRUE(s.LevelsProgress().empty());
    // The three values are progress, completion and time, in that order.
    s.SaveLevelProgress("a", {0.5f, false, 3});
    EXPECT_EQ(SaveFiles::Load("common_levels_progress", Map{}), (Map{{"a", {0.5f, false, 3}}}));
}

TEST_F(StatisticsManagerTest, PlayerNameDefaultsToTheContainersTextAndRaisesOnChange) {
    StatisticsManager& s = Stats();
    EXPECT_EQ(s.PlayerName(), "Player");
    GameContainer::Instance()->TextsSettings()->PlayerDefaultName = "Rider";
    EXPECT_EQ(s.PlayerName(), "Rider") << "the default is read at each access";

    std::string seenInHandler;
    // The handler fetches the name from the manager, so raising the event ahead of the save would
    // show it the old name.
    s.OnPlayerNameChanged.Add([&] { seenInHandler = StatisticsManager::Instance().PlayerName(); });
    s.SetPlayerName("Ann");
    EXPECT_EQ(seenInHandler, "Ann") << "saved before the event";
    EXPECT_EQ(SaveFiles::Load<std::string>("player_name", ""), "Ann");
}

TEST_F(StatisticsManagerTest, PlayerNameWithoutTextsIsAnErrorAndPlayer) {
    ExpectErrors();
    // The container stays and loses only its texts. The fallback is the same word that the
    // untouched texts give, so the error count is what shows which path was taken.
    GameContainer::Instance()->_textsSettings = nullptr;
    EXPECT_EQ(Stats().PlayerName(), "Player");
    EXPECT_EQ(log.Count(engine::LogType::Error, "no TextsSettings"), 1u);
}

TEST_F(StatisticsManagerTest, FullCompletedLevelsCount) {
    struct Case {
        int completed, bonus, expected;
    };
    // Signed overflow is undefined in C++, so the sum has to be clamped: 2147483647 + 1 stays
    // 2147483647, and -2147483648 - 1 stays -2147483648.
    const Case cases[] = {
        {5, 2, 7},
        {0, 0, 0},
        {INT_MAX, 1, INT_MAX},  // an edited file cannot make the sum wrap
        {INT_MIN, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        Stats().SetCompletedLevelsCount(c.completed);
        Stats().SetCompletedBonusLevelsCount(c.bonus);
        EXPECT_EQ(Stats().FullCompletedLevelsCount(), c.expected) << c.completed << " + " << c.bonus;
    }
}

// A completed level's result gives way only to a higher progress; on a tie the stored one stays,
// whatever its time. A level not yet completed takes the new result even when it is lower. The
// chosen record is kept whole and the two are not mixed: 0.8 over a completed 0.5 brings its own
// completion flag and time along.
TEST_F(StatisticsManagerTest, SaveLevelProgressKeepsTheBestOfACompletedLevel) {
    struct Case {
        const char* what;
        CommonLevelSaveInfo stored;
        CommonLevelSaveInfo saved;
        CommonLevelSaveInfo expected;
    };
    // Ordered comparisons with NaN are false, so the check must be put in such a way that false
    // means replace. Otherwise a NaN in the file would hold its place against any later result,
    // such as the 0.3 in the last row.
    const Case cases[] = {
        {"completed, lower new progress", {1, true, 0}, {0.5f, false, 0}, {1, true, 0}},
        {"completed, equal progress and a higher time", {1, true, 0}, {1, true, 9}, {1, true, 0}},
        {"completed, higher new progress", {0.5f, true, 4}, {0.8f, false, 2}, {0.8f, false, 2}},
        {"not completed, lower new progress", {0.9f, false, 1}, {0.1f, false, 2}, {0.1f, false, 2}},
        {"not completed, completed now", {0.9f, false, 1}, {1, true, 5}, {1, true, 5}},
        {"completed, a NaN left in the file", {NAN, true, 0}, {0.3f, false, 0}, {0.3f, false, 0}},
    };
    for (const Case& c : cases) {
        ResetEngine();
        // Written straight to the file, so that the starting state does not pass through the rule
        // being tested.
        SaveFiles::Save("common_levels_progress", Map{{"L", c.stored}});
        StatisticsManager& s = StatisticsManager::Instance();
        s.SaveLevelProgress("L", c.saved);
        const CommonLevelSaveInfo now = s.ProgressForLevel("L");
        EXPECT_EQ(now, c.expected) << c.what;
        // The manager's answer and the file are both checked, since a result that changed only in
        // memory would be lost at the next start.
        EXPECT_EQ(SaveFiles::Load("common_levels_progress", Map{}).at("L"), c.expected) << c.what;
        EXPECT_EQ(s.IsLevelComplete("L"), c.expected.IsCompleted) << c.what;
    }
}

TEST_F(StatisticsManagerTest, UnknownLevelIsEmptyAndANewOneIsStored) {
    StatisticsManager& s = Stats();
    EXPECT_EQ(s.ProgressForLevel("nowhere"), CommonLevelSaveInfo::Empty);
    EXPECT_FALSE(s.IsLevelComplete("nowhere"));
    // CompletedDefault is {1, true, 0}, as the comparison at the end spells out.
    s.SaveLevelProgress("first", CommonLevelSaveInfo::CompletedDefault);
    s.SaveLevelProgress("second", {0.4f, false, 12});
    SaveFiles::ClearCache();  // read back from the disk
    EXPECT_EQ(SaveFiles::Load("common_levels_progress", Map{}),
              (Map{{"first", {1, true, 0}}, {"second", {0.4f, false, 12}}}));
}

TEST_F(StatisticsManagerTest, AnUnreadableProgressEntryCostsOnlyItself) {
    ExpectErrors();
    // The entry "bad" has text where a number belongs, and "c" leaves out two fields, which then
    // read as false and 0.
    WriteSaveFile(R"({"common_levels_progress": {"a": {"Progress": 1, "IsCompleted": true, "Time": 4},
                                          "bad": {"Progress": "half"}, "c": {"Progress": 0.5}}})");
    StatisticsManager& s = Stats();
    // The error is there as soon as the manager has been obtained, before any progress is asked
    // for.
    EXPECT_EQ(log.Count(engine::LogType::Error, "entry \"bad\" of key \"common_levels_progress\""), 1u);
    EXPECT_EQ(s.ProgressForLevel("a"), (CommonLevelSaveInfo{1, true, 4}));
    EXPECT_EQ(s.ProgressForLevel("c"), (CommonLevelSaveInfo{0.5f, false, 0}));
    EXPECT_EQ(s.ProgressForLevel("bad"), CommonLevelSaveInfo::Empty);

    // Saving writes back the entries that could be read plus the new one, so "bad" is gone from
    // the file afterwards.
    s.SaveLevelProgress("d", {0.2f, false, 1});
    // Without this the load could be answered from memory and would not prove what is on the disk.
    SaveFiles::ClearCache();
    EXPECT_EQ(SaveFiles::Load("common_levels_progress", Map{}),
              (Map{{"a", {1, true, 4}}, {"c", {0.5f, false, 0}}, {"d", {0.2f, false, 1}}}));
}

TEST_F(StatisticsManagerTest, ACounterSavedAsAWholeFractionalNumberReadsAsItsInteger) {
    // JSON has one number type, so a writer may put 5 as 5.0. It must not be taken for an
    // unreadable value and fall back to 0.
    WriteSaveFile(R"({"completed_levels_count": 5.0})");
    EXPECT_EQ(Stats().CompletedLevelsCount(), 5);
}

TEST_F(StatisticsManagerTest, NaNProgressIsRefused) {
    ExpectErrors();
    Stats().SaveLevelProgress("L", {NAN, true, 0});
    EXPECT_EQ(Stats().ProgressForLevel("L"), CommonLevelSaveInfo::Empty);
    // The key must stay absent: the refusal comes before the save, not after a map with a bad
    // entry has been written.
    EXPECT_FALSE(SaveFiles::KeyExists("common_levels_progress"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "NaN"), 1u);
}

TEST_F(StatisticsManagerTest, MigrationMarksThePlayedLevelsOfTheSavedPosition) {
    SaveFiles::Save<int>("current_location_index", 1);
    SaveFiles::Save<int>("current_location_level_index", 2);
    CommonLevels({{"a", "b", "c"}, {"d", "e", "f"}});
    StatisticsManager& s = Stats();
    // Position (1, 2) means that all of location 0 was played, which gives a, b and c, and the
    // first two levels of location 1, which gives d and e. The level at index 2 itself, f, is the
    // one the player had reached and is not marked.
    const Map expected{{"a", CommonLevelSaveInfo::CompletedDefault},
                       {"b", CommonLevelSaveInfo::CompletedDefault},
                       {"c", CommonLevelSaveInfo::CompletedDefault},
                       {"d", CommonLevelSaveInfo::CompletedDefault},
                       {"e", CommonLevelSaveInfo::CompletedDefault}};
    EXPECT_EQ(s.LevelsProgress(), expected);
    EXPECT_TRUE(s.IsLevelComplete("e"));
    EXPECT_FALSE(s.IsLevelComplete("f"));
}

TEST_F(StatisticsManagerTest, NoMigrationWithoutACommonLevelManagerOrWithAMap) {
    SaveFiles::Save<int>("current_location_index", 1);
    // The returned manager is not needed: obtaining it is what would start the migration. Without
    // a catalogue, position 1 cannot be turned into level names.
    Stats();
    EXPECT_FALSE(SaveFiles::KeyExists("common_levels_progress")) << "nothing is written";

    ResetEngine();
    // The stored map wins even though it knows nothing of the position. A migration would have
    // marked "a" and dropped or joined "x".
    SaveFiles::Save("common_levels_progress", Map{{"x", {0.5f, false, 0}}});
    SaveFiles::Save<int>("current_location_index", 1);
    CommonLevels({{"a"}, {"b"}});
    EXPECT_EQ(StatisticsManager::Instance().LevelsProgress(), (Map{{"x", {0.5f, false, 0}}}));
}

TEST_F(StatisticsManagerTest, MigrationWithEditedPositions) {
    struct Case {
        const char* what;
        int location, level;
        Map expected;
    };
    const CommonLevelSaveInfo done = CommonLevelSaveInfo::CompletedDefault;
    // The saved indices are limited by the catalogue, here two locations with two levels and one.
    // Position (1, -2) gives the whole of location 0 and nothing of location 1; (0, 50) stops
    // after b; and INT_MAX ends after c instead of running past the last location.
    const Case cases[] = {
        {"a negative location walks nothing", -4, 3, {}},
        {"a negative level index takes no level of the current location", 1, -2, {{"a", done}, {"b", done}}},
        {"a level index past the location's count takes all of it", 0, 50, {{"a", done}, {"b", done}}},
        {"a huge location index walks the catalogue once", INT_MAX, 0, {{"a", done}, {"b", done}, {"c", done}}},
    };
    for (const Case& c : cases) {
        // The reset comes first because it empties the save directory; positions saved before it
        // would be lost.
        ResetEngine();
        SaveFiles::Save<int>("current_location_index", c.location);
        SaveFiles::Save<int>("current_location_level_index", c.level);
        CommonLevels({{"a", "b"}, {"c"}});
        EXPECT_EQ(StatisticsManager::Instance().LevelsProgress(), c.expected) << c.what;
        // An empty result is still written when there is a catalogue, unlike the case with no
        // level manager, where the key stays absent.
        EXPECT_TRUE(SaveFiles::KeyExists("common_levels_progress")) << c.what << ": the map is saved, even empty";
    }
}

}  // namespace
}  // namespace game
