/*
 * Checks how the skin stores grant, use, save and report skins, mostly on one weapon store of
 * three small skins. The fixture prepares the store's template, a test drives the store directly
 * or through its skins, and the result is read back from the store, the save keys or the recorded
 * analytics events. What must survive a run is checked through a restart, which brings new stores
 * and assets up on the same saves. The last test runs on the game's own content instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "meta/currencies/MainCurrencyRewardSO.h"
#include "meta/skins/SkinsFixture.h"
#include "platform/content/FileResources.h"
#include "platform/content/ProjectSettings.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

// SetUp only makes the template, so a test can still write save keys or put another template in
// place before its first Guns() call makes the store.
class SkinsResourcesHandlerTest : public testing::SkinsFixture {
protected:
    void SetUp() override {
        SkinsFixture::SetUp();
        AuthorGuns();
    }
    // The assets go with the engine, so each run makes them again.
    void AuthorGuns() {
        handgun = Skin<WeaponSkinReward>("handgun", {{SkinGetType::None, 0}});
        // The capitals in this id show two treatments: the save keeps "Pump_Shotgun" as it is,
        // while the analytics event carries "pump_shotgun".
        shotgun = Skin<WeaponSkinReward>("Pump_Shotgun", {{SkinGetType::MainCurrency, 300}}, "epic");
        crossbow = Skin<WeaponSkinReward>("crossbow", {{SkinGetType::Ads, 3}, {SkinGetType::PercentProgress, 100}});
        // The lists are defaults, available, first priority and progress. Crossbow is the one
        // progress skin, so a progress choice on this store can only give crossbow or nothing.
        AuthorStore<WeaponSkinResourceHandler>({{handgun}, {handgun, shotgun, crossbow}, {}, {crossbow}});
    }
    // A new run on the same save files, with the same skins.
    void RestartGame() {
        // Restart has to come first: the analytics objects and the skin assets belong to the run
        // it ends. Afterwards handgun, shotgun and crossbow refer to new assets, so a Ref copied
        // before the restart is not the skin the new store lists.
        Restart();
        UseAnalytics();
        AuthorGuns();
    }
    // Asked for anew on each call, because a restart replaces the store; a Ref kept across
    // RestartGame would still mean the old one.
    static Ref<WeaponSkinResourceHandler> Guns() { return WeaponSkinResourceHandler::Instance(); }
    static std::string Used(const Ref<ISkinReward>& skin) { return skin ? skin->Id() : "<none>"; }

    Ref<WeaponSkinReward> handgun, shotgun, crossbow;
};

TEST_F(SkinsResourcesHandlerTest, TheFirstStartGrantsAndUsesTheDefaultsWithoutAnalyticsAndTheNextGrantsNothing) {
    Guns()->DummyCall();
    EXPECT_EQ(Saved("weapons_purchased_skins_key"), Texts{"handgun"});
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("weapons_used_skins_key", ""), "handgun");
    EXPECT_EQ(Used(Guns()->UsedSkinReward()), "handgun");
    EXPECT_TRUE(Guns()->IsUseDefaultSkin());
    EXPECT_TRUE(handgun->IsDefault());
    EXPECT_EQ(handgun->UnlockType(), "default");
    EXPECT_TRUE(SkinUnlocks().empty());

    RestartGame();
    engine::SaveFiles::Save("marker", 1);
    Guns()->DummyCall();
    EXPECT_EQ(Saved("weapons_purchased_skins_key"), Texts{"handgun"});
    EXPECT_TRUE(SkinUnlocks().empty());
}

TEST_F(SkinsResourcesHandlerTest, AUsedIdThatNamesNoSkinPutsTheFirstDefaultBackInUse) {
    engine::SaveFiles::Save("weapons_purchased_skins_key", Texts{"handgun", "crossbow", "laser"});
    engine::SaveFiles::Save<std::string>("weapons_used_skins_key", "laser");
    Ref<ISkinReward> announced;
    // Add comes before DummyCall: the fallback from "laser" to handgun is announced only after
    // Instance() has returned, so a listener added here still hears it.
    Guns()->OnChangeUsedSkin.Add([&](Ref<ISkinReward> skin) { announced = skin; });
    Guns()->DummyCall();
    EXPECT_EQ(Guns()->UsedSkin(), "handgun");
    EXPECT_EQ(Used(announced), "handgun");
    EXPECT_EQ(Saved("weapons_purchased_skins_key"), (Texts{"handgun", "crossbow", "laser"}))
        << "owned ids are kept, even one that names no skin";

    RestartGame();
    // Crossbow is in the owned list saved above and in the store's lists, so unlike "laser" this
    // id is valid when the next run's store loads it.
    engine::SaveFiles::Save<std::string>("weapons_used_skins_key", "crossbow");
    RestartGame();
    Guns()->DummyCall();
    EXPECT_EQ(Guns()->UsedSkin(), "crossbow") << "a used skin that exists stays in use";
}

TEST_F(SkinsResourcesHandlerTest, ProgressAddsUpPerTypeAndOwnershipDropsIt) {
    // Reads the progress kept under the empty id, since the value it passes names no skin.
    auto progress = [&](SkinGetType type) { return Guns()->GetSkinProgressInfo(SkinValue(0, type, "")).Value; };
    Guns()->AddResource({1, SkinGetType::Ads, "specific_ads"});  // no id: the asset fills it in; here it is ""
    SkinValue ads(1, SkinGetType::Ads, "specific_ads");
    ads.SkinId = "crossbow";
    Guns()->AddResource(ads);
    Guns()->AddResource(ads);
    // Crossbow asks for ads and percent progress, yet currency is stored for it as well: progress
    // is kept by type, whether or not the skin has a condition of that type.
    SkinValue money(300, SkinGetType::MainCurrency, "specific_currency");
    money.SkinId = "crossbow";
    Guns()->AddResource(money);

    SkinValue query(0, SkinGetType::Ads, "");
    query.SkinId = "crossbow";
    EXPECT_EQ(Guns()->GetSkinProgressInfo(query), (SkinProgressInfo{SkinGetType::Ads, 2}));
    query.Progress.Type = SkinGetType::Days;
    // No Days entry exists, so the answer is a zero entry whose type is MainCurrency. It is not
    // the stored currency progress, which is 300; callers must not take the returned type for the
    // one they asked for.
    EXPECT_EQ(Guns()->GetSkinProgressInfo(query), (SkinProgressInfo{SkinGetType::MainCurrency, 0}));
    EXPECT_FALSE(Guns()->HasResource(query)) << "progress never grants ownership";
    EXPECT_EQ(progress(SkinGetType::Ads), 1) << "the id-less value counted for the empty id";

    RestartGame();
    const auto saved = engine::SaveFiles::LoadEntries<std::vector<SkinProgressInfo>>("weapons_skins_progress_key");
    ASSERT_EQ(saved.count("crossbow"), 1u);
    // The entries stand in the order their types were first added, and the two single ads have
    // been summed into one entry of 2.
    EXPECT_EQ(saved.at("crossbow"), (std::vector<SkinProgressInfo>{{SkinGetType::Ads, 2},
                                                                    {SkinGetType::MainCurrency, 300}}));
    crossbow->Collect();
    EXPECT_EQ(crossbow->GetSkinProgressInfo(SkinGetType::Ads).Value, 0) << "an owned skin has no progress";
}

TEST_F(SkinsResourcesHandlerTest, OwningASkinReportsItOnceAsTheAnalyticsSdkGetsIt) {
    // The stray skin below makes the store log an error on purpose.
    ExpectErrors();
    Guns()->DummyCall();
    shotgun->Collect({300, SkinGetType::MainCurrency, "specific_currency"}, true);
    EXPECT_EQ(shotgun->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(shotgun->GetSkinProgressInfo(SkinGetType::MainCurrency).Value, 0);

    // With the file gone, its absence after the second Collect proves that nothing was written.
    engine::SaveFiles::DeleteFile();
    shotgun->Collect();
    EXPECT_FALSE(engine::SaveFiles::FileExists()) << "an owned id added again writes nothing";

    crossbow->SetUnlockType("");
    crossbow->Collect();
    // A skin the store does not list: owned and saved, logged, not reported.
    Ref<WeaponSkinReward> stray = Skin<WeaponSkinReward>("stray");
    stray->Collect();
    // Handgun is missing here because defaults are granted without an event, and the second
    // Collect of the shotgun adds none. The owned list below still holds all four ids, in the
    // order they were gained.
    EXPECT_EQ(SkinUnlocks(), (Texts{"weapons/pump_shotgun/epic/specific_currency", "weapons/crossbow/common/debug"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "WeaponSkinResourceHandler: the skin 'stray' is not in"), 1u);
    EXPECT_EQ(Saved("weapons_purchased_skins_key"), (Texts{"handgun", "Pump_Shotgun", "crossbow", "stray"}));
}

TEST_F(SkinsResourcesHandlerTest, RemovingASkinIsWrittenAtOnce) {
    Guns()->DummyCall();
    crossbow->Collect();
    // Nothing asks for a save between the removal and the restart, so the next run sees the
    // shorter list only if RemoveResource wrote it itself.
    Guns()->RemoveResource(SkinValue("crossbow"));
    RestartGame();
    EXPECT_EQ(Saved("weapons_purchased_skins_key"), Texts{"handgun"});
    EXPECT_EQ(crossbow->CurrentSkinState(), SkinState::Locked);
}

TEST_F(SkinsResourcesHandlerTest, UseAnnouncesEveryTimeButSavesOnlyAChange) {
    Guns()->DummyCall();
    crossbow->Collect();
    Texts announced;
    Guns()->OnChangeUsedSkin.Add([&](Ref<ISkinReward> skin) { announced.push_back(Used(skin)); });
    crossbow->Use(false);
    EXPECT_EQ(crossbow->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(handgun->CurrentSkinState(), SkinState::Unlocked);
    engine::SaveFiles::DeleteFile();
    crossbow->Use(true);
    EXPECT_FALSE(engine::SaveFiles::FileExists()) << "using the used skin writes nothing";
    // An id that names no skin is announced too, with a null skin, so listeners have to cope with
    // null.
    Guns()->Use("laser", false);
    EXPECT_EQ(announced, (Texts{"crossbow", "crossbow", "<none>"}));
    Guns()->ResetToDefault(false);
    EXPECT_EQ(Guns()->UsedSkin(), "handgun");
}

TEST_F(SkinsResourcesHandlerTest, UsingWithTheResetFlagPutsIncompatibleStoresBackOnTheirDefaultOnly) {
    Ref<SwordSkinReward> sword = Skin<SwordSkinReward>("sword", {{SkinGetType::None, 0}});
    Ref<SwordSkinReward> katana = Skin<SwordSkinReward>("katana");
    AuthorStore<SwordSkinResourceHandler>({{sword}, {sword, katana}, {}, {}});
    Ref<SwordSkinResourceHandler> swords = SwordSkinResourceHandler::Instance();
    // The swords can't be worn with a gun, and the guns can't be worn with a sword.
    Guns()->_incompatibleConnectors = {swords->_mainConnector};
    // Each store names the other's main connector, so a reset that passed the flag on would come
    // back to the store that started it. Crossbow staying in use below shows that the reset stops
    // after one step.
    swords->_incompatibleConnectors = {Guns()->_mainConnector};
    Guns()->DummyCall();
    swords->DummyCall();
    crossbow->Collect();
    katana->Collect();
    katana->Use(false);

    crossbow->Use(true);
    EXPECT_EQ(swords->UsedSkin(), "sword") << "the sword store went back to its default";
    EXPECT_EQ(Guns()->UsedSkin(), "crossbow") << "and reset no store in turn";
    katana->Use(true);
    EXPECT_EQ(Guns()->UsedSkin(), "handgun");
    EXPECT_EQ(swords->UsedSkin(), "katana");
}

TEST_F(SkinsResourcesHandlerTest, FirstPrioritySkinsComeFirstAndAChoiceNeverRepeatsWhileAnotherIsOpen) {
    Ref<WeaponSkinReward> a = Skin<WeaponSkinReward>("a"), b = Skin<WeaponSkinReward>("b"),
                          c = Skin<WeaponSkinReward>("c");
    // Takes the place of the template from SetUp under the same name, and must do so before the
    // first Guns() call makes the store.
    AuthorStore<WeaponSkinResourceHandler>({{handgun}, {handgun, a, b, c}, {a, b}, {c}});
    for (int trial = 0; trial < 30; ++trial) {
        engine::SaveFiles::Save<std::string>("weapons_last_progress_skin_key", "a");
        // With "a" as the last choice, b is the only other open skin of first priority, so the 30
        // trials have a single right answer despite the random pick.
        Guns()->LastProgressRewardId = "a";
        EXPECT_EQ(Guns()->RefreshProgressSkin()->Id(), "b");
    }
    std::set<std::string> firstChoices;
    for (int trial = 0; trial < 30; ++trial) {
        Guns()->LastProgressRewardId = "";
        firstChoices.insert(Guns()->GetProgressSkin()->Id());
    }
    EXPECT_EQ(firstChoices, (std::set<std::string>{"a", "b"})) << "seeded trials reach both, never c";

    // Walks down the fallbacks: with b owned and a the last choice, no other first-priority skin
    // is open and c is taken; with a owned too, c is all that is left and may repeat.
    b->Collect();
    Guns()->LastProgressRewardId = "a";
    EXPECT_EQ(Guns()->RefreshProgressSkin()->Id(), "c") << "with only a open among the first, the normal one";
    a->Collect();
    Guns()->LastProgressRewardId = "c";
    EXPECT_EQ(Guns()->RefreshProgressSkin()->Id(), "c") << "the current skin stays when it is the only one";

    c->Collect();
    EXPECT_FALSE(Guns()->GetProgressSkin()) << "owning the current progress skin chose again at once: none left";
    EXPECT_EQ(engine::SaveFiles::Load<std::string>("weapons_last_progress_skin_key", "<missing>"), "");
}

TEST_F(SkinsResourcesHandlerTest, ASavedProgressSkinIsKeptUntilItIsOwnedOrNamesNothing) {
    engine::SaveFiles::Save<std::string>("weapons_last_progress_skin_key", "crossbow");
    RestartGame();
    // Compared with the crossbow made by RestartGame, so the saved id must be resolved to the new
    // run's asset.
    EXPECT_EQ(Guns()->GetProgressSkin(), Ref<RewardSO>(crossbow));
    crossbow->Collect();
    EXPECT_EQ(Guns()->LastProgressRewardId, "") << "the only progress skin is owned";
    engine::SaveFiles::Save<std::string>("weapons_last_progress_skin_key", "laser");
    // Crossbow has to be open again, or the unknown id would leave nothing to choose.
    Guns()->RemoveResource(SkinValue("crossbow"));
    RestartGame();
    EXPECT_EQ(Guns()->GetProgressSkin(), Ref<RewardSO>(crossbow)) << "an unknown saved id chooses again";
}

TEST_F(SkinsResourcesHandlerTest, UnlockAllAndUnlockRandomCollectAvailableSkins) {
    Guns()->DummyCall();
    // Handgun is owned from the start, so the random unlock takes one of shotgun and crossbow and
    // leaves one. The later call finds nothing open and must do nothing.
    Guns()->UnlockRandom();
    EXPECT_EQ(Guns()->NotPurchasedSkins().size(), 1u);
    Guns()->UnlockAll();
    EXPECT_TRUE(Guns()->NotPurchasedSkins().empty());
    Guns()->UnlockRandom();
    EXPECT_EQ(SkinUnlocks().size(), 2u) << "the defaults are not reported, nothing is granted twice";
}

TEST_F(SkinsResourcesHandlerTest, TheListCheckNamesEachFault) {
    ExpectErrors();
    // Shares crossbow's id and has a percent target of 0, so it trips two checks: the duplicate id
    // and the progress setup. Its own asset name tells the two skins apart in the messages.
    Ref<WeaponSkinReward> twin = Skin<WeaponSkinReward>("crossbow", {{SkinGetType::PercentProgress, 0}});
    twin->SetName("Twin");
    Ref<MainCurrencyRewardSO> money = DataAsset::Create<MainCurrencyRewardSO>();
    money->SetName("Money");
    // Indexes in the messages count from 0 over the available list: null is at 3 and the currency
    // reward at 4. Shotgun is reported as a progress skin because it has a currency condition but
    // no percent one.
    AuthorStore<WeaponSkinResourceHandler>({{handgun}, {handgun, crossbow, twin, nullptr, money}, {shotgun}, {twin}});
    Guns()->CheckSkinsList();
    EXPECT_TRUE(log.Contains("Duplicate id: crossbow in 'Skin_crossbow' and 'Twin'"));
    EXPECT_TRUE(log.Contains("null in index 3 in not SkinRewardSO"));
    EXPECT_TRUE(log.Contains("Money in index 4 in not SkinRewardSO"));
    EXPECT_TRUE(log.Contains("No setup progress info in progress skin Skin_Pump_Shotgun"));
    EXPECT_TRUE(log.Contains("No setup progress info in progress skin Twin"));
    EXPECT_FALSE(log.Contains("All right!"));
}

TEST_F(SkinsResourcesHandlerTest, TheGamesStoresPassTheirListCheckAndStartOnTheirDefaults) {
    ASSERT_TRUE(engine::ProjectSettings::Load(GAME_CONTENT_DIR));  // the swords' blades name the game's layers
    Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
    DefaultSkinResourceHandler::Instance()->CheckSkinsList();
    WeaponSkinResourceHandler::Instance()->CheckSkinsList();
    SwordSkinResourceHandler::Instance()->CheckSkinsList();
    EXPECT_EQ(log.Count(engine::LogType::Log, "All right!"), 3u);
    for (Ref<ISkinReward> skin : {DefaultSkinResourceHandler::Instance()->DefaultSkin(),
                                  WeaponSkinResourceHandler::Instance()->DefaultSkin(),
                                  SwordSkinResourceHandler::Instance()->DefaultSkin()}) {
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->GetInfo(), (SkinProgressInfo{SkinGetType::None, 0}));
    }
    // This id comes from the game's content, so changing the weapon store's progress lists can
    // change the expected value.
    EXPECT_EQ(WeaponSkinResourceHandler::Instance()->GetProgressSkin()->Id(), "grenade_launcher");
}

}  // namespace
}  // namespace game
