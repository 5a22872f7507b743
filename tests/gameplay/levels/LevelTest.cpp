#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/weapons/ProbeWeapon.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class LevelTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // With no tutorials and a single normal level, the level the save points at can only be
        // Field_1. The catalogue has to exist before CreateSavedLevel asks for the manager, whose
        // template refers to Levels/Catalogue.
        WriteCatalogue({}, {{"Field", {{"Field_1"}}}});
    }

    // The level's one enemy.
    static Ref<Enemy> TheEnemy(const Ref<LevelBase>& level) { return level->Enemies().at(0); }
    static GameState State() { return GameStateManager::Instance()->GameState(); }
};

TEST_F(LevelTest, OnlyTheFirstDragStartsTheLevel) {
    CreateSavedLevel();
    EXPECT_EQ(State(), GameState::Menu);
    Drag();
    EXPECT_EQ(State(), GameState::Game);
    // Further drags send the same event again. The counter and the analytics must both stay at
    // one, so the level may not start anew on each event.
    Drag();
    Drag();
    EXPECT_EQ(StatisticsManager::Instance().StartedLevelsCount(), 1);
    EXPECT_EQ(LevelEvents().size(), 1u) << "one level_start";
}

TEST_F(LevelTest, KillsAreReportedWhateverTheTeamAndCountedForEnemiesOnly) {
    Ref<LevelBase> level = CreateSavedLevel();
    std::vector<std::string> killed;
    level->OnEnemyKilled.Add([&](Ref<CharacterBase> character) { killed.push_back(character->sceneObject().name()); });
    Ref<CharacterBase> enemy = TheEnemy(level);
    Ref<CharacterBase> player = level->Player();
    // The kill events are raised directly, without any damage, so only the level's handling of
    // them is tested. Two kills give two reports in the order raised but a count of 1, since the
    // player is not an enemy.
    enemy->OnKilled.Invoke(enemy);
    player->OnKilled.Invoke(player);
    EXPECT_EQ(killed, (Calls{"Enemy", "Player"}));
    EXPECT_EQ(level->KilledEnemiesCount(), 1);
}

TEST_F(LevelTest, AWinFillsTheProgressBeforeTheFinishIsRaisedAndASecondResultIsIgnored) {
    Ref<LevelBase> level = CreateSavedLevel();
    Drag();
    Ref<PlayerMovement> movement = level->Player()->PlayerMovement();
    ASSERT_TRUE(movement);
    // Movement is switched on by hand so that "stopped" in the record below can only come from
    // LevelFinished, not from a movement that was never active.
    movement->SwitchMovement(true);
    std::vector<std::string> order;
    level->OnPlayerProgressChanged.Add([&](float progress) { order.push_back("progress " + std::to_string(progress)); });
    // The listener notes the movement and the state as they are during the call; reading them
    // after LevelFinished would show the end result but not the order.
    level->OnLevelFinished.Add([&](bool isWin) {
        order.push_back(std::string(isWin ? "win" : "loss") + (movement->IsActive() ? ", moving" : ", stopped") +
                        (State() == GameState::Finish ? ", finished" : ", playing"));
    });
    GameStateManager::Instance()->OnGameStateChanged.Add([&](GameState state) {
        if (state == GameState::Finish) order.push_back("state Finish");
    });

    level->LevelFinished(true);
    // Progress reaches 1 first, so a listener of the finish can already rely on it. Movement has
    // stopped by then, but the state becomes Finish only afterwards. std::to_string prints six
    // decimals, hence 1.000000.
    EXPECT_EQ(order, (Calls{"progress 1.000000", "win, stopped, playing", "state Finish"}));

    order.clear();
    // The second call passes the opposite result, so a level that accepted it would show in the
    // listeners, the number of events or the result parameter. A refusal leaves just a warning in
    // the log.
    level->LevelFinished(false);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "finished already"), 1u);
    std::vector<engine::AnalyticsEvent> events = LevelEvents();
    ASSERT_EQ(events.size(), 2u) << "one start, one finish";
    // events[0] is the start caused by the drag and events[1] the finish. Progress is reported as
    // a percentage, so 1.0 becomes "100".
    EXPECT_EQ(Parameter(events[1], "result"), "win");
    EXPECT_EQ(Parameter(events[1], "progress"), "100");
    // ScreenRecorder adds the suffix when the show info carries progress skin data, and a null
    // reward gives "(no reward)". The whole string is compared, so a win screen with a skin would
    // not be counted here.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "WinScreen(no reward)"), 1) << "one result screen";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoseScreen"), 0);
}

