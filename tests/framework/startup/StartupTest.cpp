#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/startup/GameManager.h"
#include "framework/core/startup/StartupSeams.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/core/time/TimeManager.h"
#include "gameplay/levels/LevelsFixture.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class FakeScreen : public Behaviour {
    ENGINE_TYPE(FakeScreen, Behaviour)
};

class StartupTest : public testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        WriteDefaultCatalogue();
        loadingTemplate = SceneObject::CreateTemplate("LoadingLevel");
        loadingScreen = SceneObject::Create("LoadingScreen")->AddComponent<FakeScreen>();
    }

    Ref<GameManager> CreateManager() {
        GameManager* manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->_loadingLevelTemplate = loadingTemplate;
        return manager;
    }

    // Every seam records its name; the ones that call back keep the callback for the test to fire.
    void RecordAllSeams() {
        StartupSeams& s = StartupSeams::Instance();
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        s.AdvertisementManagerInstance = record("AdvertisementManager.Instance");
        s.AdvertisementManagerOnInitialized = [this](StartupSeams::Callback handler) {
            calls.push_back("AdvertisementManager.OnInitialized");
            adsInitialized = std::move(handler);
        };
        s.DefaultSkinResourceHandlerDummyCall = [this] {
            calls.push_back(SessionManager::HasInstance() ? "DefaultSkinResourceHandler.DummyCall"
                                                          : "DefaultSkinResourceHandler before SessionManager");
        };
        s.WeaponSkinResourceHandlerDummyCall = record("WeaponSkinResourceHandler.DummyCall");
        s.SwordSkinResourceHandlerDummyCall = record("SwordSkinResourceHandler.DummyCall");
        s.WeaponShopGameStateEntityDummyCall = record("WeaponShopGameStateEntity.DummyCall");
        s.ScreensManagerGetLoadingScreen = [this] {
            calls.push_back(SceneObject::Find("LoadingLevel(Clone)") ? "ScreensManager.GetScreen<LoadingScreen>"
                                                                     : "GetScreen<LoadingScreen> before the level");
            return StartupSeams::ScreenRef(loadingScreen);
        };
        s.LoadingScreenOnShown = [this](StartupSeams::ScreenRef screen, StartupSeams::Callback onShown) {
            calls.push_back(screen == loadingScreen ? "LoadingScreen.OnShown" : "OnShown of another screen");
            shown = std::move(onShown);
        };
        s.ScreensManagerShowPopup = [this](StartupSeams::ScreenRef screen) {
            calls.push_back(screen == loadingScreen ? "ScreensManager.ShowPopup" : "ShowPopup of another screen");
        };
        s.ScreensManagerGetWinScreen = record("ScreensManager.GetScreen<WinScreen>");
        s.ScreensManagerGetLoseScreen = record("ScreensManager.GetScreen<LoseScreen>");
        s.ScreensManagerGetTutorialScreen = record("ScreensManager.GetScreen<TutorialScreenBase>");
        s.ScreensManagerHidePopup = [this](StartupSeams::ScreenRef screen, StartupSeams::HideInfo info) {
            calls.push_back(screen == loadingScreen ? "ScreensManager.HidePopup" : "HidePopup of another screen");
            hideInfo = info;
        };
    }

    Ref<SceneObject> loadingTemplate;
    Ref<FakeScreen> loadingScreen;
    StartupSeams::Callback adsInitialized, shown;
    StartupSeams::HideInfo hideInfo{true, true, false};
};

