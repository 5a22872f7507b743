#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/startup/GameManager.h"
#include "framework/core/statistics/StatisticsManager.h"
#include "framework/ui/RecordingBlocker.h"
#include "framework/ui/screens/ScreensManager.h"
#include "gameplay/levels/LevelsManager.h"
#include "gameplay/support/LevelContentFixture.h"
#include "gameplay/screens/LoseScreen.h"
#include "gameplay/screens/WinScreen.h"
#include "meta/progress/IUiProgressSkinInfo.h"
#include "meta/skins/ISkinReward.h"
#include "platform/content/FileResources.h"
#include "platform/sdk/AnalyticsReporter.h"
#include "platform/storage/SaveFiles.h"
#include "platform/ui/Canvas.h"
#include "framework/core/events/EventKeys.h"
#include "framework/core/events/EventsManager.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetrica.h"
#include "services/analytics/AppmetricaAnalyticsSettings.h"
#include "support/Calls.h"
#include "support/TempDirectory.h"

namespace game::testing {

// The ads manager as the flow meets it: every interstitial request recorded, none shown.
class RecordingAdvertisementManager : public AdvertisementManager {
    ENGINE_TYPE(RecordingAdvertisementManager, AdvertisementManager)

public:
    void ShowInterstitial(const std::string& placement, ResultCallback callback) override {
        test::Calls().push_back("Interstitial(" + placement + ")");
        if (callback) callback(false);
    }
};

// Records the showing and the hiding of the screen it sits on, by the screen's name; a showing with a progress skin
// names the skin ("WinScreen(SwordSkin)", "WinScreen(no reward)"). A screen's components hear its hide after the
// hide has ended, so after the show of a screen that waited for it.
class ScreenRecorder : public Behaviour, public IScreenComponent {
    ENGINE_TYPE(ScreenRecorder, Behaviour)

public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfoPtr& info) override { info_ = info; }
    void Show() override {
        std::string entry = sceneObject().name();
        if (auto* skin = dynamic_cast<IUiProgressSkinInfo*>(info_.get()))
            entry += skin->Reward() ? "(" + skin->Reward()->Id() + ")" : "(no reward)";
        test::Calls().push_back(entry);
    }
    void Hide() override { test::Calls().push_back("Hide" + sceneObject().name()); }

private:
    ScreenBaseShowInfoPtr info_;
};

// A content folder of its own (guids, level templates, a catalogue, the LevelsManager template and the game, win and
// lose screens, each with a ScreenRecorder), a save directory of its own, the analytics SDK stand-in as the event
// sink, and a screens manager whose UI blocker records its shows and hides.
// The parts every character of a level template needs, for the character object at `path`: its fields
// (inserted into the character's own) and the components beside it.
struct CharacterParts {
    std::string fields;
    std::string components;
};

inline CharacterParts PlayerParts(const std::string& path) {
    return {R"("_healthComponent": ")" + path + R"(:HealthComponent", "_weaponControllerBase": ")" + path +
                R"(:PlayerWeaponController", "_characterMovementBase": ")" + path + R"(:PlayerMovement",
                "_characterCollisionController": ")" + path + R"(:CharacterCollisionController")",
            R"({"type": "HealthComponent", "fields": {"_character": ")" + path + R"(:Player"}},
                {"type": "PlayerWeaponController", "fields": {"_character": ")" + path + R"(:Player"}},
                {"type": "PlayerMovement", "fields": {"_character": ")" + path +
                R"(:Player"}}, {"type": "CharacterCollisionController", "fields": {"_character": ")" + path +
                R"(:Player"}})"};
}

inline CharacterParts EnemyParts(const std::string& path) {
    return {R"("_healthComponent": ")" + path + R"(:HealthComponent", "_weaponControllerBase": ")" + path +
                R"(:EnemyWeaponController", "_characterMovementBase": ")" + path + R"(:EnemyMovement",
                "_characterCollisionController": ")" + path + R"(:CharacterCollisionController",
                "_ragdollController": ")" + path + R"(:RagdollController", "_sliceController": ")" + path +
                R"(:SliceController")",
            R"({"type": "HealthComponent", "fields": {"_character": ")" + path + R"(:Enemy"}},
                {"type": "EnemyWeaponController"}, {"type": "EnemyMovement", "fields": {"_character": ")" + path +
                R"(:Enemy"}}, {"type": "CharacterCollisionController", "fields": {"_character": ")" + path +
                R"(:Enemy"}}, {"type": "RagdollController", "fields": {"_character": ")" + path + R"(:Enemy"}},
                {"type": "SliceController"})"};
}

