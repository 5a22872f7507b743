// The Arsenal levels and the city square of the game's own content, played as a finger does: a tap starts the ride; in every zone that
// holds the player the finger goes for the nearest enemy, holding and following it with a hold-to-fire weapon and
// tapping on it with the others, until the level has a result.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/levels/LevelBase.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/triggers/AttackTriggerBase.h"
#include "gameplay/weapons/BallWeapon.h"
#include "gameplay/weapons/MinigunWeapon.h"
#include "gameplay/weapons/PushingWeapon.h"
#include "gameplay/weapons/WeaponControllerBase.h"
#include "platform/render/Screen.h"

namespace game {
namespace {

class ArsenalLevelsTest : public testing::PlayTest {
protected:
    Ref<WeaponBase> Held() const {
        Ref<WeaponControllerBase> holder = level->Player()->WeaponControllerBase();
        return holder ? holder->CurrentWeapon() : nullptr;
    }

    static bool IsHoldToFire(const WeaponBase& weapon) {
        return dynamic_cast<const MinigunWeapon*>(&weapon) || dynamic_cast<const BallWeapon*>(&weapon) ||
               dynamic_cast<const PushingWeapon*>(&weapon);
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

    Ref<CharacterBase> Target() const {
        for (const Ref<AttackTriggerBase>& zone : entered)
            if (Ref<CharacterBase> enemy = testing::PlayFinger::NearestEnemy(*level, zone->Enemies())) return enemy;
        return nullptr;
    }

    void Play() {
        level->OnLevelFinished.Add([this](bool isWin) { results.push_back(isWin); });
        finger->Tap(Vector2(engine::Screen::width() / 2.0f, engine::Screen::height() / 3.0f));
        for (int frame = 0; frame < 60 * 180 && results.empty(); ++frame) {
            FollowZones();
            Ref<WeaponBase> weapon = Held();
            const std::string name = weapon ? ComponentUtils::OriginalName(weapon->sceneObject()) : "none";
            if (name != "none" && (weapons.empty() || weapons.back() != name)) weapons.push_back(name);
            Ref<CharacterBase> target = Target();
            // A blocked weapon, or one shown while the finger was down, has not seen the drag start: the finger lifts
            // and comes back once the weapon is ready.
            const bool ready = weapon && !weapon->IsBlockWeapon();
            if (finger->IsDown() && (!target || !ready || weapon != pressedWith)) {
                finger->Release();
                Step();
                continue;
            }
            if (!target || !ready) {
                if (!finger->TapAwayTutorial()) Step();
                continue;
            }
            if (IsHoldToFire(*weapon)) {
                // The streams cast their ray under the finger itself, without the guns' screen offset.
                const Vector3 look = target->TargetLookPoint()->position();
                if (std::optional<Vector2> aim = dynamic_cast<const PushingWeapon*>(weapon.Get())
                                                     ? testing::PlayFinger::ScreenPoint(*level, look)
                                                     : testing::PlayFinger::AimPoint(*level, look)) {
                    if (finger->IsDown())
                        finger->MoveTo(*aim);
                    else
                        finger->Press(*aim);
                    pressedWith = weapon;
                }
                Step();
                continue;
            }
            if (!finger->TapOn(*level, *target)) Step();
        }
        Step(30);
    }

    Ref<LevelBase> level;
    Ref<WeaponBase> pressedWith;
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

TEST_P(ArsenalLevelTest, IsWonByAFinger) {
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
