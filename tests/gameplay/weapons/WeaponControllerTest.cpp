/*
 * Checks how the player's holder swaps weapons over several frames, passes on drag events and
 * drops pending steps. Probe weapons write their calls to the shared log "calls", so a test can
 * compare the exact order of Hide, Dispose, Initialize and the drag calls. CreateLevelHolding
 * fills the skin store before it creates the level, lets the first show finish and clears the log.
 * From there each test changes the weapon through SetWeapon or the store and steps the frames
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/states/GameStateManager.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "gameplay/weapons/ProbeWeapon.h"
#include "gameplay/weapons/WeaponSettings.h"
#include "meta/skins/DefaultSkinReward.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;
using testing::ProbeWeaponSkin;

// The player's holder in a level of its own, holding the store's used skin "A" when the test gives one.
class WeaponControllerTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteCatalogue({}, {{"Field", {{"Field_1"}}}});
    }

    // The first skin in the list is the one used, and the others are only available. An empty list
    // uses none.
    Ref<PlayerWeaponController> CreateLevelHolding(std::vector<Ref<WeaponSkinReward>> skins) {
        Ref<WeaponSkinResourceHandler> store = WeaponSkinResourceHandler::Instance();
        store->_availableSkins.assign(skins.begin(), skins.end());
        if (!skins.empty()) store->Use(skins.front()->Id(), false);
        level_ = CreateSavedLevel();
        Step();  // the show's unblock
        // Drops what the first show logged, so a test sees only the calls it causes itself.
        calls.clear();
        return level_->Player()->PlayerWeaponController();
    }

    // Gives the name of the template the held copy was made from, which is the name passed to
    // ProbeWeaponSkin, or "none" for an empty hand.
    static std::string Held(const Ref<WeaponControllerBase>& holder) {
        return holder->CurrentWeapon() ? ComponentUtils::OriginalName(holder->CurrentWeapon()->sceneObject()) : "none";
    }

    Ref<LevelBase> level_;
};

// With a weapon held, a swap takes two frames: hide at the call, the new weapon after frame 1,
// unblock after frame 2. With an empty hand the new weapon is there at the call and unblocked
// after frame 1. Without a new row the holder stays blocked.
TEST_F(WeaponControllerTest, ASwapHidesShowsAndUnblocksFrameByFrame) {
    struct Case {
        const char* name;
        bool held;
        bool toRow;
        bool inShop;  // the skin road in the weapon shop is forced
        // The whole log directly after SetWeapon, before any frame has passed.
        Calls atCall;
        std::vector<std::string> heldPerFrame;  // at the call, after frame 1, after frame 2
        // Read at the same three moments as heldPerFrame, so both lists need three entries.
        std::vector<bool> blockedPerFrame;
    };
    const std::vector<Case> cases = {
        {"nothing held, a row", false, true, false, {"B.Initialize"}, {"B", "B", "B"}, {true, false, false}},
        {"held, a row, in the shop", true, true, true, {"A.Hide(force)"}, {"A", "B", "B"}, {true, true, false}},
        {"held, a row, in the game", true, true, false, {"A.Hide"}, {"A", "B", "B"}, {true, true, false}},
        {"held, no row", true, false, false, {"A.Hide"}, {"A", "none", "none"}, {true, true, true}},
        {"nothing held, no row", false, false, false, {}, {"none", "none", "none"}, {true, true, true}},
    };
    // One holder serves all the cases, which is why each of them first settles its own starting
    // hand.
    Ref<PlayerWeaponController> holder = CreateLevelHolding({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting hand, settled.
        GameStateManager::Instance()->SetGameState(GameState::Game);
        if (c.held) {
            holder->SetWeapon(ProbeWeaponSkin("A").As<ISkinReward>());
        } else {
            holder->SetWeapon(std::nullopt, true, nullptr);
        }
        // Three frames outlast the longest swap in the table, so nothing from the previous case is
        // still pending.
        Step(3);
        // An emptied hand stays blocked, so the block is lifted by hand to give every case the
        // same start.
        holder->SetIsBlockWeapon(false);
        calls.clear();
        ASSERT_EQ(Held(holder), c.held ? "A" : "none");
        ASSERT_FALSE(holder->IsBlockWeapon());
        int changes = 0;
        // Subscribed after the starting hand has settled, so only the swap under test is counted.
        const auto token = holder->OnWeaponChanged.Add([&changes](Ref<WeaponBase>) { ++changes; });

        GameStateManager::Instance()->SetGameState(c.inShop ? GameState::Guns : GameState::Game);
        if (c.toRow) {
            holder->SetWeapon(ProbeWeaponSkin("B").As<ISkinReward>());
        } else {
            holder->SetWeapon(std::nullopt, false, nullptr);
        }
        EXPECT_EQ(calls, c.atCall);
        for (int frame = 0; frame < 3; ++frame) {
            // Frame 0 is the state at the call itself, so no step is taken before it is checked.
            if (frame > 0) Step();
            EXPECT_EQ(Held(holder), c.heldPerFrame[frame]) << "frame " << frame;
            EXPECT_EQ(holder->IsBlockWeapon(), c.blockedPerFrame[frame]) << "frame " << frame;
        }
        // Only a new weapon raises the event. Emptying the hand does not, even when a weapon was
        // held.
        EXPECT_EQ(changes, c.toRow ? 1 : 0);
        // The callback refers to this round's local counter, so it must be gone before the counter
        // is.
        holder->OnWeaponChanged.Remove(token);
        if (c.toRow) {
            EXPECT_EQ(holder->CurrentWeapon()->transform().parent(), &holder->transform())
                << "under the weapon root (the holder's own without one)";
        }
    }
}

// A skin with no row is not the same as passing no row: the latter hides the weapon and empties
// the hand, while this one must change nothing. Two frames are as long as a swap would take.
TEST_F(WeaponControllerTest, ASkinWithoutAWeaponRowLeavesTheWeaponHeld) {
    Ref<PlayerWeaponController> holder = CreateLevelHolding({ProbeWeaponSkin("A")});
    holder->SetWeapon(Ref<ISkinReward>(DataAsset::Create<DefaultSkinReward>().As<ISkinReward>()));
    Step(2);
    EXPECT_EQ(Held(holder), "A");
    EXPECT_FALSE(holder->IsBlockWeapon());
}

// Two starts give one call, but two ends give two, so the holder filters repeated starts only.
TEST_F(WeaponControllerTest, TheDragKeysReachTheWeaponOnlyWhileUnblocked) {
    Ref<PlayerWeaponController> holder = CreateLevelHolding({ProbeWeaponSkin("A")});
    EventsManager& events = EventsManager::Instance();
    events.Send(EventKeys::GameDraggingStart);  // starts the level too
    events.Send(EventKeys::GameDraggingStart);
    events.Send(EventKeys::GameDraggingEnd);
    events.Send(EventKeys::GameDraggingEnd);
    EXPECT_EQ(calls, (Calls{"A.StartDragging", "A.EndDragging", "A.EndDragging"}))
        << "a second start is ignored; an end without a start still reaches the weapon";

    calls.clear();
    events.Send(EventKeys::GameDraggingStart);
    // The block comes in the middle of a drag. If the holder still remembered that drag, the start
    // sent after the unblock would be dropped as a repeated one.
    holder->SetIsBlockWeapon(true);
    events.Send(EventKeys::GameDraggingEnd);  // lost while blocked
    holder->SetIsBlockWeapon(false);
    events.Send(EventKeys::GameDraggingStart);
    EXPECT_EQ(calls, (Calls{"A.StartDragging", "A.StartDragging"})) << "blocking forgets the drag in progress";
}

// The second argument of ProbeWeaponSkin is the show time and the third the hide time, both in
// seconds. Ten frames lie within A's 0.5 s hide, so C arrives while B is still waiting. A is
// hidden a second time, then disposed, and C takes its place.
TEST_F(WeaponControllerTest, ANewSwapCancelsThePendingOneAndOneWeaponIsEverHeld) {
    Ref<PlayerWeaponController> holder = CreateLevelHolding({ProbeWeaponSkin("A", 0, 0.5f)});
    holder->SetWeapon(ProbeWeaponSkin("B", 0.2f, 0.5f).As<ISkinReward>());
    Step(10);
    holder->SetWeapon(ProbeWeaponSkin("C", 0.2f).As<ISkinReward>());
    Step(40);
    EXPECT_EQ(calls, (Calls{"A.Hide", "A.Hide", "A.Dispose", "C.Initialize"})) << "B never made";
    EXPECT_EQ(Held(holder), "C");
    EXPECT_EQ(holder->transform().childCount(), 3) << "Follow, Look and the one weapon";
    Step(20);
    EXPECT_FALSE(holder->IsBlockWeapon());
}

// B's show time of 0.5 s leaves a wide gap between its appearance and its unblock, and the end of
// the holder or of the level falls into that gap.
TEST_F(WeaponControllerTest, DisposeAndTheLevelsEndCancelThePendingSteps) {
    Ref<PlayerWeaponController> holder = CreateLevelHolding({ProbeWeaponSkin("A")});
    for (const bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "disposed" : "level finished");
        holder->SetWeapon(ProbeWeaponSkin("B", 0.5f).As<ISkinReward>());
        Step(2);
        ASSERT_EQ(Held(holder), "B") << "shown, its unblock pending";
        if (dispose) {
            holder->Dispose();
        } else {
            holder->OnOnLevelFinished(false);
        }
        // Well beyond the 0.5 s, so an unblock that was still pending would have run by now.
        Step(60);
        calls.clear();
        // An end is sent rather than a start because an unblocked holder passes it on even with no
        // drag in progress. Silence therefore shows that the holder no longer listens.
        EventsManager::Instance().Send(EventKeys::GameDraggingEnd);
        EXPECT_EQ(calls, Calls{}) << "no drag key subscribed again";
    }
}

// The test never calls SetWeapon: the change in the store alone makes the holder swap.
TEST_F(WeaponControllerTest, AUsedSkinChangeSwapsThePlayersGun) {
    Ref<WeaponSkinReward> a = ProbeWeaponSkin("A");
    Ref<WeaponSkinReward> b = ProbeWeaponSkin("B");
    Ref<PlayerWeaponController> holder = CreateLevelHolding({a, b});
    WeaponSkinResourceHandler::Instance()->Use("B", false);
    Step(2);
    EXPECT_EQ(Held(holder), "B");
    calls.clear();
    WeaponSkinResourceHandler::Instance()->Use("B", false);  // chosen again: a fresh copy
    Step(2);
    // The old copy is disposed before the new one is initialized, even when both come from the
    // same skin.
    EXPECT_EQ(calls, (Calls{"B.Hide", "B.Dispose", "B.Initialize"}));
}

TEST_F(WeaponControllerTest, TheCatalogueFindsRowsByTemplateName) {
    Ref<WeaponSettings> settings = DataAsset::Create<WeaponSettings>();
    WeaponInfo gun;
    gun.WeaponTemplate = testing::ProbeWeapon::MakeTemplate("Gun");
    // Shares gun's template and differs only in the show time, which tells the two rows apart when
    // looked up by name.
    WeaponInfo second = gun;
    second.ShowWeaponTime = 2;
    // The last row has no template. A lookup has to pass over it, and validation lists it under an
    // empty name.
    settings->_weaponsInfos = {gun, second, {}};
    ASSERT_TRUE(settings->GetWeaponInfo("Gun"));
    EXPECT_EQ(settings->GetWeaponInfo("Gun")->ShowWeaponTime, 0) << "the first row";
    EXPECT_FALSE(settings->GetWeaponInfo("gun")) << "case-sensitive";
    EXPECT_FALSE(settings->GetWeaponInfo("Missing"));
    EXPECT_EQ(settings->ValidateInEditor(), (std::vector<std::string>{"Gun", "Gun", ""}));
}

// Starts with an empty hand, where a good row would show its weapon at the call. After two frames
// the hand must still be empty and the log must name the cause.
TEST_F(WeaponControllerTest, ABadRowShowsNothingAndSaysWhy) {
    Ref<PlayerWeaponController> holder = CreateLevelHolding({});
    ExpectErrors();
    struct Case {
        const char* name;
        Ref<SceneObject> weaponTemplate;
        const char* error;
    };
    for (const Case& c : {Case{"no template", nullptr, "the row has no 'WeaponTemplate'"},
                          Case{"no WeaponBase", SceneObject::CreateTemplate("Stick"), "template 'Stick' has no WeaponBase"}}) {
        WeaponInfo row;
        row.WeaponTemplate = c.weaponTemplate;
        holder->SetWeapon(row, true, nullptr);
        Step(2);
        EXPECT_EQ(Held(holder), "none") << c.name;
        EXPECT_TRUE(log.Contains(c.error)) << c.name;
    }
}

}  // namespace
}  // namespace game