TEST_F(LevelTest, TargetMarkersFollowTheHeldWeaponsTutorialType) {
    Ref<LevelBase> level = CreateSavedLevel();
    Ref<WeaponControllerBase> holder = level->Player()->WeaponControllerBase();
    EXPECT_FALSE(TheEnemy(level)->IsTargetActive()) << "no weapon held at the set-up";

    struct Case {
        const char* name;
        LevelTutorialType type;
        bool withWeapon;
        bool marked;
    };
    // The order matters because the cases share one enemy. The first weapon is of another type and
    // leaves the marker off, the second turns it on, and the third takes the weapon away and must
    // turn it off again. Run first, the last case would pass without anything having changed.
    for (const Case& c : {Case{"another kind", LevelTutorialType::EightInput, true, false},
                          Case{"tap input", LevelTutorialType::TapInput, true, true},
                          Case{"no weapon", LevelTutorialType::TapInput, false, false}}) {
        // Stays null when withWeapon is false, which is how an empty hand is passed to
        // SetCurrentWeapon; the type in that case is not used.
        Ref<WeaponBase> weapon;
        if (c.withWeapon) {
            Ref<SceneObject> copy = Instantiate(*testing::ProbeWeapon::MakeTemplate(c.name, c.type));
            weapon = Ref<WeaponBase>(copy->GetComponent<WeaponBase>());
        }
        holder->SetCurrentWeapon(weapon);
        EXPECT_EQ(TheEnemy(level)->IsTargetActive(), c.marked) << c.name;
    }
}

