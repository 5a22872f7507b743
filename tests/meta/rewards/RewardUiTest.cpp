/*
 * Runs spend buttons, reward popups, the flying currency element and deep links against the game's
 * real content, with only the video ads scripted. Tests act through clicks and taps, step frames
 * so that fades and flights can play out, then read the balance, texts and recorded calls. Tests
 * that loop over cases call FreshStart and then Build for each one, because stores, popups and
 * saves would otherwise carry over. Build must follow each FreshStart or Restart, as it puts back
 * the resources, the scripted ads and the loaded money reward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/assets/GuidMapper.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "meta/MetaFixture.h"
#include "meta/currencies/MainCurrencyRewardSO.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "gameplay/screens/CommonUniversalScreen.h"
#include "meta/currencies/animations/CurrencyCustomFlyAnimationController.h"
#include "meta/deeplinks/DeepLinkHandler.h"
#include "meta/deeplinks/ResourceDeepLinkImplementation.h"
#include "meta/rewards/ChooseRewardCurrencyPanel.h"
#include "meta/rewards/CurrencyRewardUIElement.h"
#include "meta/rewards/RewardPopupChooseReward.h"
#include "meta/rewards/RewardPopupShowInfo.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "meta/spend/AdSpendButton.h"
#include "meta/spend/MainCurrencySpendButton.h"
#include "platform/content/FileResources.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/ScriptedAds.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// The look a spend button switches.
class LookRecorder : public SwitchableUiElementBase {
    ENGINE_TYPE(LookRecorder, SwitchableUiElementBase)

public:
    void SwitchActivity(bool isActive) override {
        affordable = isActive;
        // Counts calls and not changes, so a refresh that leaves the state as it was can still be
        // noticed.
        ++switches;
    }
    bool affordable = false;
    int switches = 0;
};

// The game's content (the real stores, popups and reward assets); videos scripted.
class RewardUiTest : public testing::MetaFixture {
public:
    void SetUp() override {
        MetaFixture::SetUp();
        Build();
    }
    void Build() {
        // The resources come first because the reward load at the end reads through them.
        Engine().SetResources(std::make_unique<engine::FileResources>(GAME_CONTENT_DIR));
        GuidMapper::RuntimeInitialize();
        // Its succeeds flag decides how a video ends, and its placements list records each one
        // asked for, including those that fail.
        ads = SceneObject::Create("AdvertisementManager")->AddComponent<testing::ScriptedAds>();
        money = Resources::Load<MainCurrencyRewardSO>("Rewards/AdMoneyReward");
    }

    static int Balance() { return MainMoneyHandler::Instance()->Balance(); }
    static void SetBalance(int value) {
        // The store is changed by a difference: going from 100 to 40 adds -60. This is the normal
        // path of a balance change, so a shown button reacts to it too.
        MainMoneyHandler::Instance()->AddResource(value - Balance());
    }
    static bool ToastShown() {
        for (const ShowedPopupInfo& shown : ScreensManager::Instance()->ShowedPopups())
            if (shown.Popup && shown.Popup->ScreenName() == "ToastPopup") return true;
        return false;
    }

    static void Tap(const SceneObject& object) { testing::TapScreenObject(object); }
    static const SceneObject& Child(const ScreenBase& screen, const std::string& path) {
        return testing::ScreenChild(screen, path);
    }
    // Adds half a frame before truncating, so the count is rounded at 60 frames a second: 1.4 s
    // becomes 84 frames even if the product falls just short of 84.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    template <class T>
    T* MakeSpendButton() {
        // The button and the look are added before the spend component, and the look is assigned
        // before Create runs. Each call replaces the look field, so it belongs to the last button
        // made.
        Ref<SceneObject> object = SceneObject::Create("SpendButton");
        object->AddComponent<engine::Button>();
        look = object->AddComponent<LookRecorder>();
        T* spend = object->AddComponent<T>();
        spend->_switchable = Ref<SwitchableUiElementBase>(look.Get());
        spend->Create();
        return spend;
    }

    Ref<testing::ScriptedAds> ads;
    Ref<MainCurrencyRewardSO> money;
    Ref<LookRecorder> look;
};

TEST_F(RewardUiTest, SpendButtonsShowTheirPriceAndChargeOnlyWhatIsThere) {
    struct Case {
        const char* variant;
        int cost, step, multiplier, balance;
        bool network;
        std::string text;
        bool affordable;
        int balanceAfter;
        int successes;
        bool toast;
        Calls videos;
    };
    // The price of a main button is cost plus step times multiplier, never below 0: 50 + 25 * 2 =
    // 100, 1000 + 500 * 1 = 1500, and -10 + -5 * 3 = -25 shows and charges 0. A balance equal to
    // the price is enough, one less gives the toast. An ad button ignores the balance and depends
    // on the network. Offline it still asks for its video, which fails without a toast.
    const std::vector<Case> cases = {
        {"main", 50, 25, 2, 100, true, "100", true, 0, 1, false, {}},
        {"main", 50, 25, 2, 99, true, "100", false, 99, 0, true, {}},
        {"main", 1000, 500, 1, 2000, true, "1500", true, 500, 1, false, {}},
        {"main", -10, -5, 3, 7, true, "0", true, 7, 1, false, {}},
        {"ad", 0, 0, 0, 5, true, "Free", true, 5, 1, false, {"spend_test"}},
        {"ad", 0, 0, 0, 5, false, "Free", false, 5, 0, false, {"spend_test"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + std::to_string(c.cost) + " " + std::to_string(c.balance));
        FreshStart();
        Build();
        SetBalance(c.balance);
        // Set before Show, because the look is checked right after it and an ad button's look
        // depends on the network.
        Engine().device().internetReachability =
            c.network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                      : engine::NetworkReachability::NotReachable;
        // Offline a scripted video fails as well, so the look and the outcome of the click agree.
        ads->succeeds = c.network;
        SpendButton* spend = nullptr;
        if (std::string(c.variant) == "main") {
            auto* main = MakeSpendButton<MainCurrencySpendButton>();
            main->_increaseDeltaValue = c.step;
            main->SetSpendOffsetMultiplier(c.multiplier);
            spend = main;
        } else {
            spend = MakeSpendButton<AdSpendButton>();
            spend->_placement = "spend_test";
        }
        spend->SetCost(c.cost);
        int successes = 0;
        // Captures the counter of this pass by reference, so the button must not be clicked after
        // the pass ends.
        spend->OnSuccess.Add([&] { ++successes; });
        spend->Show();
        EXPECT_EQ(spend->DefaultSpendText, c.text);
        EXPECT_EQ(look->affordable, c.affordable);

        // Invoked directly, since this button sits on no screen where it could be tapped.
        spend->button->onClick().Invoke();
        Step();
        EXPECT_EQ(Balance(), c.balanceAfter);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(ToastShown(), c.toast);
        EXPECT_EQ(ads->placements, c.videos);
    }
    // The last case leaves the device offline, so the network is put back for what runs next.
    Engine().device().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

TEST_F(RewardUiTest, AMainMoneyButtonFollowsTheBalanceOnlyWhileShown) {
    SetBalance(40);
    auto* spend = MakeSpendButton<MainCurrencySpendButton>();
    spend->SetCost(50);
    spend->Show();
    EXPECT_FALSE(look->affordable);
    // 40 + 10 reaches the cost of 50 exactly, and the look must change without another Show.
    MainMoneyHandler::Instance()->AddResource(10);
    EXPECT_TRUE(look->affordable);
    spend->Hide();
    const int switches = look->switches;
    // The balance falls to 20, below the cost. The look stays affordable because a hidden button
    // no longer listens, and the unchanged count shows that it was not even refreshed.
    MainMoneyHandler::Instance()->AddResource(-30);
    EXPECT_EQ(look->switches, switches) << "no refresh after Hide";
    EXPECT_TRUE(look->affordable);
}

TEST_F(RewardUiTest, TheRewardPopupCollectsOnceAndTheSecondButtonClosesWithoutCollecting) {
    // The claim button must behave alike in both popups, so the two-button one runs the same
    // checks before its second button is tried.
    for (const bool twoButtons : {false, true}) {
        SCOPED_TRACE(twoButtons);
        FreshStart();
        Build();
        auto info = std::make_shared<RewardPopupShowInfo>();
        info->mainReward = money;
        info->headerText = "Bonus";
        Ref<RewardPopupBase> popup;
        if (twoButtons)
            popup = ScreensManager::Instance()->ShowPopup<RewardPopupTwoButtons>(info);
        else
            popup = ScreensManager::Instance()->ShowPopup<RewardPopupBase>(info);
        Step(2);
        ASSERT_TRUE(popup && popup->IsActive());
        EXPECT_EQ(popup->headerText->text(), "Bonus");
        EXPECT_EQ(popup->mainRewardTexts[0]->text(), "100");

        Tap(Child(*popup, "Panel/ClaimButton"));
        // The second tap comes before the popup has had its time to close, when the button can
        // still be hit, so a claim that was not guarded would give 200.
        Tap(Child(*popup, "Panel/ClaimButton"));
        EXPECT_EQ(Balance(), 100) << "claimed once";
        StepSeconds(1);
        EXPECT_FALSE(popup->IsActive());

        if (!twoButtons) continue;
        // The returned popup is not kept. The checks below go on using the earlier reference, so
        // they rely on the manager showing the same object again.
        ScreensManager::Instance()->ShowPopup<RewardPopupTwoButtons>(info);
        Step(2);
        Tap(Child(*popup, "Panel/NoThanksButton"));
        StepSeconds(1);
        EXPECT_FALSE(popup->IsActive());
        EXPECT_EQ(Balance(), 100) << "closed without collecting";
    }
}

TEST_F(RewardUiTest, TheChoosePopupGrantsWhatItsPanelsClaimsSay) {
    struct Case {
        const char* name;
        bool videoSucceeds;
        std::vector<const char*> taps;
        int balance;
        Calls claims;
    };
    // Special: 100 for a video; default: 100 without.
    const std::vector<Case> cases = {
        {"default", true, {"DefaultClaim", "DefaultClaim", "SpecialClaim"}, 100, {"default"}},
        {"special", true, {"SpecialClaim", "SpecialClaim"}, 100, {"special"}},
        {"special, then the default still live", true, {"SpecialClaim", "DefaultClaim"}, 200, {"special", "default"}},
        {"video failed", false, {"SpecialClaim"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        Build();
        ads->succeeds = c.videoSucceeds;
        auto info = std::make_shared<RewardPopupChooseRewardInfo>();
        // Both claims grant the same 100, so the balance alone cannot tell which one paid and the
        // recorded claims have to.
        info->mainReward = money;
        info->defaultReward = money;
        Ref<RewardPopupChooseReward> popup = ScreensManager::Instance()->ShowPopup<RewardPopupChooseReward>(info);
        Step(2);
        ASSERT_TRUE(popup && popup->IsActive());
        Ref<ChooseRewardPanelBase> panel = popup->chooseRewardPanelBase;
        EXPECT_EQ(panel->specialClaim->text->text(), "Get 100 x3");
        EXPECT_FALSE(Child(*popup, "Panel/ClaimButton").activeSelf()) << "its main button is off";
        Calls claims;
        // Subscribed after the popup is shown but before the first tap, so no claim is missed.
        panel->OnRewardClaimed.Add([&](bool isSpecial) { claims.push_back(isSpecial ? "special" : "default"); });
        // Two seconds cover the 1.5 s delay of the default claim and its fade, before which a tap
        // would not be a fair try.
        StepSeconds(2);  // both claim buttons faded in
        for (const char* button : c.taps) Tap(Child(*popup, std::string("Panel/") + button));
        EXPECT_EQ(Balance(), c.balance);
        EXPECT_EQ(claims, c.claims);
        EXPECT_TRUE(popup->IsActive()) << "the panel's claims do not close the popup";
        Tap(Child(*popup, "Panel/CloseButton"));
        StepSeconds(1);
        EXPECT_FALSE(popup->IsActive());
        EXPECT_EQ(Balance(), c.balance) << "closed without collecting";
    }
}

TEST_F(RewardUiTest, AClaimButtonFadesInAfterItsDelayInGameTime) {
    // Scale 0 shows that the delay runs on game time: the same number of frames passes, but the
    // button must stay invisible.
    for (const float scale : {0.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        FreshStart();
        Build();
        auto info = std::make_shared<RewardPopupChooseRewardInfo>();
        info->mainReward = money;
        info->defaultReward = money;
        Ref<RewardPopupChooseReward> popup = ScreensManager::Instance()->ShowPopup<RewardPopupChooseReward>(info);
        Step(2);
        // Changed only after the popup is up, so that opening it runs at normal speed in both
        // passes.
        engine::Time::SetTimeScale(scale);
        Ref<engine::CanvasGroup> group = popup->chooseRewardPanelBase->defaultClaim->canvasGroup;
        EXPECT_EQ(group->alpha(), 0);
        // With the 2 frames above this makes 86, about 1.43 s and just short of the delay. The
        // next half second brings it to 116 frames, about 1.93 s, enough for the delay and the
        // fade.
        StepSeconds(1.4);
        EXPECT_EQ(group->alpha(), 0) << "1.5 s of delay";
        StepSeconds(0.5);
        EXPECT_EQ(group->alpha(), scale == 0 ? 0.0f : 1.0f);
        // Time scale is global, so it is put back before the next pass or test.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(RewardUiTest, ACurrencyElementAddsAtTheFirstCoinAndIsCollectedAfterTheLast) {
    // A copy is made, so that the subscription and the texts do not touch the shared template of
    // the reward.
    Ref<RewardUIElementBase> element(Instantiate(*money->UiElement()));
    ASSERT_TRUE(dynamic_cast<CurrencyRewardUIElement*>(element.Get())) << "the 100-money reward's element";
    Calls calls;
    // The balance is read inside the callback, which shows that the money had been added by the
    // time the element reported itself collected.
    element->OnCollected.Add([&](RewardUIElementBase&) { calls.push_back("collected at " + std::to_string(Balance())); });

    // No HUD: collected at once.
    element->Initialize(Ref<RewardSO>(money.Get()));
    EXPECT_EQ(element->_rewardText->text(), "100");
    // The flag is false here and below, yet the money is added both times.
    element->Collect(false);
    EXPECT_EQ(calls, (Calls{"collected at 100"}));
    EXPECT_TRUE(log.Contains("no HUD screen to fly the reward to"));

    // The game's HUD, shown: its "Main" entry flies the coins to the money counter.
    Ref<CommonUniversalScreen> hud = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    ASSERT_TRUE(hud);
    hud->Show();
    calls.clear();
    // The element was already collected once, so it is initialized again for a second flight.
    element->Initialize(Ref<RewardSO>(money.Get()));
    element->Collect(false);
    EXPECT_TRUE(calls.empty()) << "the coins are on their way to the HUD's money counter";
    EXPECT_EQ(Balance(), 100) << "nothing before the first coin lands";
    int firstHit = -1;
    // Stops as soon as the element reports itself collected, or after 120 frames (2 s) if it never
    // does. The frame on which the balance first reads 200 is the landing of the first coin.
    for (int frame = 0; frame < 120 && calls.empty(); ++frame) {
        Step();
        if (firstHit < 0 && Balance() == 200) firstHit = frame;
    }
    EXPECT_GE(firstHit, 0) << "added although the flag was false";
    EXPECT_EQ(calls, (Calls{"collected at 200"})) << "after the last coin, with no second collect";
    // The counter on the HUD needs some more frames to run up to the new balance.
    Step(40);
    EXPECT_EQ(hud->FindInfo("Main")->CurrencyText->text(), "200") << "the counter followed the balance";
}

TEST_F(RewardUiTest, ADeepLinkGrantsItsRewardOncePerInstallation) {
    struct Case {
        const char* name;
        Calls links;
        bool shouldUse;
        int balance;
        SkinState gun;
    };
    // Keys must match in full and in case, so "Bonus_money", "bonus" and the empty link grant
    // nothing. Three uses of "bonus_money" pay 100 once, even across a restart, so the use is
    // remembered in the saves. For the gun, the flag decides whether the skin is only unlocked or
    // also put to use.
    const std::vector<Case> cases = {
        {"twice, and again after a restart", {"bonus_money", "bonus_money", "restart", "bonus_money"}, true, 100,
         SkinState::Locked},
        {"no such key", {"Bonus_money", "bonus", ""}, true, 0, SkinState::Locked},
        {"a skin to own, not to use", {"gun"}, false, 0, SkinState::Unlocked},
        {"a skin to use", {"gun"}, true, 0, SkinState::Used},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStart();
        Build();
        // Has to run again after a restart, because the gun link is created here at run time and
        // is not part of the content. The money link comes with the handler.
        auto setUp = [&] {
            WeaponSkinResourceHandler::Instance()->DummyCall();
            Ref<DeepLinkHandler> handler = DeepLinkHandler::Instance();
            auto gun = DataAsset::Create<ResourceDeepLinkImplementation>();
            gun->_key = "gun";
            gun->_reward = Ref<RewardSO>(dynamic_cast<RewardSO*>(
                WeaponSkinResourceHandler::Instance()->SkinForId("pump_shotgun").Get()));
            gun->_shouldUse = c.shouldUse;
            // Appended to the links the handler already has, so "bonus_money" keeps working beside
            // "gun".
            handler->_implementations.push_back(Ref<DeepLinkImplementation>(gun.Get()));
            return handler;
        };
        Ref<DeepLinkHandler> handler = setUp();
        for (const std::string& link : c.links) {
            // A marker in the list and not a link: it keeps the saves but replaces the running
            // game, so the old handler reference must be replaced too.
            if (link == "restart") {
                Restart();
                Build();
                handler = setUp();
                continue;
            }
            handler->HandleDeepLink(link);
        }
        EXPECT_EQ(Balance(), c.balance);
        EXPECT_EQ(WeaponSkinResourceHandler::Instance()->SkinForId("pump_shotgun")->CurrentSkinState(), c.gun);
    }
}

}  // namespace
}  // namespace game
