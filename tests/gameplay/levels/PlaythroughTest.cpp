// The first three levels of the game's own content, played as a finger does: a tap starts the ride, and in every
// attack zone the finger taps on the nearest enemy of the zone until none is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/statistics/StatisticsManager.h"
#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/support/PlayFixture.h"
#include "gameplay/triggers/AttackTrigger.h"
#include "gameplay/weapons/GrenadeLauncherScriptKTRV.h"
#include "gameplay/weapons/HandgunScriptKTRV.h"
#include "gameplay/weapons/PumpShotgunScriptKTRV.h"
#include "platform/render/Screen.h"

namespace game {
namespace {

// What one attack zone did while the finger played it.
struct ZoneRecord {
    Ref<AttackTriggerBase> zone;
    Vector3 stop;              // where the player stood at the entry
    float wokenDistance = 0;   // the nearest enemy's distance at the entry
    float nearestSeen = 1e9f;  // the nearest any of its enemies came while it held the player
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
    std::vector<Ref<AttackTriggerBase>> armed;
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
            if (zone->TriggerCollider()->enabled()) {
                if (std::find(record.armed.begin(), record.armed.end(), zone) == record.armed.end())
                    record.armed.push_back(zone);
                continue;
            }
            if (std::find(record.armed.begin(), record.armed.end(), zone) == record.armed.end()) continue;
            auto known = std::find_if(record.zones.begin(), record.zones.end(),
                                      [&](const ZoneRecord& z) { return z.zone == zone; });
            if (known == record.zones.end()) {
                record.zones.push_back({zone, at, NearestDistance(*zone, at)});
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
    // player, until the level has a result (or three minutes of game time are up).
    LevelRecord PlayCurrentLevel() {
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
            for (const ZoneRecord& z : record.zones)
                if (!z.cleared && !target) target = testing::PlayFinger::NearestEnemy(*level, z.zone->Enemies());
            if (!target || !finger->TapOn(*level, *target)) Step();
        }
        Step(30);
        return record;
    }

};

TEST_F(PlaythroughTest, TheFirstThreeLevelsAreWonByAFingerZoneByZone) {
    const struct {
        const char* name;
        size_t zones;
        std::vector<std::string> weapons;
    } levels[] = {{"Tutorial 1", 2, {"Handgun"}},
                  {"Tutorial 2", 2, {"Handgun", "PumpShotgun"}},
                  {"City 1", 2, {"Handgun", "GrenadeLauncher"}}};
    Ref<LevelsManager> flow = LevelsManager::Instance();
    for (const auto& expected : levels) {
        SCOPED_TRACE(expected.name);
        // The flow makes the level the save points at: each win moves it on.
        flow->CreateLevel({});
        Step();
        const LevelRecord record = PlayCurrentLevel();
        // The win screen moves the saved level on before the next level is made.
        StatisticsManager& statistics = StatisticsManager::Instance();
        statistics.SetCurrentLocationLevelIndex(statistics.CurrentLocationLevelIndex() + 1);
        EXPECT_EQ(record.name, expected.name);
        EXPECT_EQ(record.results, std::vector<bool>{true});
        // A pick-up shows its weapon after the old one is put away: "none" may come between.
        std::vector<std::string> held;
        for (const std::string& weapon : record.weapons)
            if (weapon != "none") held.push_back(weapon);
        EXPECT_EQ(held, expected.weapons);
        ASSERT_EQ(record.zones.size(), expected.zones);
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
}

}  // namespace
}  // namespace game