TEST_F(StartupTest, StartUpRunsInOrder) {
    RecordAllSeams();
    TimeManager::Instance().SetTimeScale(0.5f);
    TimeManager::Instance().OnDefaultTimeScaleSet.Add([this] {
        calls.push_back(Engine().settings().multiTouchEnabled ? "SetDefaultImmediate before multi-touch off"
                                                              : "TimeManager.SetDefaultImmediate");
    });
    CreateManager();
    EXPECT_TRUE(calls.empty()) << "the start-up waits for the start callback";
    Step();

    EXPECT_FALSE(Engine().settings().multiTouchEnabled);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(calls, (Calls{"TimeManager.SetDefaultImmediate", "AdvertisementManager.Instance",
                            "AdvertisementManager.OnInitialized", "DefaultSkinResourceHandler.DummyCall",
                            "WeaponSkinResourceHandler.DummyCall", "SwordSkinResourceHandler.DummyCall",
                            "WeaponShopGameStateEntity.DummyCall", "ScreensManager.GetScreen<LoadingScreen>",
                            "LoadingScreen.OnShown", "ScreensManager.ShowPopup"}));
    calls.clear();

    ASSERT_TRUE(adsInitialized);
    EXPECT_FALSE(AnalyticsManager::HasInstance()) << "the analytics manager waits for the ads SDK";
    adsInitialized();
    EXPECT_TRUE(AnalyticsManager::HasInstance());
    EXPECT_TRUE(calls.empty());

    Step(3);
    EXPECT_TRUE(calls.empty()) << "nothing happens until the popup is shown";
    ASSERT_TRUE(shown);
    shown();
    EXPECT_FALSE(LevelsManager::Instance()->CurrentLevel()) << "asked for; its template arrives next frame";
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(SceneObject::Find("LoadingLevel(Clone)"));
    Step();
    EXPECT_EQ(calls, (Calls{"ScreensManager.GetScreen<WinScreen>", "ScreensManager.GetScreen<LoseScreen>",
                            "ScreensManager.GetScreen<TutorialScreenBase>", "UnBlockUi", "GameScreen"}))
        << "the screens are made from the creation's callback, before the level starts";
    EXPECT_TRUE(LevelsManager::Instance()->CurrentLevel());
    calls.clear();

    // The popup hides 0.2 s of real time later, even with the game time stopped.
    TimeManager::Instance().SetTimeScale(0.0f);
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)")) << "the loading level is gone at the end of that frame";
    Step(9);  // 10 frames: 0.167 s
    EXPECT_TRUE(calls.empty());
    Step(3);
    EXPECT_EQ(calls, (Calls{"ScreensManager.HidePopup"}));
    EXPECT_FALSE(hideInfo.ShouldUnBlockUiOnHide) << "the level flow's UI block stays";
    EXPECT_FALSE(hideInfo.IsCreationHide);
    EXPECT_TRUE(hideInfo.ShouldHideWithAnimation);
    Step(30);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(StartupTest, WithoutCollaboratorsTheStartUpStillRunsThrough) {
    CreateManager();
    Step();
    EXPECT_FALSE(Engine().settings().multiTouchEnabled);
    EXPECT_TRUE(SessionManager::HasInstance());
    // No popup to wait for: the first level is asked for at once and made a frame later; the loading level goes.
    Step();
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)"));
    Step(20);
}

TEST_F(StartupTest, MissingLoadingLevelTemplateIsAWarning) {
    RecordAllSeams();
    CreateManager()->_loadingLevelTemplate = nullptr;
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no loading level template"), 1u);
    shown();
    Step(15);
    EXPECT_EQ(calls.back(), "ScreensManager.HidePopup");
}

TEST_F(StartupTest, PauseStopsTimeAndResumeAlwaysGivesScaleOne) {
    CreateManager();
    Step();
    int zeroEvents = 0, defaultEvents = 0;
    TimeManager::Instance().OnZeroTimeScaleSet.Add([&] { ++zeroEvents; });
    TimeManager::Instance().OnDefaultTimeScaleSet.Add([&] { ++defaultEvents; });
    // The shop's 0, a slow motion, the default and a fast-forward.
    for (float before : {0.0f, 0.3f, 1.0f, 2.0f}) {
        TimeManager::Instance().SetTimeScale(before);
        zeroEvents = defaultEvents = 0;
        Engine().SetPaused(true);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << before;
        EXPECT_EQ(zeroEvents, 1) << before;
        Engine().SetPaused(false);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << before;
        EXPECT_EQ(defaultEvents, 1) << before;
    }
}

TEST_F(StartupTest, GameManagerProperties) {
    Ref<GameManager> manager = CreateManager();
    Ref<GameSettings> settings = DataAsset::Create<GameSettings>();
    manager->_gameSettings = settings;
    EXPECT_EQ(manager->GameSettings(), settings);
    EXPECT_FLOAT_EQ(manager->_timeToHideLoading, 0.2f);
    EXPECT_EQ(GameManager::Instance(), manager) << "found by its object's name";
}

TEST_F(StartupTest, SeamsAreClearedByAReset) {
    StartupSeams::Instance().ScreensManagerGetWinScreen = [] {};
    engine::Reset();
    EXPECT_FALSE(StartupSeams::Instance().ScreensManagerGetWinScreen);
}

}  // namespace
}  // namespace game
