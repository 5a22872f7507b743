/*
 * Checks how a weapon skin moves from locked to unlocked to used, and how the store around it
 * copes with faulty or empty content. Conditions go in through Author, which builds the laser
 * skin, puts it in a store beside a default handgun and makes the DummyCall before a test touches
 * it. Collect then drives the state, and the tests read back the progress, the unlock type and the
 * recorded unlock events. The later tests build their own store, one from asset files on disk and
 * one with no defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "meta/skins/SkinsFixture.h"
#include "platform/content/FileResources.h"

namespace game {
namespace {

// Holds the handgun as a member because Author lists it twice, as the store's default and among
// its available skins. A default missing from the available list is an error, as the content test
// below shows.
class SkinRewardTest : public testing::SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        handgun = Skin<WeaponSkinReward>("handgun", {{SkinGetType::None, 0}});
    }
    // Call it after the handgun is in place, since the store is built from the current value of
    // that member. The returned skin is the same object the store lists, so collecting or using it
    // is seen through the store too.
    Ref<WeaponSkinReward> Author(std::vector<SkinProgressInfo> conditions) {
        Ref<WeaponSkinReward> skin = Skin<WeaponSkinReward>("laser", std::move(conditions));
        AuthorStore<WeaponSkinResourceHandler>({{handgun}, {handgun, skin}, {}, {}});
        WeaponSkinResourceHandler::Instance()->DummyCall();
        return skin;
    }
    Ref<WeaponSkinReward> handgun;
};

// Runs each case from a fresh start and checks after every step, so a wrong intermediate total is
// caught at the step that caused it. Amounts of one type add up: 20, 60 and 40 percent read back
// as 20, 80 and 120, with no cap at 100.
TEST_F(SkinRewardTest, CollectingStepsTowardTheConditionAndCompletesOnlyWhenAsked) {
    struct Step {
        int value;
        SkinGetType type;
        const char* unlockType;
        // Passed to Collect as its second argument. With false, a met condition leaves the skin
        // locked: the percent case ends at 120 of 100, completed yet still locked.
        bool complete;
        // What follows the step: state, progress of the step's type, completed, the skin's unlock type.
        SkinState state;
        int progress;
        bool completed;
    };
    struct Case {
        const char* name;
        std::vector<SkinProgressInfo> conditions;
        std::vector<Step> steps;
    };
    const SkinGetType ads = SkinGetType::Ads, percent = SkinGetType::PercentProgress,
                      money = SkinGetType::MainCurrency;
    const SkinState locked = SkinState::Locked, unlocked = SkinState::Unlocked;
    const Case cases[] = {
        {"three videos",
         {{ads, 3}},
         {{1, ads, "specific_ads", true, locked, 1, false},
          {1, ads, "specific_ads", true, locked, 2, false},
          {1, ads, "specific_ads", true, unlocked, 0, false}}},  // owned: its progress is gone
        {"bought", {{money, 300}}, {{300, money, "specific_currency", true, unlocked, 0, false}}},
        {"bought short", {{money, 300}}, {{299, money, "specific_currency", true, locked, 299, false}}},
        {"a bar filled past full without completing",
         {{money, 300}, {percent, 100}},
         {{20, percent, "percent_progress", false, locked, 20, false},
          {60, percent, "percent_progress", false, locked, 80, false},
          {40, percent, "percent_progress", false, locked, 120, true}}},
        {"no condition of the type completes at once", {{ads, 3}}, {{5, money, "specific_currency", true, unlocked, 0, true}}},
        {"an amount of 0 owns the skin", {{ads, 3}}, {{0, money, "", false, unlocked, 0, true}}},
        {"no condition at all", {}, {{1, ads, "specific_ads", true, unlocked, 0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        UseAnalytics();
        // Rebuilt for every case, before Author puts it into the new store.
        handgun = Skin<WeaponSkinReward>("handgun", {{SkinGetType::None, 0}});
        Ref<WeaponSkinReward> skin = Author(c.conditions);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            SkinValue value(s.value, s.type, s.unlockType);
            // The id carried by the value must not matter: progress still lands on the skin
            // Collect is called on, and the event still names the laser.
            value.SkinId = "ignored";
            skin->Collect(value, s.complete);
            EXPECT_EQ(skin->CurrentSkinState(), s.state);
            EXPECT_EQ(skin->GetSkinProgressInfo(s.type).Value, s.progress);
            EXPECT_EQ(skin->IsProgressCompleted(s.type), s.completed);
            EXPECT_EQ(skin->UnlockType(), s.unlockType);
        }
        const std::string unlock = c.steps.back().unlockType;
        // One event per unlock, not per step: three videos give three Collect calls but a single
        // entry. A case that ends locked must have recorded none.
        EXPECT_EQ(SkinUnlocks().size(), c.steps.back().state == unlocked ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so this guard keeps the index below from reading an
        // empty list.
        if (!SkinUnlocks().empty()) {
            EXPECT_EQ(SkinUnlocks()[0], "weapons/laser/common/" + (unlock.empty() ? "debug" : unlock));
        }
    }
}

TEST_F(SkinRewardTest, StatesFollowOwnershipAndUse) {
    Ref<WeaponSkinReward> laser = Author({{SkinGetType::Ads, 3}});
    EXPECT_EQ(laser->CurrentSkinState(), SkinState::Locked);
    EXPECT_TRUE(laser->CanCollect());
    // Without arguments Collect grants the skin outright, although no video has been counted
    // toward the 3.
    laser->Collect();
    EXPECT_EQ(laser->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_FALSE(laser->CanCollect());
    // Using the laser takes the handgun out of use; it drops back to Unlocked, so one skin is in
    // use at a time.
    laser->Use(false);
    EXPECT_EQ(laser->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(handgun->CurrentSkinState(), SkinState::Unlocked);

    laser->_skinName = "Laser";
    EXPECT_EQ(laser->Text(), "LASER");
    EXPECT_EQ(laser->Id(), "laser");
    // The skin has only an Ads condition, so asking for Days falls back to the main currency with
    // 0 instead of failing. GetInfo gives the same fallback once the list is empty.
    EXPECT_EQ(laser->GetSkinInfo(SkinGetType::Days), (SkinProgressInfo{SkinGetType::MainCurrency, 0}));
    laser->_skinGetInfos.clear();
    EXPECT_EQ(laser->GetInfo(), (SkinProgressInfo{SkinGetType::MainCurrency, 0})) << "no condition authored";
    ASSERT_NE(dynamic_cast<const WeaponSkinInfo*>(laser->SkinInfo()), nullptr);
}

// Loads two faulty assets through the real file reader. Each fault must be logged exactly once and
// leave objects that still work.
TEST_F(SkinRewardTest, ContentFaultsOfSkinsAndStoresAreNamedAndMended) {
    ExpectErrors();
    test::TempDirectory content("game-skins-content");
    // Paths are relative to the Resources folder, whose subfolders are created on demand. The
    // temporary stream closes at the end of its statement, so the text is on disk when the call
    // returns.
    auto write = [&](const std::string& path, const std::string& text) {
        const std::filesystem::path file = content.path() / "Resources" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write("Skins/Laser.asset", R"({"type": "WeaponSkinReward", "fields": {
        "_skin": {"SkinId": "laser", "Progress": {"Type": "Ads", "Value": 4}}, "_skinType": "weapons"}})");
    write("Skins/Stray.asset", R"({"type": "WeaponSkinReward", "fields": {"_skin": {"SkinId": "stray"}}})");
    write("Managers/WeaponSkinResourceHandler.template", R"({"components": [{"type": "WeaponSkinResourceHandler",
        "fields": {"_defaultSkins": [{"asset": "Skins/Stray"}], "_availableSkins": [{"asset": "Skins/Laser"}]}}]})");
    // Has to come before Instance(), so that the store is loaded from these files.
    Engine().SetResources(std::make_unique<engine::FileResources>(content.path()));

    Ref<WeaponSkinResourceHandler> store = WeaponSkinResourceHandler::Instance();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Laser.asset: object 'Laser', field '_skin'"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "WeaponSkinResourceHandler: the default skin 'stray' is not in "
                                                "_availableSkins"),
              1u);
    Ref<WeaponSkinReward> laser = Resources::Load<WeaponSkinReward>("Skins/Laser");
    EXPECT_EQ(laser->DataForAdd().Progress.Value, 0) << "read as 0, so collecting owns the skin";
    // The authored 4 was read as 0, and an amount of 0 owns the skin, so one call is enough.
    laser->Collect();
    EXPECT_EQ(laser->CurrentSkinState(), SkinState::Unlocked);
    store->DummyCall();
    EXPECT_EQ(store->UsedSkin(), "stray");
    EXPECT_FALSE(store->UsedSkinReward()) << "a default the store does not list is never found in use";
}

// The handgun is available but not a default, so neither the first call nor an explicit reset may
// pick it as a substitute.
TEST_F(SkinRewardTest, AStoreWithoutDefaultsHasNoneInUse) {
    AuthorStore<WeaponSkinResourceHandler>({{}, {handgun}, {}, {}});
    WeaponSkinResourceHandler::Instance()->DummyCall();
    WeaponSkinResourceHandler::Instance()->ResetToDefault(true);
    EXPECT_EQ(WeaponSkinResourceHandler::Instance()->UsedSkin(), "");
    EXPECT_FALSE(WeaponSkinResourceHandler::Instance()->IsUseDefaultSkin());
}

}  // namespace
}  // namespace game
