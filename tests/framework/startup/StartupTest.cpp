#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/GameManager.h"
#include "framework/core/startup/StartupSeams.h"
#include "framework/core/statistics/SessionManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/statistics/SaveDirectoryTest.h"
#include "framework/ui/ScreensTestSupport.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

class StartupTest : public testing::SaveDirectoryTest {
protected:
    void SetUp() override {
        SaveDirectoryTest::SetUp();
        loadingTemplate = SceneObject::CreateTemplate("LoadingLevel");
        screens = std::make_unique<screenstest::ScreensWorld>();
        screens->Template<LoadingScreen>();
        UiBlocker& blocker = screens->Template<UiBlocker>(false, false);
        screens->Manager([&](ScreensManager& m) { m.uiBlockerTemplate = &blocker; });
    }

    Ref<LoadingScreen> loadingScreen() {
        return screens->manager ? screens->manager->GetScreen<LoadingScreen>() : nullptr;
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
        s.LevelsManagerCreateLevel = [this](StartupSeams::Callback onCreated) {
            const bool overLevel = SceneObject::Find("LoadingLevel(Clone)") && loadingScreen() && loadingScreen()->IsActive();
            calls.push_back(overLevel ? "LevelsManager.CreateLevel" : "CreateLevel before the loading popup");
            created = std::move(onCreated);
        };
        s.ScreensManagerGetWinScreen = record("ScreensManager.GetScreen<WinScreen>");
        s.ScreensManagerGetLoseScreen = record("ScreensManager.GetScreen<LoseScreen>");
        s.ScreensManagerGetTutorialScreen = record("ScreensManager.GetScreen<TutorialScreenBase>");
    }

    std::unique_ptr<screenstest::ScreensWorld> screens;
    Ref<SceneObject> loadingTemplate;
    Calls calls;
    StartupSeams::Callback adsInitialized, created;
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
                            "WeaponShopGameStateEntity.DummyCall", "LevelsManager.CreateLevel"}))
        << "the level is made once the loading popup has shown";
    calls.clear();

    ASSERT_TRUE(adsInitialized);
    EXPECT_FALSE(AnalyticsManager::HasInstance()) << "the analytics manager waits for the ads SDK";
    adsInitialized();
    EXPECT_TRUE(AnalyticsManager::HasInstance());
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(created);
    EXPECT_TRUE(SceneObject::Find("LoadingLevel(Clone)"));
    created();
    EXPECT_EQ(calls, (Calls{"ScreensManager.GetScreen<WinScreen>", "ScreensManager.GetScreen<LoseScreen>",
                            "ScreensManager.GetScreen<TutorialScreenBase>"}));
    calls.clear();
    created();  // a level flow that calls back twice changes nothing
    EXPECT_TRUE(calls.empty());

    // The popup hides 0.2 s of real time later, even with the game time stopped, and leaves the level flow's UI
    // block in place.
    screens->manager->BlockUi();
    TimeManager::Instance().SetTimeScale(0.0f);
    Step();
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)")) << "the loading level is gone at the end of that frame";
    Step(9);  // 10 frames: 0.167 s
    EXPECT_TRUE(loadingScreen()->IsActive());
    Step(3);
    EXPECT_FALSE(loadingScreen()->IsActive());
    EXPECT_TRUE(screens->manager->GetScreen<UiBlocker>()->IsActive()) << "the level flow's UI block stays";
    EXPECT_EQ(screens->manager->ShowedPopups().size(), 1u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StartupTest, WithoutCollaboratorsTheStartUpStillRunsThrough) {
    CreateManager();
    Step();
    EXPECT_FALSE(Engine().settings().multiTouchEnabled);
    EXPECT_TRUE(SessionManager::HasInstance());
    // No popup to wait for and no level flow: the first level counts as made at once, so the loading level goes.
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)"));
    Step(20);
}

TEST_F(StartupTest, MissingLoadingLevelTemplateIsAWarning) {
    RecordAllSeams();
    CreateManager()->_loadingLevelTemplate = nullptr;
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no loading level template"), 1u);
    created();
    Step(15);
    EXPECT_FALSE(loadingScreen()->IsActive());
}

// Content without a loading popup: the error names the screen, and the start-up goes on to the first level.
TEST_F(StartupTest, WithoutALoadingPopupTheLevelIsStillMade) {
    ExpectErrors();
    engine::Reset();
    screens = std::make_unique<screenstest::ScreensWorld>();
    screens->Manager();
    RecordAllSeams();
    CreateManager();
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find screen LoadingScreen"), 1u);
    EXPECT_EQ(calls.back(), "CreateLevel before the loading popup");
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
    StartupSeams::Instance().LevelsManagerCreateLevel = [](StartupSeams::Callback) {};
    engine::Reset();
    EXPECT_FALSE(StartupSeams::Instance().LevelsManagerCreateLevel);
}

}  // namespace
}  // namespace game