class LevelsFixture : public LevelContentFixture {
protected:
    LevelsFixture() : LevelContentFixture("game-levels") {}

    struct LevelSpec {
        std::string name;
        std::string gameMode = "classic";
        std::string type = "Normal";
    };
    struct LocationSpec {
        std::string name;
        std::vector<LevelSpec> levels;
        bool fog = false;
    };

    void SetUp() override {
        LevelContentFixture::SetUp();
        WriteResource("Managers/LevelsManager.template", R"({"components": [{"type": "LevelsManager", "fields": {
            "_currentLocationsSettings": {"asset": "Levels/Catalogue"}, "_delayShowingLoseScreen": 1,
            "_mainAudioName": "main_theme"}}]})");
        // The game's own sounds, so the flow's music and effects find their clips.
        const std::filesystem::path game = std::filesystem::path(GAME_CONTENT_DIR) / "Resources";
        const std::filesystem::path resources = content_.path() / "Resources";
        std::filesystem::create_directories(resources / "Managers");
        std::filesystem::copy(game / "Sounds", resources / "Sounds", std::filesystem::copy_options::recursive);
        std::filesystem::copy(game / "Managers/SoundManager.template", resources / "Managers/SoundManager.template");
        std::filesystem::copy(game / "SoundSettings.asset", resources / "SoundSettings.asset");
        WriteScreens();
        RecordScreens();
    }

    // The catalogue and one template per level (a player and an enemy under a LevelBase).
    void WriteCatalogue(const std::vector<LocationSpec>& tutorials, const std::vector<LocationSpec>& normals) {
        std::string guids;
        auto locations = [&](const std::vector<LocationSpec>& specs) {
            std::string text;
            for (const LocationSpec& location : specs) {
                std::string levels;
                for (const LevelSpec& level : location.levels) {
                    const std::string guid = Guid(++guidCount_);
                    guids += guid + "Assets/Resources/Levels/" + level.name + ".template\n";
                    WriteResource("Levels/" + level.name + ".template", LevelTemplate(level));
                    levels += std::string(levels.empty() ? "" : ",") + R"({"Name": ")" + level.name +
                              R"(", "Type": ")" + level.type + R"(", "GameMode": ")" + level.gameMode +
                              R"(", "LevelTemplateAsset": {"AssetGuid": ")" + guid + R"("}})";
                }
                text += std::string(text.empty() ? "" : ",") + R"({"LocationName": ")" + location.name +
                        R"(", "EnvironmentColor": [0.5, 0.5, 0.5], "FogConfiguration": {"IsFog": )" +
                        (location.fog ? "true" : "false") + R"(, "Density": 0.02, "Start": 10, "End": 80},
                        "LocationLevels": [)" + levels + "]}";
            }
            return "[" + text + "]";
        };
        const std::string tutorialText = locations(tutorials);
        const std::string normalText = locations(normals);
        WriteResource("Levels/Catalogue.asset", R"({"type": "LocationsSettings", "fields": {
            "_tutorialLocationInfos": )" + tutorialText + R"(, "_locationInfos": )" + normalText + "}}");
        Write(content_.path() / "guids", guids + ScreenGuids() + extraGuids_);
    }

    // The usual catalogue: a tutorial location of 2 levels, then two normal ones of 3.
    void WriteDefaultCatalogue() {
        WriteCatalogue({{"Tutorial", {{"Tutorial_1"}, {"Tutorial_2"}}, true}},
                       {{"Forest", {{"Forest_1"}, {"Forest_2"}, {"Forest_3"}}, false},
                        {"Desert", {{"Desert_1"}, {"Desert_2"}, {"Desert_3"}}, true}});
    }

    static std::string LevelTemplate(const LevelSpec& level) {
        return R"({"components": [{"type": "LevelBase", "fields": {
            "_levelType": ")" + level.type + R"(", "_levelDifficulty": "hard", "_levelGameMode": ")" + level.gameMode +
               R"(", "_player": "Player", "_spawnObjectRoot": "Spawn", "_charactersController": ":LevelCharactersController",
            "_cameraController": "Rig"}},
            {"type": "LevelCharactersController", "fields": {"_level": ":LevelBase"}}],
          "children": [
            {"name": "Player", "components": [{"type": "Player", "fields": {"_team": "Player",
                "_rootTransform": "Player", "_followPoint": "Player/Follow", "_lookPoint": "Player/Look", )" +
               PlayerParts("Player").fields + "}}, " + PlayerParts("Player").components + R"(],
             "children": [{"name": "Follow"}, {"name": "Look", "components": [{"type": "Transform",
                "fields": {"localPosition": [0, 1.5, 0]}}]}]},
            {"name": "Rig", "components": [{"type": "CameraController", "fields": {
                "currentCamera": "Rig/Camera", "defaultCameraType": "Default", "cameraInfos": [
                    {"Type": "Default", "PositionOffset": [0, 8, -12]},
                    {"Type": "PlayerGameCamera", "PositionOffset": [0, 3, -6], "Angle": [15, 0, 0]}]}}],
             "children": [{"name": "Camera", "components": [{"type": "Camera"}]}]},
            {"name": "Enemy", "components": [{"type": "Transform", "fields": {"localPosition": [0, 0, 10]}},
                {"type": "Enemy", "fields": {"_team": "Enemy", "_isTutorActive": true,
                "_rootTransform": "Enemy", )" + EnemyParts("Enemy").fields + "}}, " + EnemyParts("Enemy").components +
               R"(]},
            {"name": "Spawn"}
          ]})";
    }

    // The screens the flow shows, as small as the flow needs them; the win pays 10 a kill. No rating is asked for.
    void WriteScreens() {
        const std::string canvas = R"({"type": "Canvas"}, {"type": "ScreenRecorder"})";
        const std::string button = R"({"name": "Next", "components": [{"type": "Image"},
            {"type": "Button", "fields": {"targetGraphic": "Next:Image"}}]})";
        // The game screen's progress, hints (both on until a weapon says otherwise), tint and shop entry.
        WriteResource("Screens/GameScreen.template", R"({"components": [)" + canvas + R"(, {"type": "GameScreen",
            "fields": {"screenCanvas": ":Canvas", "_levelProgressUiComponent": "Progress:LevelProgressUiComponent",
            "_weaponsShopSwitcher": {"enabledObjects": ["ShopEntry"]}}}],
          "children": [
            {"name": "Progress", "components": [{"type": "LevelProgressUiComponent", "fields": {
                "_progressBar": "Progress/Root/Fill:Image", "_currentLevelText": "Progress/Root/Level:Text",
                "_root": "Progress/Root"}}],
             "children": [{"name": "Root", "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                                                        {"name": "Level", "components": [{"type": "Text"}]}]}]},
            {"name": "Hints", "components": [{"type": "LevelTutorualUiComponent", "fields": {"_levelTutorialInfos": [
                {"Type": "EightInput", "Tutorial": "Hints/Eight"}, {"Type": "TapInput", "Tutorial": "Hints/Tap"}]}}],
             "children": [{"name": "Eight"}, {"name": "Tap"}]},
            {"name": "Tint", "components": [{"type": "Image"}, {"type": "KillEffectUiComponent", "fields": {
                "_killEffect": "Tint:Image", "_showingTime": 1, "_color": [1, 0, 0, 0.5]}}]},
            {"name": "ShopEntry"}
          ]})");
        WriteResource("Screens/TutorialScreenBase.template", R"({"components": [)" + canvas +
                                                                 R"(, {"type": "TutorialScreenBase", "fields": {
            "screenCanvas": ":Canvas", "_chestTutorialRoot": "Chest", "_swordTutorialRoot": "Sword",
            "_bulletWeaponTutorialRoot": "Bullet", "_driveWeaponTutorialRoot": "Drive"}}],
          "children": [{"name": "Chest"}, {"name": "Sword"}, {"name": "Bullet"}, {"name": "Drive"}]})");
        WriteResource("Screens/WinScreen.template", R"({"components": [)" + canvas + R"(, {"type": "WinScreen",
            "fields": {"screenCanvas": ":Canvas", "_nextButton": "Next:Button", "_killEnemiesCountText": "Count:Text",
            "_killEnemiesCurrencyText": "Reward:Text"}}], "children": [)" + button +
                                                        R"(, {"name": "Count", "components": [{"type": "Text"}]},
            {"name": "Title", "components": [{"type": "Text"}, {"type": "LevelCompleteUiElement", "fields": {
                "_currentLevelText": "Title:Text"}}]},
            {"name": "Reward", "components": [{"type": "Text"}]}]})");
        WriteResource("Screens/LoseScreen.template", R"({"components": [)" + canvas + R"(, {"type": "LoseScreen",
            "fields": {"screenCanvas": ":Canvas", "_nextButton": "Next:Button"}}], "children": [)" + button + "]}");
        WriteResource("Settings/GameSettings.asset",
                      R"({"type": "GameSettings", "fields": {"MainCurrencyPerKilledCharacter": 10}})");
        WriteResource("Managers/RateManager.template", R"({"components": [{"type": "RateManager", "fields": {
            "_minutesIngameBeforeFirstShow": 100000}}]})");
    }
    static std::string ScreenGuids() {
        std::string guids;
        for (const char* screen : ScreenNames) guids += ScreenGuid(screen) + "Assets/Resources/Screens/" + screen + ".template\n";
        return guids;
    }
    static std::string ScreenGuid(std::string_view screen) {
        for (size_t i = 0; i < std::size(ScreenNames); ++i)
            if (screen == ScreenNames[i]) return Guid(1000 + static_cast<int>(i));
        return "";
    }
    static constexpr const char* ScreenNames[] = {"GameScreen", "WinScreen", "LoseScreen", "TutorialScreenBase"};

    template <class T>
    Ref<T> Screen() {
        return ScreensManager::Instance()->GetScreen<T>();
    }
    // A press of the shown result screen's next button, then the frames of its delay (1 s of game time) and of the
    // next level's load.
    template <class T>
    void PressNext() {
        Ref<T> screen = Screen<T>();
        ASSERT_TRUE(screen && screen->IsActive()) << T::StaticType().name << " is not shown";
        screen->_nextButton->onClick().Invoke();
        Step(62);
    }

    // A new run of the game on the same save and content, as after the application was closed.
    void Restart() {
        LevelContentFixture::Restart();
        RecordScreens();
    }

    // The analytics manager with the SDK stand-in behind it, then the level flow.
    Ref<LevelsManager> Manager() {
        StartAnalytics();
        return LevelsManager::Instance();
    }


    // Creates the level the save points at and lets its template arrive.
    Ref<LevelBase> CreateSavedLevel() {
        Manager()->CreateLevel([this] { calls.push_back("callback"); });
        Step();
        return Manager()->CurrentLevel();
    }

    void Drag() { EventsManager::Instance().Send(EventKeys::GameDraggingStart); }

    // The win screen's next button, after a win.
    void WinScreenNext() { PressNext<WinScreen>(); }
    // What the win screen's finish asks of the flow, at once: the next level's template is then on its way.
    void WinScreenNextRequest() {
        Manager()->FinishLevelCompletely("win_screen", [this] { calls.push_back("next level"); });
    }

    void RecordScreens() {
        Ref<ScreensManager> screens = RecordingScreensManager();
        if (recordInterstitials)
            SceneObject::Create("AdvertisementManager")->AddComponent<RecordingAdvertisementManager>();
        calls.clear();
        for (const char* screen : ScreenNames) screens->screensAssets.emplace_back(ScreenGuid(screen));
        // The start-up's manager, asleep: the win screen reads its settings, and its start-up must not run.
        Ref<SceneObject> gameManager = SceneObject::Create("GameManager");
        gameManager->SetActive(false);
        GameManager* settingsHolder = gameManager->AddComponent<GameManager>();
        settingsHolder->_gameSettings = Resources::Load<GameSettings>("Settings/GameSettings");
        GameManager::Adopt(*settingsHolder);
    }

    // The blocker's records and the seams' share one list.
    std::vector<std::string>& calls = test::Calls();
    // Off: the flow meets the real ads manager (no settings in this content, so the network that is never ready).
    bool recordInterstitials = true;
    std::string extraGuids_;

private:
    int guidCount_ = 0;
};

}  // namespace game::testing
