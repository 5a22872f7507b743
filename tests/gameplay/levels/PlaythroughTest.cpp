// The gun levels of the game's own content that open it, played as a finger does: a tap starts the ride, and in every
// attack zone the finger taps on the nearest enemy of the zone until none is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/WinScreen.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/triggers/AttackTrigger.h"
#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"
#include "gameplay/weapons/HandgunScriptKTRV.h"
#include "gameplay/weapons/PumpShotgunScriptKTRV.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Screen.h"

namespace game {
namespace {

// What one attack zone did while the finger played it.
struct ZoneRecord {
    Ref<AttackTriggerBase> zone;
    Vector3 stop;              // where the player stood at the entry
    float wokenDistance = 0;   // the nearest enemy's distance at the entry
    float nearestSeen = 1e9f;  // the nearest any of its enemies came while it held the player
    bool wokenEarly = false;   // its enemies were on the move before the player came
    bool heldStill = true;     // the player stayed at the stop while an enemy was alive
    bool cleared = false;
    bool reloaded = false;     // the held weapon reloading as the player went on
    bool movedOn = false;
};

// What one level did.
struct LevelRecord {
    std::string name;
    std::vector<bool> results;
    std::vector<std::string> weapons;  // the held weapon's template, each time it changed
    // The zones armed by the match, with whether any of their enemies moves yet.
    std::vector<std::pair<Ref<AttackTriggerBase>, bool>> armed;
    std::vector<ZoneRecord> zones;
};

class PlaythroughTest : public testing::PlayTest {
protected:
    static std::string HeldWeapon(const LevelBase& level) {
        Ref<WeaponBase> weapon = level.Player()->WeaponControllerBase()->CurrentWeapon();
        return weapon ? ComponentUtils::OriginalName(weapon->sceneObject()) : "none";
    }

    // The handgun fires on while it reloads: only its slide shows the reload.
    static bool IsReloading(const WeaponBase& weapon) {
        if (dynamic_cast<const HandgunScriptKTRV*>(&weapon))
            return weapon.Animator() && weapon.Animator()->GetBool("Out Of Ammo Slider");
        if (auto* shotgun = dynamic_cast<const PumpShotgunScriptKTRV*>(&weapon)) return shotgun->OutOfAmmo();
        if (auto* launcher = dynamic_cast<const GrenadeLauncherScriptKTRV*>(&weapon)) return launcher->OutOfAmmo();
        return false;
    }

    static int Alive(const AttackTriggerBase& zone) {
        int count = 0;
        for (const Ref<CharacterBase>& enemy : zone.Enemies()) count += enemy && enemy->IsAlive() ? 1 : 0;
        return count;
    }

    static float NearestDistance(const AttackTriggerBase& zone, const Vector3& from) {
        float nearest = 1e9f;
        for (const Ref<CharacterBase>& enemy : zone.Enemies())
            if (enemy && enemy->IsAlive())
                nearest = std::min(nearest, Vector3::Distance(enemy->MainTransform()->position(), from));
        return nearest;
    }

    // Follows the level's zones for one frame of the record.
    static void Watch(const LevelBase& level, LevelRecord& record) {
        const std::string weapon = HeldWeapon(level);
        if (record.weapons.empty() || record.weapons.back() != weapon) record.weapons.push_back(weapon);
        const Vector3 at = level.Player()->MainTransform()->position();
        for (const Ref<AttackTriggerBase>& zone : level.AttackTriggers()) {
            // The zones are armed when the match starts; every zone is switched off by the player's entry.
            auto armed = std::find_if(record.armed.begin(), record.armed.end(),
                                      [&](const auto& entry) { return entry.first == zone; });
            if (zone->TriggerCollider()->enabled()) {
                if (armed == record.armed.end()) armed = record.armed.insert(armed, {zone, false});
                armed->second = std::any_of(zone->Enemies().begin(), zone->Enemies().end(), [](const auto& enemy) {
                    return enemy->CharacterMovementBase() && enemy->CharacterMovementBase()->IsActive();
                });
                continue;
            }
            if (armed == record.armed.end()) continue;
            auto known = std::find_if(record.zones.begin(), record.zones.end(),
                                      [&](const ZoneRecord& z) { return z.zone == zone; });
            if (known == record.zones.end()) {
                record.zones.push_back({zone, at, NearestDistance(*zone, at), 1e9f, armed->second});
                known = record.zones.end() - 1;
            }
            ZoneRecord& z = *known;
            if (!z.cleared && Alive(*zone) > 0) {
                z.heldStill = z.heldStill && Vector3::Distance(at, z.stop) < 0.3f;
                z.nearestSeen = std::min(z.nearestSeen, NearestDistance(*zone, at));
            } else if (!z.cleared && Vector3::Distance(at, z.stop) > 0.01f) {
                // The first frame the player is on the road again: the zone has let it go.
                z.cleared = true;
                Ref<WeaponBase> held = level.Player()->WeaponControllerBase()->CurrentWeapon();
                z.reloaded = held && IsReloading(*held);
            } else if (z.cleared && Vector3::Distance(at, z.stop) > 2) {
                z.movedOn = true;
            }
        }
    }

