/*
 * Drives the ad-related UI parts with injected taps and simulated time, then checks the balance,
 * the banner state and the calls recorded. SetUp builds the world and then the UI; each test next
 * calls ReadyAds() and only then makes its button, banner or offer. The recorders share the log
 * test::Calls(), and TakeCalls() empties it, so a check sees only what happened since the last
 * take.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/core/startup/LocalGameContainer.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsFixture.h"
#include "services/ads/BannerController.h"
#include "services/ads/ButtonGetAdMoney.h"
#include "services/ads/NoAdsReward.h"
#include "services/ads/NoAdsUiComponent.h"

namespace game::testing {

// An on/off visual that leaves its button clickable, recording what it is told.
class RecordingSwitchable final : public SwitchableUiElementBase {
    ENGINE_TYPE(RecordingSwitchable, SwitchableUiElementBase)

public:
    void SwitchActivity(bool isActive) override { test::Calls().push_back(isActive ? "visual on" : "visual off"); }
};

namespace {

using Calls = std::vector<std::string>;
using engine::AdFormat;
using engine::AdMediationSdk;
using engine::AdShowOutcome;

class AdsUiTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        BuildUi();
    }

    // Needed again after FreshWorld(): the canvas and event system belong to the engine that was
    // replaced, and uiRoot must point into the new one.
    void BuildUi() {
        SceneObject::Create("GameContainer")->AddComponent<LocalGameContainer>()->_textsSettings =
            DataAsset::Create<TextsSettings>();
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Ref<SceneObject> ui = SceneObject::Create("UI");
        ui->AddComponent<engine::Canvas>();
        ui->AddComponent<engine::GraphicRaycaster>();
        uiRoot = &ui->transform();
    }

    // A button of 200 x 100 pixels with its bottom-left corner at (100, 100) of the overlay canvas.
    Ref<engine::Button> MakeButton(const std::string& name) {
        Ref<SceneObject> object = SceneObject::Create(name, uiRoot.Get());
        auto* image = object->AddComponent<engine::Image>();
        engine::RectTransform& rect = image->rectTransform();
        // With anchors and pivot at zero, the anchored position is the bottom-left corner itself,
        // so the button covers x 100 to 300 and y 100 to 200.
        rect.SetAnchorMin(Vector2::zero());
        rect.SetAnchorMax(Vector2::zero());
        rect.SetPivot(Vector2::zero());
        rect.SetSizeDelta(Vector2(200, 100));
        rect.SetAnchoredPosition(Vector2(100, 100));
        return object->AddComponent<engine::Button>();
    }

    // A finger's tap on the button, through the event system.
    void Tap() {
        // The centre of the rectangle from MakeButton: 100 + 200 / 2 and 100 + 100 / 2. The step
        // between press and release lets the event system see them in separate frames.
        engine::InputInjector::Press(0, Vector2(200, 150));
        Step();
        engine::InputInjector::Release(0);
        Step();
    }

    Ref<ButtonGetAdMoney> MoneyButton(int availableCollects) {
        Ref<engine::Button> button = MakeButton("GetMoney");
        SceneObject& object = button->sceneObject();
        ButtonGetAdMoney* money = object.AddComponent<ButtonGetAdMoney>();
        money->button = button;
        Ref<MainCurrencyRewardSO> reward = DataAsset::Create<MainCurrencyRewardSO>();
        reward->amountToAdd = 100;
        money->_adReward = reward;
        money->_adMoneyText = SceneObject::Create("Caption", &object.transform())->AddComponent<engine::Text>();
        money->_switchable = object.AddComponent<RecordingSwitchable>();
        money->_availableCollectsCount = availableCollects;
        // Called by hand once the fields are filled; Show() is left to the test, which may first
        // change the world it looks at.
        money->Create();
        return money;
    }

    static int Money() { return MainMoneyHandler::Instance()->Balance(); }

    Ref<Transform> uiRoot;
};

TEST_F(AdsUiTest, TheMoneyButtonPaysPerWatchedVideoWithinItsBudget) {
    ReadyAds();
    Ref<ButtonGetAdMoney> button = MoneyButton(2);
    button->Show();
    EXPECT_EQ(test::TakeCalls(), Calls{"visual on"});
    EXPECT_EQ(button->_adMoneyText->text(), "Get money\n100");
    // Payments are measured from here, so the test does not depend on the balance a new game
    // starts with.
    const int start = Money();

    for (int watched = 1; watched <= 2; ++watched) {
        Tap();
        // 4.5 seconds are 270 frames at 60 per second, and StepSeconds adds one more.
        StepSeconds(4.5);  // the video, then the next one loads
        EXPECT_EQ(Money(), start + 100 * watched);
    }
    // Kept in a variable because taking empties the log and two checks need the same calls.
    const Calls calls = test::TakeCalls();
    EXPECT_EQ(calls.back(), "visual off") << "the budget is spent";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), AdEvent("video_ads_started", "rewarded", "get_money", "start")),
              2);

    // The visual stays clickable here: a press with nothing left asks for no video and pays nothing.
    const int shows = Tally(AdFormat::Rewarded).Shows(AdShowOutcome::Watched);
    Tap();
    StepSeconds(4.5);
    EXPECT_EQ(Money(), start + 200);
    // The balance alone could not tell a video watched without pay from no video at all.
    EXPECT_EQ(Tally(AdFormat::Rewarded).Shows(AdShowOutcome::Watched), shows);
    EXPECT_TRUE(test::TakeCalls().empty());

    // A new showing restores the budget.
    button->Hide();
    button->Show();
    EXPECT_EQ(test::TakeCalls(), Calls{"visual on"});
    EXPECT_EQ(button->LeftCollectsCount(), 2);
    Tap();
    StepSeconds(4.5);
    EXPECT_EQ(Money(), start + 300);
}

TEST_F(AdsUiTest, TheMoneyButtonWithoutABudgetHasNoLimitAndAFailedVideoPaysNothing) {
    // Zero means no limit, just as a negative count does; it does not mean an empty budget.
    for (int available : {-1, 0}) {
        SCOPED_TRACE(available);
        FreshWorld();
        BuildUi();
        ReadyAds();
        Ref<ButtonGetAdMoney> button = MoneyButton(available);
        button->Show();
        EXPECT_EQ(button->LeftCollectsCount(), std::numeric_limits<int>::max());
        const int start = Money();
        // The queued outcome serves one show only: the first tap pays nothing, and the three after
        // it pay 100 each.
        AdMediationSdk::QueueShow(AdFormat::Rewarded, {AdShowOutcome::ClosedEarly});
        Tap();
        StepSeconds(4.5);
        EXPECT_EQ(Money(), start) << "closed early";
        EXPECT_EQ(button->LeftCollectsCount(), std::numeric_limits<int>::max());
        for (int i = 0; i < 3; ++i) {
            Tap();
            StepSeconds(4.5);
        }
        EXPECT_EQ(Money(), start + 300);
    }
}

TEST_F(AdsUiTest, TheMoneyButtonsVisualIsOffWithoutInternet) {
    ReadyAds();
    Ref<ButtonGetAdMoney> button = MoneyButton(2);
    // Only the device is changed before Show(), which is enough to turn the visual off;
    // SetInternet(false) below tells the NetworkManager as well.
    Engine().device().internetReachability = engine::NetworkReachability::NotReachable;
    button->Show();
    EXPECT_EQ(test::TakeCalls(), Calls{"visual off"});
    SetInternet(false);
    Tap();
    // The toast is the third call recorded; at() throws if there are fewer, which fails the test
    // instead of reading past the end.
    EXPECT_EQ(test::TakeCalls().at(2), "Toast(NoNetwork)");
}

TEST_F(AdsUiTest, TheBannerControllerShowsOnceAndKeepsItsMarkWhenAdsGoOff) {
    Ref<AdvertisementManager> ads = ReadyAds();
    Ref<BannerController> banner = BannerController::Instance();
    // Holds every notification in order, so a second ShowBanner() that raised the event again
    // would show as an extra true.
    std::vector<bool> told;
    banner->OnBannerActivityChanged.Add([&](bool shown) { told.push_back(shown); });
    banner->ShowBanner();
    banner->ShowBanner();
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(
        std::count(test::Calls().begin(), test::Calls().end(), AdEvent("video_ads_started", "banner", "", "start")), 1);
    EXPECT_TRUE(AdMediationSdk::IsBannerShown("banner"));

    // Turning ads off hides the banner in the SDK but neither clears the controller's mark nor
    // raises its event. Both happen when ads come back on, so until then BannerEnabled() is true
    // with no banner on screen.
    ads->SetIsAdsDisabled(true);
    EXPECT_FALSE(AdMediationSdk::IsBannerShown("banner")) << "the ads manager hides it";
    EXPECT_TRUE(banner->BannerEnabled()) << "the mark stays";
    EXPECT_EQ(told, std::vector<bool>{true});
    ads->SetIsAdsDisabled(false);
    EXPECT_FALSE(banner->BannerEnabled());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    ads->SetIsAdsDisabled(true);
    banner->ShowBanner();
    EXPECT_FALSE(banner->BannerEnabled()) << "refused while ads are off";
    // With the mark already down, hiding raises no event, and the list stays as it was.
    banner->HideBanner();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(AdsUiTest, CollectingNoAdsHidesAShownNoAdsPartAtOnce) {
    Ref<AdvertisementManager> ads = ReadyAds();
    Ref<SceneObject> offer = SceneObject::Create("NoAdsOffer", uiRoot.Get());
    // The component sits on an object of its own, so deactivating the offer does not deactivate
    // the part that has to show it again.
    NoAdsUiComponent* part = SceneObject::Create("Screen")->AddComponent<NoAdsUiComponent>();
    part->_rootObject = offer;
    part->Show();
    EXPECT_TRUE(offer->activeSelf());

    Ref<NoAdsReward> reward = DataAsset::Create<NoAdsReward>();
    EXPECT_TRUE(reward->CanCollect());
    EXPECT_EQ(reward->RewardType(), "no_ads");
    reward->Collect();
    // No frame is stepped in between: the shown part reacts within Collect() itself.
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_TRUE(ads->IsAdsDisabled());

    // Hidden, the part no longer follows the flag.
    part->Hide();
    ads->SetIsAdsDisabled(false);
    EXPECT_FALSE(offer->activeSelf());
    // Show() looks at the flag anew, which is how the change missed while hidden takes effect.
    part->Show();
    EXPECT_TRUE(offer->activeSelf());
}

}  // namespace
}  // namespace game::testing
