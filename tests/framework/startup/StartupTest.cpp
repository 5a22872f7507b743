#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/startup/GameManager.h"
#include "framework/core/statistics/SessionManager.h"
#include "meta/shop/WeaponShopGameStateEntity.h"
#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "framework/core/time/TimeManager.h"
#include "framework/sound/SoundFixture.h"
#include "framework/ui/ScreensTestSupport.h"
#include "gameplay/levels/LevelsFixture.h"
#include "gameplay/screens/GameScreen.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/TutorialScreenBase.h"
#include "gameplay/screens/WinScreen.h"
#include "platform/content/ContentLoader.h"
#include "platform/sdk/AdMediationSdk.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/ApplovinSettings.h"
#include "services/ads/DummyAdvertisement.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// Lends the level fixture's level template to a test that runs on the screens' in-memory content.
struct LevelContent : testing::LevelsFixture {
    using LevelsFixture::LevelTemplate;
};

class StartupTest : public testing::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        loadingTemplate = SceneObject::CreateTemplate("LoadingLevel");
        screens = std::make_unique<screenstest::ScreensWorld>();
        Build();  // the level flow starts its music on it
        screens->Template<LoadingScreen>();
        AddLevelScreens();
        UiBlocker& blocker = screens->Template<UiBlocker>(false, false);
        AddLevelFlow();
        screens->Manager([&](ScreensManager& m) { m.uiBlockerTemplate = &blocker; });
    }

    // The level flow's template and a catalogue (one tutorial and one normal location sharing a level), in the
    // screens' content; the level's GUID enters the same table.
    void AddLevelFlow() {
        auto& resources = static_cast<engine::MemoryResources&>(Engine().resources());
        engine::ContentLoader loader(resources);
        Ref<SceneObject> level =
            loader.LoadTemplate(LevelContent::LevelTemplate({"Level_1"}), "Level_1.template", "Levels/Level_1");
        const std::string guid = screens->Link("Level_1", level).AssetGuid;
        screens->links.pop_back();  // a level, not one of the manager's screens
        const std::string location = R"({"LocationName": "Loc", "LocationLevels": [{"Name": "Level_1",
            "LevelTemplateAsset": {"AssetGuid": ")" + guid + R"("}}]})";
        resources.AddAsset("Levels/Catalogue",
                           loader.LoadAsset(R"({"type": "LocationsSettings", "fields": {"_tutorialLocationInfos": [)" +
                                                location + R"(], "_locationInfos": [)" + location + "]}}",
                                            "Catalogue.asset", "Levels/Catalogue"));
        resources.AddTemplate("Managers/LevelsManager",
                              loader.LoadTemplate(R"({"components": [{"type": "LevelsManager", "fields": {
                                  "_currentLocationsSettings": {"asset": "Levels/Catalogue"}}}]})",
                                                  "LevelsManager.template", "Managers/LevelsManager"));
    }

    // The screens the start-up makes ahead of use and the game screen the first level shows.
    void AddLevelScreens() {
        screens->Template<WinScreen>();
        screens->Template<LoseScreen>();
        screens->Template<TutorialScreenBase>();
        screens->Template<GameScreen>();
    }

    // The names of the screens made so far, in the order they were made.
    Calls madeScreens() const {
        Calls names;
        for (const Ref<ScreenBase>& screen : screens->manager->ExistedScreens())
            if (screen) names.push_back(screen->ScreenName());
        return names;
    }

    Ref<LevelBase> currentLevel() {
        return LevelsManager::HasInstance() ? LevelsManager::Instance()->CurrentLevel() : nullptr;
    }

    Ref<LoadingScreen> loadingScreen() {
        return screens->manager ? screens->manager->GetScreen<LoadingScreen>() : nullptr;
    }

    Ref<GameManager> CreateManager() {
        GameManager* manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->_loadingLevelTemplate = loadingTemplate;
        return manager;
    }

    std::unique_ptr<screenstest::ScreensWorld> screens;
    Ref<SceneObject> loadingTemplate;
    Calls calls;
};