TEST_F(LevelTest, TheFirstDragReachesTheLevelBeforeTheWeapon) {
    Ref<WeaponSkinResourceHandler> store = WeaponSkinResourceHandler::Instance();
    // The skin is put in use before the level is created, because the holder is expected to have
    // its weapon by the end of the set-up.
    store->_availableSkins = {testing::ProbeWeaponSkin("Gun")};
    store->Use("Gun", false);
    Ref<LevelBase> level = CreateSavedLevel();
    Ref<WeaponControllerBase> holder = level->Player()->WeaponControllerBase();
    ASSERT_TRUE(holder->CurrentWeapon()) << "the store's used skin";
    EXPECT_FALSE(holder->IsBlockWeapon()) << "the level unblocks the holder at the end of its set-up";
    // Entries left by the level's creation are dropped, so the comparison below covers the drag
    // alone.
    calls.clear();
    Drag();
    // The weapon sees a started level: the level's subscription came first.
    ASSERT_EQ(calls, (Calls{"Gun.StartDragging"}));
    EXPECT_EQ(State(), GameState::Game);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A level on real physics: the rig's camera at (0, 1.2, -10) looking down +z; enemies in front in the open,
// behind an obstacle, beyond the distance, behind the camera, hit only through a child collider, behind more
// blockers than the hit buffer holds, and one that an attack zone has taken over.
class LevelVisibilityTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // Needed for the catalogue and the guid that leads to Field_1. It also writes a plain
        // template to the same path, which is replaced further down, so this call has to come
        // first.
        WriteCatalogue({}, {{"Field", {{"Field_1"}}}});
        std::string panels;
        // 25 thin panels (not view blockers) on the line from the camera to the crowded enemy.
        for (int i = 0; i < 25; ++i) {
            // t is the fraction of the way from the camera to Crowded's look point at (-12, 1,
            // 20). It runs from 0.2 to 0.776, which puts panel 0 at (-2.4, 1.16, -4) and the last
            // one at z = 13.28. The spacing of 0.72 in z is larger than the thickness of 0.1, so a
            // ray along the line meets 25 separate colliders.
            const float t = 0.2f + 0.024f * static_cast<float>(i);
            const std::string at = std::to_string(-12 * t) + ", " + std::to_string(1.2f - 0.2f * t) + ", " +
                                   std::to_string(-10 + 30 * t);
            panels += R"(, {"name": "Panel)" + std::to_string(i) + R"(", "layer": 12, "components": [
                {"type": "Transform", "fields": {"localPosition": [)" + at + R"(]}},
                {"type": "BoxCollider", "fields": {"size": [1, 1, 0.1]}}]})";
        }
        // Puts the box on the enemy's root or, with childCollider, on its Look child instead. The
        // name also starts the paths of the enemy's own references, so each enemy needs a
        // different one.
        auto enemy = [](const char* name, const char* position, bool childCollider = false) {
            const std::string collider = R"({"type": "BoxCollider", "fields": {"size": [1, 2, 1], "center": [0, 1, 0]}})";
            return std::string(R"(, {"name": ")") + name + R"(", "layer": 8, "components": [
                {"type": "Transform", "fields": {"localPosition": )" + position + "}}" +
                   (childCollider ? "" : ", " + collider) + R"(,
                {"type": "Enemy", "fields": {"_team": "Enemy", "_rootTransform": ")" + name + R"(",
                    "_targetLookPoint": ")" + name + R"(/Look", )" + testing::EnemyParts(name).fields + "}}, " +
                   testing::EnemyParts(name).components + R"(],
                "children": [{"name": "Look", "layer": 8, "components": [
                    {"type": "Transform", "fields": {"localPosition": [0, 1, 0]}})" +
                   (childCollider ? ", " + collider : "") + "]}]}";
        };
        // The masks are sums of layer bits: 20736 = 256 + 4096 + 16384 covers the enemies on layer
        // 8, the panels on 12 and the wall on 14, while 16384 is the wall's layer alone. Moving an
        // object to another layer means changing the masks too.
        WriteResource("Levels/Field_1.template", R"({"components": [
            {"type": "LevelBase", "fields": {"_player": "Player", "_cameraController": "Rig",
                "_charactersController": ":LevelCharactersController"}},
            {"type": "LevelCharactersController", "fields": {"_level": ":LevelBase", "_visibilityLayers": 20736,
                "_obstaclesLayer": 16384, "_maxDistance": 40}}],
          "children": [
            {"name": "Player", "components": [{"type": "Player", "fields": {"_team": "Player", )" +
               testing::PlayerParts("Player").fields + "}}, " + testing::PlayerParts("Player").components + R"(]},
            {"name": "Rig", "components": [{"type": "Transform", "fields": {"localPosition": [0, 1.2, -10]}},
                {"type": "CameraController", "fields": {"currentCamera": "Rig/Camera", "enabled": false}}],
             "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
            {"name": "Finish", "layer": 11, "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                {"type": "FinishTrigger", "fields": {"_triggerCollider": "Finish:BoxCollider"}}]},
            {"name": "Wall", "layer": 14, "components": [
                {"type": "Transform", "fields": {"localPosition": [4, 1.2, 10]}},
                {"type": "BoxCollider", "fields": {"size": [2, 3, 0.5]}}]})" +
                                                     enemy("Open", "[0, 0, 5]") + enemy("Hidden", "[6, 0, 22]") +
                                                     enemy("Far", "[-3, 0, 50]") + enemy("Behind", "[0, 0, -20]") +
                                                     enemy("ChildCollider", "[2, 0, 5]", true) +
                                                     enemy("Crowded", "[-12, 0, 20]") + enemy("Attacked", "[1, 0, 8]") +
                                                     panels + "]}");
    }

    static Ref<CharacterBase> Named(const Ref<LevelBase>& level, const std::string& name) {
        for (const Ref<CharacterBase>& character : level->Characters())
            if (character->sceneObject().name() == name) return character;
        return nullptr;
    }
};

TEST_F(LevelVisibilityTest, TheCameraSeesOnlyEnemiesWithAClearViewOfTheirRootWithinTheDistance) {
    Ref<LevelBase> level = CreateSavedLevel();
    Named(level, "Attacked")->IsAttacked = true;
    // Hidden starts with the wrong answer, so the false expected below proves that the flag is
    // cleared and not merely left at its default.
    Named(level, "Hidden")->SetIsCharacterVisibleByCamera(true);
    Step(2);
    struct Case {
        const char* name;
        bool visible;
    };
    // Seen from the camera, Open is 15 ahead, Behind 10 to the rear and Far 60 away, past the
    // _maxDistance of 40. The line to Hidden crosses z = 10 at x = 3.75, within the wall's 3 to 5.
    // Crowded is about 32 away, so its panels hide it and not its distance. Behind counts as
    // visible, so the view direction plays no part.
    for (const Case& c : {Case{"Open", true}, Case{"Hidden", false}, Case{"Far", false},
                          Case{"Behind", true}, Case{"ChildCollider", false}, Case{"Crowded", false},
                          Case{"Attacked", true}}) {
        Ref<CharacterBase> enemy = Named(level, c.name);
        ASSERT_TRUE(enemy) << c.name;
        EXPECT_EQ(enemy->IsCharacterVisibleByCamera(), c.visible) << c.name;
    }
}

TEST_F(LevelVisibilityTest, TriggersAreOffUntilTheFirstDrag) {
    Ref<LevelBase> level = CreateSavedLevel();
    ASSERT_EQ(level->Triggers().size(), 1u);
    Ref<engine::Collider> volume = level->Triggers()[0]->TriggerCollider();
    EXPECT_FALSE(volume->enabled());
    // No frame runs between the drag and the next check, so the volume must be enabled while the
    // event is being handled.
    Drag();
    EXPECT_TRUE(volume->enabled());
}

}  // namespace
}  // namespace game