    // Plays the level the flow has made: a tap to start, then taps on the enemies of the zone that holds the
    // player (all but the spared ones), until the level has a result (or three minutes of game time are up).
    LevelRecord PlayCurrentLevel(const std::vector<Ref<CharacterBase>>& spared = {}) {
        Ref<LevelBase> level = LevelsManager::Instance()->CurrentLevel();
        LevelRecord record;
        if (!level) {
            ADD_FAILURE() << "no level";
            return record;
        }
        record.name = LevelsManager::Instance()->CurrentLevelInfo()->Name;
        level->OnLevelFinished.Add([&record](bool isWin) { record.results.push_back(isWin); });
        Watch(*level, record);
        finger->Tap(Vector2(engine::Screen::width() / 2.0f, engine::Screen::height() / 3.0f));
        for (int frame = 0; frame < 60 * 180 && record.results.empty(); ++frame) {
            Watch(*level, record);
            Ref<CharacterBase> target;
            for (const ZoneRecord& z : record.zones) {
                if (z.cleared || target) continue;
                std::vector<Ref<CharacterBase>> targets;
                for (const Ref<CharacterBase>& enemy : z.zone->Enemies())
                    if (std::find(spared.begin(), spared.end(), enemy) == spared.end()) targets.push_back(enemy);
                target = testing::PlayFinger::NearestEnemy(*level, targets);
            }
            if (!target || !finger->TapOn(*level, *target)) Step();
        }
        Step(30);
        return record;
    }
};

// What a gun level played zone by zone shows.
struct GunLevel {
    const char* name;
    size_t zones;
    std::vector<std::string> weapons;
    std::vector<bool> wokenEarly;  // per zone: a pre-attack trigger woke it
};

void ExpectWonZoneByZone(const GunLevel& expected, const LevelRecord& record) {
    EXPECT_EQ(record.name, expected.name);
    EXPECT_EQ(record.results, std::vector<bool>{true});
    // A pick-up shows its weapon after the old one is put away: "none" may come between.
    std::vector<std::string> held;
    for (const std::string& weapon : record.weapons)
        if (weapon != "none") held.push_back(weapon);
    EXPECT_EQ(held, expected.weapons);
    ASSERT_EQ(record.zones.size(), expected.zones);
    std::vector<bool> wokenEarly;
    for (const ZoneRecord& zone : record.zones) wokenEarly.push_back(zone.wokenEarly);
    EXPECT_EQ(wokenEarly, expected.wokenEarly);
    for (const ZoneRecord& zone : record.zones) {
        SCOPED_TRACE(zone.zone->sceneObject().name());
        EXPECT_TRUE(zone.heldStill) << "the zone stops the player";
        EXPECT_LT(zone.nearestSeen, zone.wokenDistance - 0.2f) << "its enemies come";
        EXPECT_TRUE(zone.cleared);
        EXPECT_TRUE(zone.reloaded);
        EXPECT_TRUE(zone.movedOn);
        for (const Ref<CharacterBase>& enemy : zone.zone->Enemies()) EXPECT_FALSE(enemy->IsAlive());
    }
}

// The tutorial's gun levels, each left through its win screen's next button; the flow goes on to the sword level.
TEST_F(PlaythroughTest, TheTutorialsGunLevelsAreWonZoneByZoneAndLeadToTheSwordLevel) {
    const GunLevel levels[] = {{"Tutorial 1", 2, {"Handgun"}, {false, false}},
                               {"Tutorial 2", 2, {"Handgun", "PumpShotgun"}, {false, false}}};
    Ref<LevelsManager> flow = LevelsManager::Instance();
    // The flow makes the level the save points at; each win screen's next button moves it on and makes the next.
    flow->CreateLevel({});
    Step();
    for (const GunLevel& expected : levels) {
        SCOPED_TRACE(expected.name);
        const Ref<LevelBase> played = flow->CurrentLevel();
        ExpectWonZoneByZone(expected, PlayCurrentLevel());
        Ref<WinScreen> win;
        for (int frame = 0; frame < 300 && !win; ++frame, Step())
            win = ScreensManager::Instance()->GetCurrentScreen<WinScreen>();
        ASSERT_TRUE(win) << "the win screen follows the win";
        Step(30);
        testing::TapScreenObject(win->_nextButton->sceneObject());
        for (int frame = 0; frame < 300 && flow->CurrentLevel() == played; ++frame) Step();
    }
    ASSERT_TRUE(flow->CurrentLevel());
    EXPECT_EQ(flow->CurrentLevelInfo()->Name, "Sword Dojo");
    EXPECT_EQ(flow->CurrentLevel()->LevelGameMode(), "sword");
}

TEST_F(PlaythroughTest, CityOnesPreAttackWakesItsFirstZoneAndAPickUpArmsTheSecond) {
    ASSERT_TRUE(MakeCatalogueLevel("City_1"));
    ExpectWonZoneByZone({"City 1", 2, {"Handgun", "GrenadeLauncher"}, {true, false}}, PlayCurrentLevel());
}

// City 1's pit lies on the way of the last zone's runner: the finger leaves it alone, and it runs in and dies there.
TEST_F(PlaythroughTest, CityOnesPitKillsTheRunnerThatRunsIntoIt) {
    Ref<LevelBase> level = MakeCatalogueLevel("City_1");
    ASSERT_TRUE(level);
    Ref<Enemy> runner = PartOf<Enemy>(level, "PitRunner");
    Ref<engine::BoxCollider> pit = PartOf<engine::BoxCollider>(level, "DeathPit1");
    ASSERT_TRUE(runner && pit);
    std::optional<Vector3> diedAt;
    runner->HealthComponent()->OnKill.Add([&] { diedAt = runner->MainTransform()->position(); });
    const LevelRecord record = PlayCurrentLevel({runner});
    EXPECT_EQ(record.results, std::vector<bool>{true}) << "the pit's kill clears the zone";
    ASSERT_TRUE(diedAt) << "the runner died";
    EXPECT_EQ(runner->HealthComponent()->LastDamageInfo().DamageType, DamageType::Default) << "not by a blast";
    engine::Bounds volume = pit->bounds();
    volume.Expand(0.5f);  // the body touches the volume a little before its root stands in it
    EXPECT_TRUE(volume.Contains(*diedAt)) << diedAt->x << " " << diedAt->z;
}

}  // namespace
}  // namespace game