TEST_F(StartupTest, StartUpRunsInOrder) {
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
    EXPECT_EQ(calls, (Calls{"TimeManager.SetDefaultImmediate"}))
        << "the dummy network is ready inside the ads manager's creation, before start-up subscribes";
    EXPECT_TRUE(WeaponShopGameStateEntity::HasInstance()) << "the weapon shop's state is made at start-up";
    EXPECT_TRUE(dynamic_cast<DummyAdvertisement*>(AdvertisementManager::Instance()->CurrentAdvertisement().get()));
    calls.clear();

    // The popup shown, the level is asked for; its template arrives a frame later.
    ASSERT_TRUE(loadingScreen());
    EXPECT_TRUE(loadingScreen()->IsActive());
    EXPECT_EQ(log.Count(engine::LogType::Log, "Loading popup shown"), 1u);
    ASSERT_TRUE(LevelsManager::HasInstance());
    EXPECT_FALSE(currentLevel());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(madeScreens(), (Calls{"UiBlocker", "LoadingScreen"}));
    Step();
    EXPECT_EQ(madeScreens(), (Calls{"UiBlocker", "LoadingScreen", "WinScreen", "LoseScreen", "TutorialScreenBase",
                                    "GameScreen"}))
        << "the screens are made from the creation's callback, before the level shows its game screen";
    EXPECT_TRUE(screens->manager->GetCurrentScreen<GameScreen>());
    EXPECT_FALSE(screens->manager->GetScreen<WinScreen>()->IsActive()) << "made hidden";
    EXPECT_TRUE(loadingScreen()->IsActive()) << "over the loading popup";
    ASSERT_TRUE(currentLevel());
    EXPECT_EQ(currentLevel()->CurrentLevelInfo()->Name, "Level_1");
    calls.clear();

    // The popup hides 0.2 s of real time later, even with the game time stopped, and leaves the level flow's UI
    // block in place.
    screens->manager->BlockUi();
    TimeManager::Instance().SetTimeScale(0.0f);
    Step();
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)")) << "the loading level is gone at the end of that frame";
    Step(9);  // 10 frames since the creation: 0.167 s
    EXPECT_TRUE(loadingScreen()->IsActive());
    Step(3);
    EXPECT_FALSE(loadingScreen()->IsActive());
    EXPECT_EQ(log.Count(engine::LogType::Log, "Loading popup hidden"), 1u);
    EXPECT_TRUE(screens->manager->GetScreen<UiBlocker>()->IsActive()) << "the level flow's UI block stays";
    EXPECT_EQ(screens->manager->ShowedPopups().size(), 1u);
    EXPECT_TRUE(calls.empty());
}

// With the SDK stand-in the network is ready a frame after the start-up; its handler finds the analytics manager
// that the level flow has made by then, and every kind is loaded.
TEST_F(StartupTest, TheAdNetworkIsReadyAFrameLaterAndLoadsEveryKind) {
    Ref<ApplovinSettings> settings = DataAsset::Create<ApplovinSettings>();
    settings->InterstitialAdUnitId = "inter";
    settings->RewardedAdUnitId = "rewarded";
    Ref<SceneObject> adsObject = SceneObject::Create("AdvertisementManager");
    adsObject->SetActive(false);
    Ref<AdvertisementManager> ads = adsObject->AddComponent<AdvertisementManager>();
    ads->platformSettings = MultiPlatformAdvertisementSettings(settings, nullptr);
    adsObject->SetActive(true);
    int initialized = 0;
    ads->OnInitialized.Add([&] { initialized += AnalyticsManager::HasInstance() ? 1 : 100; });

    CreateManager();
    Step();
    EXPECT_EQ(initialized, 0);
    EXPECT_TRUE(engine::AdMediationSdk::calls().size() == 2 && !engine::AdMediationSdk::IsInitialized())
        << "the key set and the SDK asked to start, nothing more yet";
    Step();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(engine::AdMediationSdk::tally(engine::AdFormat::Interstitial).loads, 1);
    EXPECT_EQ(engine::AdMediationSdk::tally(engine::AdFormat::Rewarded).loads, 1);
}

TEST_F(StartupTest, WithoutCollaboratorsTheStartUpStillRunsThrough) {
    CreateManager();
    Step();
    EXPECT_FALSE(Engine().settings().multiTouchEnabled);
    EXPECT_TRUE(SessionManager::HasInstance());
    // No seam filled: the popup shows, the first level is made and the loading level goes.
    Step(2);
    EXPECT_TRUE(currentLevel());
    EXPECT_FALSE(SceneObject::Find("LoadingLevel(Clone)"));
}

TEST_F(StartupTest, MissingLoadingLevelTemplateIsAWarning) {
    CreateManager()->_loadingLevelTemplate = nullptr;
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no loading level template"), 1u);
    Step(15);
    EXPECT_TRUE(currentLevel());
    EXPECT_FALSE(loadingScreen()->IsActive());
}

// Content without a loading popup: the error names the screen, and the start-up goes on to the first level.
TEST_F(StartupTest, WithoutALoadingPopupTheLevelIsStillMade) {
    ExpectErrors();
    engine::Reset();
    screens = std::make_unique<screenstest::ScreensWorld>();
    AddLevelFlow();
    AddLevelScreens();
    screens->Manager();
    CreateManager();
    Step(2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find screen LoadingScreen"), 1u);
    EXPECT_TRUE(currentLevel());
    EXPECT_TRUE(screens->manager->GetCurrentScreen<GameScreen>());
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

}  // namespace
}  // namespace game
