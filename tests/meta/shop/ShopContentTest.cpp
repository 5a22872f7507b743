/*
 * Boots the whole game from its content and plays the weapon shop through taps: opening and
 * switching sections, freezing time, buying, watching videos, random unlocks, deep links and
 * broken settings. A test usually sets the balance, opens a section, taps a button, steps frames,
 * then compares the stores, the shown model and the button texts. The stores, the screen and the
 * shop state are reached through their instances, so references taken before a restart must not be
 * used after it. The shop stops game time, so waits are counted in stepped frames, while
 * animations and searches go on in real time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/startup/Boot.h"
#include "framework/core/startup/GameContainer.h"
#include "framework/core/states/GameStateManager.h"
#include "framework/ui/ScreenTaps.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/characters/Player.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/CommonUniversalScreen.h"
#include "gameplay/weapons/PlayerWeaponController.h"
#include "meta/MetaFixture.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/shop/SkinShopSections.h"
#include "meta/shop/VerticalShopButton.h"
#include "meta/shop/UnlockRandomElementButton.h"
#include "meta/shop/WeaponShopGameStateEntity.h"
#include "meta/shop/WeaponShopScreen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/storage/SaveFiles.h"
#include "framework/ui/toasts/ToastPopup.h"
#include "meta/deeplinks/ResourceDeepLinkImplementation.h"

namespace game {
namespace {

using engine::AdFormat;
using engine::AdMediationSdk;
using engine::AdShowOutcome;

// A list-style gun button, as a game with a vertical shop would declare one.
class ListGunButton : public VerticalShopButton<WeaponSkinResourceHandler, WeaponSkinInfo> {
    ENGINE_TYPE(ListGunButton, VerticalShopButton<WeaponSkinResourceHandler, WeaponSkinInfo>)
};

// The game booted from its content, played by a finger: the real shop screen, stores and state, the ad network
// always ready unless a test queues another answer.
class ShopContentTest : public testing::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        BootGame();
    }

    void BootGame() {
        // Chosen before the boot, so the ads are ready from the start. Answers queued by a test
        // are used first, then this mode applies again.
        AdMediationSdk::SetMode(engine::AdNetworkMode::AlwaysReady);
        // Boots on the current save directory, which is how saved progress is found again after a
        // restart. A failed assertion leaves only this method, not the test that called it.
        ASSERT_TRUE(Boot(GAME_CONTENT_DIR, engine::SaveFiles::directory()));
        // Two and a half seconds of frames for the startup to reach the menu.
        Step(150);
    }

    // Keeps the saves, unlike FreshStart followed by BootGame, which the case loops use to begin
    // from nothing.
    void RestartGame() {
        Restart();
        BootGame();
    }

    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    static Ref<WeaponShopScreen> Screen() { return ScreensManager::Instance()->GetScreen<WeaponShopScreen>(); }
    static Ref<WeaponShopGameStateEntity> Shop() { return WeaponShopGameStateEntity::Instance(); }

    Ref<WeaponShopScreen> Open(int section) {
        // Goes through the shop state and not straight to the screen, so the game state, the
        // camera and the time freeze change as they do in play.
        Shop()->ShowWeaponsShop(section);
        Step();
        return Screen();
    }

    // S must fit the index in the content: 0 is the gun section, 1 the swords and 2 the
    // characters. An index past the end throws.
    template <class S>
    static S& Section(int index) {
        auto* section = dynamic_cast<S*>(Screen()->_sections.at(static_cast<size_t>(index)).Get());
        EXPECT_TRUE(section);
        return *section;
    }

    template <class S>
    static auto Button(int index, const std::string& id) {
        for (const auto& button : Section<S>(index).CreatedButtons())
            if (button->Skin()->Id() == id) return button;
        ADD_FAILURE() << "no button of " << id;
        // The loop returns a copy of the reference, and this is an empty one of the same type, so
        // a missing id marks the test as failed and gives the caller nothing to use.
        return decltype(Section<S>(index).CreatedButtons().front()){};
    }

    // Also finds the button of a section that is not on show, which the test of the section keys
    // relies on when it reads section 1 while 0 is open.
    static UnlockRandomElementButton& RandomButton(int index) {
        auto* button = Screen()->_sections.at(static_cast<size_t>(index))
                           ->sceneObject()
                           .GetComponentInChildren<UnlockRandomElementButton>(true);
        EXPECT_TRUE(button);
        return *button;
    }

    static void Tap(const SceneObject& object) { testing::TapScreenObject(object); }
    static void TapChild(const std::string& path) { Tap(testing::ScreenChild(*Screen(), path)); }

    static int Balance() { return MainMoneyHandler::Instance()->Balance(); }
    // Adds the difference to the current balance, so 2000 down to 500 is an addition of -1500.
    static void SetBalance(int value) { MainMoneyHandler::Instance()->AddResource(value - Balance()); }

    static std::string UsedGun() { return WeaponSkinResourceHandler::Instance()->UsedSkin(); }
    static std::string ShownModel() {
        Ref<Transform> model = Shop()->CurrentWeapon();
        // The shown model is an instance of a template, so its name carries the suffix "(Clone)"
        // that the tests compare with.
        return model ? model->sceneObject().name() : "<none>";
    }
    static Ref<engine::Camera> GameCamera() { return GameContainer::Instance()->CameraController()->CurrentCamera(); }
};

TEST_F(ShopContentTest, OpensAtAnySectionIndexAndTheArrowsWrapAround) {
    struct Case {
        int open;
        int selected;
        std::string header;
    };
    // An index out of range is not wrapped by remainder: -1 opens the last section, while both 3
    // and 7 open the first, although 7 modulo 3 would be 1. Only the arrows wrap around.
    for (const Case& c : std::vector<Case>{{-1, 2, "Characters"}, {0, 0, "Pistols"}, {3, 0, "Pistols"},
                                           {7, 0, "Pistols"}, {1, 1, "Swords"}}) {
        SCOPED_TRACE(c.open);
        Ref<WeaponShopScreen> screen = Open(c.open);
        ASSERT_TRUE(screen && screen->IsActive());
        EXPECT_EQ(screen->CurrentSectionIndex(), c.selected);
        EXPECT_EQ(screen->CurrentSection(), screen->_sections[static_cast<size_t>(c.selected)]);
        EXPECT_EQ(screen->_currentSectionHeader->text(), c.header);
        // Just the selected section may have its root switched on, so two sections never overlap.
        for (size_t i = 0; i < screen->_sections.size(); ++i)
            EXPECT_EQ(screen->_sections[i]->transform().Find("Root")->sceneObject().activeSelf(),
                      static_cast<int>(i) == c.selected);
        // Each pass ends in the menu, so the next one opens the shop from the same state.
        TapChild("Close");
        Step();
        EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Menu);
    }

    Ref<WeaponShopScreen> screen = Open(0);
    TapChild("Left");
    EXPECT_EQ(screen->CurrentSectionIndex(), 2) << "left of the first is the last";
    TapChild("Right");
    EXPECT_EQ(screen->CurrentSectionIndex(), 0) << "right of the last is the first";
    TapChild("Right");
    EXPECT_EQ(screen->CurrentSectionIndex(), 1);
    TapChild("Tabs/Characters");
    EXPECT_EQ(screen->CurrentSectionIndex(), 2) << "a tab selects its section";
}


TEST_F(ShopContentTest, TheShopFreezesTimeShowsTheEquippedModelAndClosingGivesTimeBackAtOnce) {
    ASSERT_EQ(GameStateManager::Instance()->GameState(), GameState::Menu);
    // Held from before the opening, so the same camera can be checked while it is off and after it
    // is on again.
    Ref<engine::Camera> camera = GameCamera();
    ASSERT_TRUE(camera && camera->enabled());
    Open(0);
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Guns);
    EXPECT_TRUE(Shop()->IsActiveFromMenu);
    EXPECT_FALSE(camera->enabled()) << "the game camera is off in the shop";
    EXPECT_EQ(ShownModel(), "Handgun(Clone)");
    EXPECT_EQ(Shop()->CurrentWeapon()->parent(), Shop()->_weaponSpawnPoint.Get());
    // Open has already stepped one frame, so this is 16 of the 30 frames the freeze takes. The
    // next wait brings it to 34, past the end.
    StepSeconds(0.25);
    EXPECT_GT(engine::Time::timeScale(), 0.0f) << "the freeze takes half a second";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    TapChild("Tabs/Swords");
    EXPECT_EQ(ShownModel(), "Sword(Clone)") << "the sword section shows the used sword";
    TapChild("Tabs/Guns");
    EXPECT_EQ(ShownModel(), "Handgun(Clone)");
    // A switch of section must remove the earlier model, or they would pile up at the spawn point.
    EXPECT_EQ(Shop()->_weaponSpawnPoint->childCount(), 1) << "one model at a time";
    TapChild("Close");
    EXPECT_EQ(GameStateManager::Instance()->GameState(), GameState::Menu);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(camera->enabled());

    // Closed in the middle of the freeze: time comes back at once all the same.
    Open(0);
    // About 7 frames into a freeze of 30, so the rest of it must be dropped on closing, or it
    // would pull the scale down to 0 afterwards.
    StepSeconds(0.1);
    TapChild("Close");
    // One more frame gives a freeze that was still running the chance to show itself.
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(ShopContentTest, BuyingForMoneyEquipsAndAShortBalanceOnlyShowsTheToast) {
    struct Case {
        int balance;
        int balanceAfter;
        std::string used;
        std::string model;
        bool toast;
    };
    // The two balances sit on either side of the price of 300: 299 is one short and changes
    // nothing, 300 is just enough and leaves 0. The toast appears only when the purchase fails, so
    // the same flag also says which button stays selected and whether the bottom panel remains.
    for (const Case& c : std::vector<Case>{{299, 299, "handgun", "Handgun(Clone)", true},
                                           {300, 0, "pump_shotgun", "PumpShotgun(Clone)", false}}) {
        SCOPED_TRACE(c.balance);
        FreshStart();
        BootGame();
        // Set before the shop opens, and after the boot, since the boot creates the store.
        SetBalance(c.balance);
        Open(0);
        auto shotgun = Button<WeaponSkinShopSection>(0, "pump_shotgun");
        auto handgun = Button<WeaponSkinShopSection>(0, "handgun");
        EXPECT_EQ(shotgun->_infoPanel->_textPrice->text(), "300");
        // A locked gun with a price shows the price text and hides the info text. The two share
        // one place on the panel.
        EXPECT_TRUE(shotgun->_infoPanel->_textPrice->enabled());
        EXPECT_FALSE(shotgun->_infoPanel->_textInfo->enabled());
        EXPECT_TRUE(handgun->IsActive()) << "the used skin's button is the selected one";
        Tap(shotgun->_actionButton->sceneObject());
        EXPECT_EQ(Balance(), c.balanceAfter);
        EXPECT_EQ(UsedGun(), c.used);
        EXPECT_EQ(ShownModel(), c.model);
        EXPECT_EQ(Shop()->_weaponSpawnPoint->childCount(), 1) << "one model after the equip";
        EXPECT_EQ(shotgun->IsActive(), !c.toast);
        EXPECT_EQ(handgun->IsActive(), c.toast);
        EXPECT_EQ(shotgun->_buttomRoot->activeSelf(), c.toast) << "an owned gun shows no bottom panel";
        Ref<ToastPopup> toast = ScreensManager::Instance()->GetScreen<ToastPopup>();
        // The toast may not exist at all when it was never needed, so the reference is tested
        // before it is asked whether it is active.
        EXPECT_EQ(toast && toast->IsActive(), c.toast);
    }
}

TEST_F(ShopContentTest, ThreeVideosUnlockAGunAndAFailedOneCountsNothing) {
    Open(0);
    auto crossbow = Button<WeaponSkinShopSection>(0, "crossbow");
    EXPECT_EQ(crossbow->_infoPanel->_textPrice->text(), "0/3");
    EXPECT_EQ(crossbow->_infoPanel->_imagePrice->sprite(), crossbow->_infoPanel->_adsSprite.Get());
    // Expected after each of the first three taps. The queued answers are a watched video (1/3)
    // and a failed one (still 1/3), then the queue is empty and the network that is always ready
    // gives 2/3.
    const std::vector<std::string> texts = {"1/3", "1/3", "2/3"};
    AdMediationSdk::QueueShow(AdFormat::Rewarded, {AdShowOutcome::Watched});
    AdMediationSdk::QueueShow(AdFormat::Rewarded, {AdShowOutcome::DisplayFailed});
    for (const std::string& text : texts) {
        Tap(crossbow->_actionButton->sceneObject());
        // Time for the video to play and close, so the next tap is not swallowed by it.
        StepSeconds(4.5);
        EXPECT_EQ(crossbow->_infoPanel->_textPrice->text(), text);
        EXPECT_EQ(UsedGun(), "handgun");
    }
    // The fourth tap is the third watched video, which fills the count, unlocks the crossbow and
    // equips it.
    Tap(crossbow->_actionButton->sceneObject());
    StepSeconds(4.5);
    EXPECT_EQ(UsedGun(), "crossbow") << "the last video equips it";
    EXPECT_TRUE(crossbow->IsActive());
    EXPECT_EQ(ShownModel(), "Crossbow(Clone)");

    // A locked skin's picture on a gun button is not selectable.
    auto shotgun = Button<WeaponSkinShopSection>(0, "pump_shotgun");
    // Taps the picture and not the action button. For a gun that is not owned it must neither
    // select nor buy.
    Tap(shotgun->_selectButton->sceneObject());
    EXPECT_FALSE(shotgun->IsActive());
    EXPECT_EQ(UsedGun(), "crossbow");
    // An owned one is, and equips it.
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    // Checked before the tap, so that a failure of the tap below can be told from a button that
    // refuses selection.
    EXPECT_TRUE(Button<WeaponSkinShopSection>(0, "handgun")->CanSelect());
    Tap(Button<WeaponSkinShopSection>(0, "handgun")->_selectButton->sceneObject());
    EXPECT_EQ(UsedGun(), "handgun");
}

TEST_F(ShopContentTest, UnlockRandomChargesARisingPriceSearchesThenEquipsTheWonGun) {
    SetBalance(2000);
    Open(0);
    UnlockRandomElementButton& random = RandomButton(0);
    EXPECT_EQ(random._unlockRandomText->text(), "Unlock random for 500");
    // The price starts at 500 and rises by 250 with each use, so this takes 2000 to 1500 and the
    // next one is offered at 750.
    Tap(random.sceneObject());
    EXPECT_EQ(Balance(), 1500);
    // The count is saved with the payment and not at the end of the search, so the price cannot be
    // kept low by leaving early.
    EXPECT_EQ(engine::SaveFiles::Load("weapons_opened_by_button_count", 0), 1);
    EXPECT_EQ(random._unlockRandomText->text(), "Unlock random for 750");
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());

    std::vector<std::string> won;
    // These are the guns that start out locked. The winner is drawn at random, so it is found by
    // asking which one is owned now.
    for (const std::string id : {"pump_shotgun", "crossbow", "grenade_launcher"})
        if (WeaponSkinResourceHandler::Instance()->Owns(id)) won.push_back(id);
    ASSERT_EQ(won.size(), 1u) << "the won gun is owned before the flashes end";
    EXPECT_EQ(UsedGun(), "handgun");
    // A real tap, to show that the block of the interface also stops the arrows while the flashes
    // run.
    TapChild("Right");
    EXPECT_EQ(Screen()->CurrentSectionIndex(), 0) << "presses are ignored during the search";

    // Ten flashes with pauses of 0.1 to 0.55 s: 3.25 s of real time, though the shop holds time at 0.
    StepSeconds(3.0);
    EXPECT_EQ(UsedGun(), "handgun");
    StepSeconds(0.35);
    EXPECT_EQ(UsedGun(), won.front());
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_TRUE(Button<WeaponSkinShopSection>(0, won.front())->IsActive());

    RestartGame();
    Open(0);
    EXPECT_EQ(RandomButton(0)._unlockRandomText->text(), "Unlock random for 750") << "the count survives a restart";
}

TEST_F(ShopContentTest, TheSearchFlashesNoGunTwiceRunningWithGrowingPausesAndEndsOnTheWonOne) {
    SetBalance(500);
    Open(0);
    // Flashes that only rise, so a flash's restart shows as its alpha falling back.
    for (const auto& button : Section<WeaponSkinShopSection>(0).CreatedButtons())
        button->_findAnimationInfo = TweenInfo{100.0f, 1.0f, engine::AnimationCurve::Linear(0, 0, 1, 1)};
    std::vector<std::string> flashed;
    std::vector<int> flashFrames;
    std::map<std::string, float> alphas;
    // Finds a new flash by comparing each button's alpha with that of the frame before. It counts
    // when alpha leaves 0 for the first time or drops, as a restart does. The same gun flashing
    // twice in a row would also show as a drop, so the check below can catch it.
    auto watch = [&](int frame) {
        for (const auto& button : Section<WeaponSkinShopSection>(0).CreatedButtons()) {
            const float alpha = button->_findCanvasGroup->alpha();
            // A gun seen for the first time starts at 0 in the map. The reference lets the last
            // value be replaced at the end of the pass.
            float& last = alphas[button->Skin()->Id()];
            if (alpha < last || (last == 0.0f && alpha > 0.0f)) {
                flashed.push_back(button->Skin()->Id());
                flashFrames.push_back(frame);
            }
            last = alpha;
        }
    };
    Tap(RandomButton(0).sceneObject());
    std::string won;
    for (const std::string id : {"pump_shotgun", "crossbow", "grenade_launcher"})
        if (WeaponSkinResourceHandler::Instance()->Owns(id)) won = id;
    ASSERT_FALSE(won.empty()) << "owned before the flashes";
    // Watches before stepping, so frame 0 is the state right after the tap. Four seconds cover the
    // whole search of 3.25 s.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        watch(frame);
        Step();
    }
    ASSERT_EQ(flashed.size(), 10u);
    EXPECT_EQ(flashed.back(), won);
    // Starts at 1 because each flash is compared with the one before it.
    for (size_t i = 1; i < flashed.size(); ++i) {
        EXPECT_NE(flashed[i], flashed[i - 1]) << "flash " << i;
        EXPECT_NE(flashed[i], "handgun") << "only locked guns flash";
        // The pause before flash 1 is 0.1 s and before flash 9 it is 0.5 s. The last pause, 0.55
        // s, follows the tenth flash and has no flash after it to measure. The tolerance of 0.02 s
        // is a little over one frame.
        EXPECT_NEAR((flashFrames[i] - flashFrames[i - 1]) / 60.0, 0.1 + 0.05 * static_cast<double>(i - 1), 0.02)
            << "pause " << i;
    }
    EXPECT_EQ(UsedGun(), won);
}

TEST_F(ShopContentTest, ASwitchDuringTheSearchKeepsTheWonGunOwnedButNotEquipped) {
    SetBalance(500);
    Open(0);
    Tap(RandomButton(0).sceneObject());
    // Half a second is well inside the search of 3.25 s.
    StepSeconds(0.5);
    // Called directly, because taps are blocked during a search. The switch must end the search
    // and lift the block itself.
    Screen()->SelectSection(1);
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    // Longer than the full search would have taken, so a search that went on unseen would have
    // equipped the gun by now.
    StepSeconds(4);
    // Three guns were locked and one has been won, so two are left even though the search was cut
    // short.
    EXPECT_EQ(WeaponSkinResourceHandler::Instance()->NotPurchasedSkins().size(), 2u);
    EXPECT_EQ(UsedGun(), "handgun");
}

TEST_F(ShopContentTest, ASingleLockedSkinIsWonAtOnceForAVideo) {
    Open(1);
    UnlockRandomElementButton& random = RandomButton(1);
    EXPECT_EQ(random._unlockRandomText->text(), "Unlock random for Free");
    Tap(random.sceneObject());
    // Waits for the video only. With one sword left there is nothing to search among, so no time
    // is added for flashes.
    StepSeconds(4.5);
    EXPECT_EQ(SwordSkinResourceHandler::Instance()->UsedSkin(), "katana") << "no search for the one locked sword";
    EXPECT_EQ(ShownModel(), "Katana(Clone)") << "an equipped sword replaces the shown model";
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(engine::SaveFiles::Load("swords_opened_by_button_count", 0), 1);
    EXPECT_TRUE(Section<SwordSkinShopSection>(1)._bottomButtonsRoot->activeSelf())
        << "all owned, but this section keeps its bottom buttons";
    EXPECT_FALSE(Section<DefaultSkinShopSection>(2)._bottomButtonsRoot->activeSelf())
        << "the character section hides them when all are owned";
    // Guns are still locked here, so there is something left to win and the buttons stay.
    EXPECT_TRUE(Section<WeaponSkinShopSection>(0)._bottomButtonsRoot->activeSelf());
}

TEST_F(ShopContentTest, UnlockRandomMendsAndBadCounts) {
    // Nothing left to win: the click asks for no video and counts nothing.
    Open(2);
    // Watched videos are compared with this earlier tally, as the tally covers the whole run and
    // need not start at 0.
    const int shows = AdMediationSdk::tally(AdFormat::Rewarded).Shows(AdShowOutcome::Watched);
    // Clicked in code, since the character section hides its bottom buttons once all is owned and
    // a tap could not reach it.
    RandomButton(2).Click();
    StepSeconds(4.5);
    EXPECT_EQ(AdMediationSdk::tally(AdFormat::Rewarded).Shows(AdShowOutcome::Watched), shows);
    EXPECT_EQ(engine::SaveFiles::Load("default_opened_by_button_count", 0), 0);

    // Switching sections with no search running leaves another flow's block alone.
    ScreensManager::Instance()->BlockUi();
    // Only a running search may lift the block on a switch. A section that lifted it without one
    // would free the screen while another flow still needs it shut.
    Screen()->SelectSection(0);
    EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
    ScreensManager::Instance()->UnBlockUi();

    // A negative saved count reads as 0, and a settings asset shared with another button is priced by this count.
    engine::SaveFiles::Save("weapons_opened_by_button_count", -3);
    UnlockRandomElementButton& random = RandomButton(0);
    // The count was written straight to the saves, so the button has to be told to read it again.
    random.Refresh();
    EXPECT_EQ(random._unlockRandomText->text(), "Unlock random for 500");
    // Plays the part of another button that shares the asset. If the click used this multiplier,
    // the price would be 500 + 5 * 250 = 1750 and 600 would not pay it. The charge of 500 shows
    // that the button puts in its own count first.
    random._spendSettings->SpendOffsetMultiplier = 5;
    SetBalance(600);
    random.Click();
    EXPECT_EQ(Balance(), 100);

    // No flash asked for: one is made, so the payment still wins a gun.
    auto& guns = Section<WeaponSkinShopSection>(0);
    // Lets the search started by the click above finish, so the next one begins with no other
    // running.
    StepSeconds(4);
    guns._searchRandomButtonInfo.SearchesCount = 0;
    const size_t locked = WeaponSkinResourceHandler::Instance()->NotPurchasedSkins().size();
    // With a single locked gun it would be won without a search, and the flash count of 0 would
    // not be tried.
    ASSERT_GE(locked, 2u);
    // Started on the section itself, so neither the balance nor the count of the button plays a
    // part.
    guns.UnlockRandom("random_currency");
    // One flash has a pause of 0.1 s, so this is enough for a search of one and far too short for
    // the usual ten.
    StepSeconds(0.2);
    EXPECT_EQ(WeaponSkinResourceHandler::Instance()->NotPurchasedSkins().size(), locked - 1);
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
}

TEST_F(ShopContentTest, TheDeepLinkSkinTakesTheFirstButtonAndGridsLayOutOnce) {
    Ref<ResourceDeepLinkImplementation> link = DataAsset::Create<ResourceDeepLinkImplementation>();
    link->_key = "gift";
    link->_reward = Resources::Load<RewardSO>("Skins/Weapons/GrenadeLauncher");
    // Applying the link is what makes the gun owned and used, as checked after the opening.
    link->Apply();
    // Assigned before the shop is opened for the first time, because the section puts this skin in
    // front when it lays out its buttons.
    Section<WeaponSkinShopSection>(0)._defaultDeepLinkSkin = link;
    Open(0);
    EXPECT_EQ(Section<WeaponSkinShopSection>(0).CreatedButtons().front()->Skin()->Id(), "grenade_launcher");
    EXPECT_EQ(UsedGun(), "grenade_launcher");
    // Gives the grid a further frame to place its buttons before it is expected to be switched
    // off.
    Step();
    for (const auto& subsection : Section<WeaponSkinShopSection>(0).Subsections())
        EXPECT_FALSE(subsection->_gridLayout->enabled()) << "laid out once, then left alone";
    EXPECT_TRUE(Section<SwordSkinShopSection>(1).Subsections().front()->_gridLayout->enabled())
        << "a section not shown yet keeps its grid";
}


TEST_F(ShopContentTest, TheBottomPanelTellsHowToGetALockedSkin) {
    struct Case {
        SkinProgressInfo condition;
        int videosWatched;
        std::string text;
        bool isPrice;
        bool buttonEnabled;
        bool panelShown;
    };
    // Money and video requirements are prices: they use the price text and leave the button
    // enabled. The room, day and level requirements are only told, with the button off. One video
    // watched out of three reads "1/3". A requirement by percent shows no panel, and its info text
    // is the skin's name in capitals.
    const std::vector<Case> cases = {
        {{SkinGetType::MainCurrency, 300}, 0, "300", true, true, true},
        {{SkinGetType::PremiumCurrency, 50}, 0, "50", true, true, true},
        {{SkinGetType::ChestRoom, 1}, 0, "Get in chest room", false, false, true},
        {{SkinGetType::Days, 7}, 0, "Day 7", false, false, true},
        {{SkinGetType::Level, 12}, 0, "Level 12", false, false, true},
        {{SkinGetType::Ads, 3}, 1, "1/3", true, true, true},
        {{SkinGetType::PercentProgress, 100}, 0, "TEST GUN", false, false, false},
    };
    Open(0);
    Ref<SceneObject> buttonTemplate = Resources::LoadTemplate("Shop/WeaponSkinShopButton");
    ASSERT_TRUE(buttonTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ref<WeaponSkinReward> skin = DataAsset::Create<WeaponSkinReward>();
        // The expected text makes the id differ from row to row, so progress stored for one skin
        // is not read for another.
        skin->_skin.SkinId = "test_gun_" + c.text;
        skin->_skinName = "Test gun";
        skin->_skinType = "weapons";
        skin->_skinGetInfos = {c.condition};
        if (c.videosWatched > 0) {
            SkinValue progress(c.videosWatched, SkinGetType::Ads, "specific_ads");
            // The stored progress is looked up by skin id, so it has to carry the id of this row's
            // skin.
            progress.SkinId = skin->_skin.SkinId;
            WeaponSkinResourceHandler::Instance()->AddResource(progress);
        }
        // Made from the real button template, but apart from the section, so the section's own
        // buttons are left as they are.
        auto* button = Instantiate(*buttonTemplate, &Screen()->transform())->GetComponent<WeaponSkinShopButton>();
        button->Initialize(skin);
        button->Show();
        button->RefreshButton();
        ShopButtonInfoPanelBase& panel = *button->_infoPanel;
        EXPECT_EQ((c.isPrice ? panel._textPrice : panel._textInfo)->text(), c.text);
        EXPECT_EQ(panel._textPrice->enabled(), c.isPrice);
        EXPECT_EQ(panel._textInfo->enabled(), !c.isPrice);
        EXPECT_EQ(panel._button->enabled(), c.buttonEnabled);
        EXPECT_EQ(button->_buttomRoot->activeSelf(), c.panelShown);
        EXPECT_FALSE(button->IsActive());
        if (c.condition.Type == SkinGetType::Days) {
            // The button is switched off for this requirement, so it is enabled and the action is
            // called by hand. Even then the skin must stay locked.
            panel._button->SetEnabled(true);
            button->MakeActionWithButton();
            EXPECT_EQ(skin->CurrentSkinState(), SkinState::Locked) << "a day requirement has no action";
        }
        button->Hide();
    }
}

TEST_F(ShopContentTest, AListButtonShowsItsActionOnlyWhileSelected) {
    Ref<SceneObject> root = SceneObject::Create("ListButton");
    // This button has no template in the content, so the panel, its texts and the action button
    // are put together by hand and assigned before Initialize uses them.
    auto* panel = root->AddComponent<ShopButtonInfoPanelBase>();
    panel->_textInfo = SceneObject::Create("Info")->AddComponent<engine::Text>();
    panel->_textPrice = SceneObject::Create("Price")->AddComponent<engine::Text>();
    auto* button = root->AddComponent<ListGunButton>();
    button->_infoPanel = panel;
    button->_actionButton = SceneObject::Create("Action")->AddComponent<engine::Button>();
    struct Case {
        std::string skin;
        bool selected;
        std::string text;
    };
    SetBalance(300);
    Open(0);
    // Buys and equips the shotgun for 300, so that one skin is in use and the handgun is owned but
    // not in use. The four rows need both states.
    Tap(Button<WeaponSkinShopSection>(0, "pump_shotgun")->_actionButton->sceneObject());
    // The text depends on two things. The gun in use says "Play" when selected and "Used" when
    // not. The owned one says "Use" when selected and "Unlocked" when not.
    for (const Case& c : std::vector<Case>{{"pump_shotgun", true, "Play"}, {"pump_shotgun", false, "Used"},
                                           {"handgun", true, "Use"}, {"handgun", false, "Unlocked"}}) {
        SCOPED_TRACE(c.skin + (c.selected ? " selected" : ""));
        button->Initialize(Resources::Load<WeaponSkinReward>(c.skin == "handgun" ? "Skins/Weapons/Handgun"
                                                                                   : "Skins/Weapons/PumpShotgun"));
        button->SwitchSelectionState(c.selected);
        EXPECT_EQ(panel->_textInfo->text(), c.text);
        EXPECT_EQ(button->_actionButton->sceneObject().activeSelf(), c.selected);
    }
}


TEST_F(ShopContentTest, BadSectionsAndPricesAreReportedOrReadAsZero) {
    // Errors are expected here, and the test counts them by their text.
    ExpectErrors();
    // An empty skin entry is left out with an error naming the section and the field; a negative height reads 0.
    Ref<SceneObject> object = SceneObject::Create("BrokenGuns");
    auto* section = object->AddComponent<WeaponSkinShopSection>();
    section->_shopSubsectionTemplate = Resources::LoadTemplate("Shop/ShopSubsection")->GetComponent<ShopSubsectionBase>();
    section->_shopButtonTemplate = Resources::LoadTemplate("Shop/WeaponSkinShopButton")->GetComponent<WeaponSkinShopButton>();
    section->_subsectionsRoot = Ref<Transform>(&object->transform());
    WeaponSkinSubsectionInfo info;
    info.SubsectionName = "Odd";
    // The empty entry comes first, so its index 0 must appear in the error, and the skin after it
    // must still get its button.
    info.SubsectionSkins = {nullptr, Resources::Load<WeaponSkinReward>("Skins/Weapons/PumpShotgun")};
    info.Height = -50;
    // Filled in before Create, which reads the settings and builds the buttons.
    section->_shopSubsections = {info};
    section->Create();
    EXPECT_EQ(log.Count(engine::LogType::Error, "BrokenGuns.WeaponSkinShopSection: _shopSubsections[0].SubsectionSkins[0]"), 1u);
    ASSERT_EQ(section->CreatedButtons().size(), 1u);
    EXPECT_EQ(section->CreatedButtons().front()->Skin()->Id(), "pump_shotgun");
    EXPECT_FLOAT_EQ(section->Subsections().front()->RootRectTransform()->rect().height, 0.0f);

    // Without templates the section stays empty, and says so.
    auto* empty = SceneObject::Create("EmptyGuns")->AddComponent<WeaponSkinShopSection>();
    empty->_shopSubsections = {info};
    empty->Create();
    // Showing a section that has nothing in it must work as well.
    empty->Show();
    EXPECT_TRUE(empty->CreatedButtons().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error, "EmptyGuns.WeaponSkinShopSection: _shopSubsectionTemplate"), 1u);

    // A shop with no sections selects nothing.
    Ref<WeaponShopScreen> screen = Screen();
    // Kept aside, because the last part of the test needs the real sections again.
    std::vector<Ref<ShopSectionBase>> sections = screen->_sections;
    screen->_sections.clear();
    Open(1);
    EXPECT_FALSE(screen->CurrentSection());
    // With no sections there is no index to wrap to, so the arrow must do nothing, and the shop
    // must still close.
    TapChild("Right");
    TapChild("Close");
    screen->_sections = sections;

    // A negative price shows and charges 0.
    Ref<WeaponSkinReward> skin = Resources::Load<WeaponSkinReward>("Skins/Weapons/PumpShotgun");
    // Changes the loaded asset itself, the same one the shop's button shows, so it has to come
    // before the first opening of the gun section.
    skin->_skinGetInfos = {{SkinGetType::MainCurrency, -40}};
    SetBalance(10);
    Open(0);
    auto shotgun = Button<WeaponSkinShopSection>(0, "pump_shotgun");
    EXPECT_EQ(shotgun->_infoPanel->_textPrice->text(), "0");
    // The gun is given and equipped although the balance stays at 10: a negative price must not
    // add money either.
    Tap(shotgun->_actionButton->sceneObject());
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(UsedGun(), "pump_shotgun");
}


TEST_F(ShopContentTest, TheGameScreensEntryOpensTheShopWhereTheShotgunIsBoughtForTheNextLevel) {
    SetBalance(300);
    Ref<GameScreen> game = ScreensManager::Instance()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(game && game->IsActive());
    // Enters as a player does, through the entry on the game screen, and not with the helper that
    // calls the shop state.
    Tap(testing::ScreenChild(*game, "WeaponShopEntrySlot/WeaponShopEntry"));
    ASSERT_TRUE(Screen()->IsActive());
    EXPECT_FALSE(game->IsActive());
    EXPECT_EQ(Screen()->CurrentSectionIndex(), 0);
    EXPECT_EQ(ShownModel(), "Handgun(Clone)");
    Ref<CommonUniversalScreen> hud = CommonUniversalScreen::Current();
    ASSERT_TRUE(hud && hud->IsActive()) << "the HUD stays over the shop";
    // The reference is held through the purchase, so the same text object is seen going from 300
    // to 0.
    const engine::Text& count = *testing::ScreenChild(*hud, "MainPanel/Count").GetComponent<engine::Text>();
    EXPECT_EQ(count.text(), "300");

    Tap(Button<WeaponSkinShopSection>(0, "pump_shotgun")->_actionButton->sceneObject());
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(UsedGun(), "pump_shotgun");
    EXPECT_EQ(ShownModel(), "PumpShotgun(Clone)");
    // Game time stands still after the first half second in the shop, so the counter must run on
    // real time to reach 0 here.
    StepSeconds(2);
    EXPECT_EQ(count.text(), "0") << "the HUD counts down";

    TapChild("Close");
    Step();
    EXPECT_TRUE(game->IsActive());
    EXPECT_FALSE(Screen()->IsActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    bool created = false;
    // The level is made after the purchase, because the player takes the gun in use when the level
    // is created.
    LevelsManager::Instance()->CreateLevel([&] { created = true; });
    // Creation ends in a callback and not on return, so frames are stepped before the flag is
    // checked.
    Step(30);
    ASSERT_TRUE(created);
    Ref<Player> player = LevelsManager::Instance()->CurrentLevel()->Player();
    ASSERT_TRUE(player);
    const auto& held = player->PlayerWeaponController()->CurrentWeaponInfo();
    ASSERT_TRUE(held);
    // Compares the template itself and not a name, so the weapon held must come from the very same
    // asset.
    EXPECT_EQ(held->WeaponTemplate, Resources::LoadTemplate("Weapons/PumpShotgun"));
}


TEST_F(ShopContentTest, InASwordLevelTheShopShowsTheUsedSwordAndTheEntryIsOff) {
    // Until the sword's weapon template exists the player's holder reports its empty row; nothing else may fail.
    ExpectErrors();
    LocationInfo* location = nullptr;
    // The second argument is filled in by the call with the location the level belongs to, which
    // the creation below needs.
    LevelInfo* info = LevelsManager::Instance()->CurrentLocationsSettings()->LevelInfoByName("City_3", location);
    ASSERT_TRUE(info && location);
    bool created = false;
    LevelsManager::Instance()->CreateLevel(info, location, [&] { created = true; });
    Step(30);
    ASSERT_TRUE(created);
    Ref<GameScreen> game = ScreensManager::Instance()->GetCurrentScreen<GameScreen>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(testing::ScreenChild(*game, "WeaponShopEntrySlot").activeSelf());
    // The gun section is opened, yet the sword is shown: the level decides which equipped weapon
    // stands there at the opening.
    Open(0);
    EXPECT_EQ(ShownModel(), "Sword(Clone)");
    // All errors logged must be of this one kind. An error with another text would raise only the
    // total and break the equality.
    EXPECT_EQ(log.Count(engine::LogType::Error), log.Count(engine::LogType::Error, "the row has no 'WeaponTemplate'"));
}


TEST_F(ShopContentTest, SectionsCountTheirRandomUnlocksByKey) {
    // The first row keeps the keys apart, the second gives the sword section the key of the guns.
    for (const std::string swordsKey : {"swords", "weapons"}) {
        SCOPED_TRACE(swordsKey);
        FreshStart();
        BootGame();
        // Changed before the shop opens, so the buttons work with the new key from the start.
        Section<SwordSkinShopSection>(1)._sectionKey = swordsKey;
        // Exactly the first price, enough for the single unlock that is counted.
        SetBalance(500);
        Open(0);
        Tap(RandomButton(0).sceneObject());
        EXPECT_EQ(RandomButton(0).OpenedByButtonCount(), 1);
        // The count is saved under the section key, as in "weapons_opened_by_button_count". With
        // its own key the sword button still reads 0. With the key shared it reads the 1 that the
        // gun button wrote.
        EXPECT_EQ(RandomButton(1).OpenedByButtonCount(), swordsKey == "weapons" ? 1 : 0)
            << "one key, one count";
    }
}

}  // namespace
}  // namespace game
