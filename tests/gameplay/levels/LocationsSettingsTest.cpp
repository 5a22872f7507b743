/*
 * Builds small catalogues in memory and checks how LocationsSettings turns a running location
 * index, a level index and the saved progress into locations, levels and level numbers. The saved
 * location index lives in the StatisticsManager singleton, not in the catalogue, so a test that
 * needs a certain current location sets it there before it asks. Locations are compared by name,
 * which keeps a failed lookup readable in the test output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "gameplay/levels/LocationsSettings.h"

namespace game {
namespace {

// Catalogues built in code: locations named "T<i>" (tutorial) and "N<i>" (normal) with the given level counts;
// levels are named "<location>_<index>" and their template links are not set.
class LocationsSettingsTest : public testing::SaveDirectoryTest {
protected:
    // Locations("T", {3, 4}) gives T0 with levels T0_0 to T0_2 and T1 with T1_0 to T1_3. A count
    // of 0 gives a location without levels, and an empty list gives no locations.
    static std::vector<LocationInfo> Locations(const char* prefix, const std::vector<int>& counts) {
        std::vector<LocationInfo> locations;
        for (size_t i = 0; i < counts.size(); ++i) {
            LocationInfo location;
            location.LocationName = prefix + std::to_string(i);
            for (int l = 0; l < counts[i]; ++l) {
                LevelInfo level;
                level.Name = location.LocationName + "_" + std::to_string(l);
                location.LocationLevels.push_back(level);
            }
            locations.push_back(location);
        }
        return locations;
    }
    static Ref<LocationsSettings> Catalogue(const std::vector<int>& tutorials, const std::vector<int>& normals) {
        Ref<LocationsSettings> catalogue = DataAsset::Create<LocationsSettings>();
        catalogue->_tutorialLocationInfos = Locations("T", tutorials);
        catalogue->_locationInfos = Locations("N", normals);
        return catalogue;
    }
    // A null location becomes a name that no built location has, so a failed lookup can be
    // compared like any other result.
    static std::string NameOf(const LocationInfo* location) { return location ? location->LocationName : "<none>"; }
};

TEST_F(LocationsSettingsTest, RunningIndicesMapOntoTheTutorialThenTheRepeatingNormalLocations) {
    struct Case {
        std::vector<int> tutorials, normals;
        std::vector<const char*> expected;  // for the running indices 0, 1, 2, ...
    };
    // Tutorials are passed once and the normal locations repeat after them. In the first case
    // index 5 lies 3 past the two tutorials, and 3 modulo 3 normal locations is 0, so it is N0
    // again.
    const Case cases[] = {
        {{1, 1}, {1, 1, 1}, {"T0", "T1", "N0", "N1", "N2", "N0", "N1", "N2"}},
        {{}, {1, 1}, {"N0", "N1", "N0"}},
        {{1}, {1}, {"T0", "N0", "N0"}},
    };
    for (const Case& c : cases) {
        Ref<LocationsSettings> catalogue = Catalogue(c.tutorials, c.normals);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(NameOf(catalogue->LocationByIndex(static_cast<int>(i))), c.expected[i]) << "index " << i;
            EXPECT_EQ(catalogue->IsTutorialIndex(static_cast<int>(i)), i < c.tutorials.size()) << "index " << i;
        }
    }
}

TEST_F(LocationsSettingsTest, LevelsWrapInsideTheCurrentLocationAndAreNumberedOverTheFirstPass) {
    Ref<LocationsSettings> catalogue = Catalogue({3, 4}, {5, 2});
    // Index 2 is the first one after the two tutorials, so the current location is N0 with its
    // five levels.
    StatisticsManager::Instance().SetCurrentLocationIndex(2);
    // The sign of the index is dropped before wrapping: 7 and -7 both give 7 modulo 5 = 2, where a
    // floored modulo of -7 would give 3.
    for (auto [index, expected] : std::vector<std::pair<int, const char*>>{{0, "N0_0"}, {7, "N0_2"}, {-7, "N0_2"}}) {
        LevelInfo* level = catalogue->LevelByIndex(index);
        ASSERT_TRUE(level) << index;
        EXPECT_EQ(level->Name, expected) << index;
    }
    EXPECT_EQ(catalogue->LevelsCount(), 14);
    const auto& normals = catalogue->LocationInfos();
    EXPECT_EQ(catalogue->LevelNumber(&normals[0], &normals[0].LocationLevels[1]), 9) << "3 + 4 + 1 + 1";
    EXPECT_EQ(catalogue->LevelNumber(&catalogue->TutorialLocationInfos()[1],
                                     &catalogue->TutorialLocationInfos()[1].LocationLevels[0]),
              4);

    // Refresh writes each level's running number into the level itself, tutorials first.
    catalogue->Refresh();
    std::vector<int> numbers;
    for (const auto* list : {&catalogue->TutorialLocationInfos(), &normals})
        for (const LocationInfo& location : *list)
            for (const LevelInfo& level : location.LocationLevels) numbers.push_back(level.Number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    // LevelsCount was already called above, so a location added now must not change its answer.
    catalogue->_locationInfos.push_back(Locations("X", {3})[0]);
    EXPECT_EQ(catalogue->LevelsCount(), 14) << "counted once, for the life of the asset";
}

TEST_F(LocationsSettingsTest, ANegativeSavedLocationIndexReadsAsTheFirstLocation) {
    Ref<LocationsSettings> catalogue = Catalogue({2}, {3});
    StatisticsManager::Instance().SetCurrentLocationIndex(-4);
    EXPECT_EQ(NameOf(catalogue->CurrentLocation()), "T0");
    EXPECT_EQ(NameOf(catalogue->NextLocation()), "N0");
    EXPECT_TRUE(catalogue->IsTutorialSequence());
    EXPECT_TRUE(log.Contains("Saved \"current_location_index\" is -4; read as 0"));
}

TEST_F(LocationsSettingsTest, EmptyListsAndLocationsFindNothing) {
    ExpectErrors();
    // Index 1 is past the only tutorial, and there is no normal location to repeat.
    Ref<LocationsSettings> noNormal = Catalogue({1}, {});
    EXPECT_EQ(NameOf(noNormal->LocationByIndex(1)), "<none>");
    EXPECT_TRUE(log.Contains("no normal location for location index 1"));

    // The saved index is not set here, so the test counts on progress starting at T0, which has no
    // levels to wrap over.
    Ref<LocationsSettings> emptyLocation = Catalogue({0}, {1});
    EXPECT_EQ(emptyLocation->LevelByIndex(3), nullptr);
    EXPECT_TRUE(log.Contains("location 'T0' has no levels"));
}

}  // namespace
}  // namespace game
