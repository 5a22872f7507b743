// The Arsenal levels and the city square of the game's own content, played by the runner's scripted player: a tap
// starts the ride, and in every zone the finger goes for the nearest enemy with the weapon the level gives, until
// the level has a result. The test watches the weapons the player holds and the zones it enters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/triggers/AttackTriggerBase.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "player/ScriptedPlayer.h"

namespace game {
namespace {

class ArsenalLevelsTest : public testing::PlayTest {
protected:
    Ref<WeaponBase> Held() const {
        Ref<WeaponControllerBase> holder = level->Player()->WeaponControllerBase();
        return holder ? holder->CurrentWeapon() : nullptr;
    }

    // The zones the player has entered: armed when the match starts, each is switched off by the entry.
    void FollowZones() {
        for (const Ref<AttackTriggerBase>& zone : level->AttackTriggers()) {
            const bool on = zone->TriggerCollider()->enabled();
            if (on && std::find(armed.begin(), armed.end(), zone) == armed.end()) armed.push_back(zone);
            if (!on && std::find(armed.begin(), armed.end(), zone) != armed.end() &&
                std::find(entered.begin(), entered.end(), zone) == entered.end())
                entered.push_back(zone);
        }
    }

    void Play() {
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        player::ScriptedPlayer player(1, 180);
        for (int frame = 0; frame < 60 * 180 && results.empty() && !player.IsStuck(); ++frame) {
            Step();
            player.Update();
            FollowZones();
            Ref<WeaponBase> weapon = Held();
            const std::string name = weapon ? ComponentUtils::OriginalName(weapon->sceneObject()) : "none";
            if (name != "none" && (weapons.empty() || weapons.back() != name)) weapons.push_back(name);
        }
        Step(30);
    }

    Ref<LevelBase> level;
    std::vector<Ref<AttackTriggerBase>> armed;
    std::vector<Ref<AttackTriggerBase>> entered;
    std::vector<bool> results;
    std::vector<std::string> weapons;
};

struct ArsenalLevel {
    const char* name;
    size_t zones;
    std::vector<std::string> weapons;  // the held weapon's template, each time it changed
};

class ArsenalLevelTest : public ArsenalLevelsTest, public ::testing::WithParamInterface<ArsenalLevel> {};

std::string LevelName(const ::testing::TestParamInfo<ArsenalLevel>& row) {
    std::string name = row.param.name;
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

TEST_P(ArsenalLevelTest, IsWonByTheScriptedPlayer) {
    const ArsenalLevel& expected = GetParam();
    level = MakeCatalogueLevel(expected.name);
    ASSERT_TRUE(level);
    Play();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(weapons, expected.weapons);
    EXPECT_EQ(entered.size(), expected.zones);
    for (const Ref<AttackTriggerBase>& zone : entered)
        for (const Ref<CharacterBase>& enemy : zone->Enemies()) EXPECT_FALSE(enemy->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(
    Arsenal, ArsenalLevelTest,
    ::testing::Values(
        ArsenalLevel{"Arsenal_Rampage", 2, {"Handgun", "Minigun", "Handgun"}},
        ArsenalLevel{"Arsenal_Boss", 1, {"Handgun", "Minigun"}},
        ArsenalLevel{"Arsenal_Streams", 3, {"Handgun", "Flamethrower", "WaterGun", "SheepGun"}},
        ArsenalLevel{"Arsenal_Throwers", 4, {"Handgun", "BallGun", "GrenadeLauncher", "Crossbow", "KnifeThrower"}}),
    LevelName);

// The city square gives the kinds the Arsenal does not: the ice thrower, the hitscan gun and the unicorn.
INSTANTIATE_TEST_SUITE_P(City, ArsenalLevelTest,
                         ::testing::Values(ArsenalLevel{"City_4", 3, {"Handgun", "Icethrower", "HitscanGun", "Unicorn"}}),
                         LevelName);

}  // namespace
}  // namespace game
