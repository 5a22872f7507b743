// The headless game runner: boots the first scene from content and runs the game's frames on a simulated clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/startup/Boot.h"
#include "framework/core/utils/ComponentUtils.h"
#include "gameplay/levels/LevelsManager.h"
#include "meta/currencies/KeysCurrencyHandler.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/currencies/PremiumMoneyHandler.h"
#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsEventLog.h"
#include "platform/storage/AtomicFile.h"

namespace {

// The runner's calendar goes on from run to run: each run starts where the last one stopped. It is the phone's
// clock, not a save, so it lives outside the save files (a wipe of the saves leaves it).
const char* const kCalendarFile = "calendar.txt";

// The calendar start of a run without --calendar-start: the instant the last run stopped, or the engine's default
// on a first run. nullopt (with the problem printed) when the file is there but unreadable.
std::optional<engine::DateTime> CarriedCalendar(const std::filesystem::path& data) {
    const std::filesystem::path path = data / kCalendarFile;
    std::string error;
    const std::optional<std::string> text = engine::AtomicFile::Read(path, error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return std::nullopt;
    }
    if (!text) return engine::Engine::Instance().calendarStart();
    const std::string line = text->substr(0, text->find_last_not_of("\r\n") + 1);
    if (std::optional<engine::DateTime> stopped = engine::DateTime::ParseIso(line)) return stopped;
    std::fprintf(stderr, "%s does not hold a date-time; give --calendar-start or delete the file\n",
                 path.string().c_str());
    return std::nullopt;
}

}  // namespace

namespace {

void PrintAdTally(const char* kind, engine::AdFormat format) {
    using engine::AdShowOutcome;
    const engine::AdFormatTally& tally = engine::AdMediationSdk::tally(format);
    std::printf("ads: %s loads %d (filled %d, failed %d), shows watched %d, closed early %d, display failed %d, "
                "clicked %d, hidden before reward %d\n",
                kind, tally.loads, tally.filled, tally.failed, tally.Shows(AdShowOutcome::Watched),
                tally.Shows(AdShowOutcome::ClosedEarly), tally.Shows(AdShowOutcome::DisplayFailed),
                tally.Shows(AdShowOutcome::Clicked), tally.Shows(AdShowOutcome::HiddenBeforeReward));
}

// The template name of the weapon the level's player holds; "none" without one.
std::string HeldWeaponName(const game::LevelBase& level) {
    engine::Ref<game::Player> player = level.Player();
    engine::Ref<game::WeaponControllerBase> holder = player ? player->WeaponControllerBase() : nullptr;
    engine::Ref<game::WeaponBase> weapon = holder ? holder->CurrentWeapon() : nullptr;
    return weapon ? game::ComponentUtils::OriginalName(weapon->sceneObject()) : "none";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the game headless."};
    int frames = 600;
    int seed = 1;
    double frameRate = 60;
    std::string content = GAME_CONTENT_DIR;
    std::string data = GAME_DATA_DIR;
    bool verbose = false;
    std::string calendarStart;
    std::string ads = "ready";
    const std::map<std::string, engine::AdNetworkMode> adModes{{"ready", engine::AdNetworkMode::AlwaysReady},
                                                               {"never", engine::AdNetworkMode::NeverReady},
                                                               {"random", engine::AdNetworkMode::Random}};
    app.add_option("--frames", frames, "Frames to run")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--frame-rate", frameRate, "Simulated frames per second")->check(CLI::PositiveNumber);
    app.add_option("--content", content, "Content directory")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", data, "Directory of the save files");
    app.add_option("--ads", ads, "How the ad network answers: ready, never or random")
        ->check(CLI::IsMember({"ready", "never", "random"}));
    app.add_flag("--verbose", verbose, "Print every log entry, not only warnings and errors");
    app.add_option("--calendar-start", calendarStart,
                   "The calendar at start-up, ISO (2026-01-01T00:00:00Z); by default where the last run stopped")
        ->check(CLI::Validator(
            [](std::string& text) {
                return engine::DateTime::ParseIso(text) ? std::string() : "not an ISO date-time: " + text;
            },
            "ISO"));
    CLI11_PARSE(app, argc, argv);

    size_t errors = 0;
    engine::Debug::SetPrintLevel(verbose ? engine::LogType::Log : engine::LogType::Warning);
    engine::Debug::AddLogListener([&](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Error || entry.type == engine::LogType::Exception) ++errors;
    });

    engine::Engine& engine = engine::Engine::Instance();
    engine.SetClock(std::make_unique<engine::SimulatedClock>(1.0 / frameRate));
    engine.random().InitState(seed);
    const std::optional<engine::DateTime> start =
        calendarStart.empty() ? CarriedCalendar(data) : engine::DateTime::ParseIso(calendarStart);
    if (!start) return 1;
    engine.SetCalendarStart(*start);
    engine::AdMediationSdk::SetMode(adModes.at(ads));
    engine::AdMediationSdk::SetSeed(seed);
    // Every event that reaches the analytics SDK, one JSON line each, in the data directory.
    engine::AnalyticsEventLog analyticsLog(data);
    if (!game::Boot(content, data)) {
        std::fprintf(stderr, "could not load %s/Scenes/Main.json\n", content.c_str());
        return 1;
    }
    // One line per level the flow creates, as soon as it is current.
    engine::Ref<game::LevelBase> shown;
    for (int frame = 0; frame < frames; ++frame) {
        engine.Step();
        if (!game::LevelsManager::HasInstance()) continue;
        engine::Ref<game::LevelsManager> flow = game::LevelsManager::Instance();
        engine::Ref<game::LevelBase> level = flow ? flow->CurrentLevel() : nullptr;
        if (!level || level == shown) continue;
        shown = level;
        const game::CurrentLevelAnalyticsInfo record = flow->CurrentLevelAnalytics();
        const game::LocationInfo* location = level->CurrentLocationInfo();
        engine::Ref<game::CameraController> rig = level->CameraController();
        const std::string weapon = HeldWeaponName(*level);
        std::printf("level: location \"%s\" (fog %s), level \"%s\", number %d, count %d, loop %d, camera %s, "
                    "weapon \"%s\"\n",
                    location ? location->LocationName.c_str() : "?",
                    location && location->FogConfiguration.IsFog ? "on" : "off", record.LevelName.c_str(),
                    record.LevelNumber, record.LevelCount, record.LevelLoop,
                    rig ? rig->CurrentCameraType().c_str() : "none", weapon.c_str());
    }

    // Closed as a phone closes an app: sent to the background (the data savers save), then quit.
    engine.SetPaused(true);
    engine.Quit();
    const std::string calendarError = engine::AtomicFile::Write(std::filesystem::path(data) / kCalendarFile,
                                                                engine::Clock::UtcNow().ToIsoString() + "\n");
    if (!calendarError.empty()) {
        std::fprintf(stderr, "%s\n", calendarError.c_str());
        ++errors;
    }

    std::printf("ran %d frames, %.2f simulated seconds, seed %d, %zu errors\n", frames,
                engine::Time::realtimeSinceStartupAsDouble(), seed, errors);
    std::printf("balances: main %d, premium %d, keys %d; used skins: default \"%s\", weapons \"%s\", swords \"%s\"\n",
                game::MainMoneyHandler::Instance()->Balance(), game::PremiumMoneyHandler::Instance()->Balance(),
                game::KeysCurrencyHandler::Instance()->Balance(),
                game::DefaultSkinResourceHandler::Instance()->UsedSkin().c_str(),
                game::WeaponSkinResourceHandler::Instance()->UsedSkin().c_str(),
                game::SwordSkinResourceHandler::Instance()->UsedSkin().c_str());
    PrintAdTally("interstitial", engine::AdFormat::Interstitial);
    PrintAdTally("rewarded", engine::AdFormat::Rewarded);
    // The scene goes while the game's services still exist: objects that unsubscribe from them as they die (event
    // handlers) must not outlive them into the program's static teardown.
    engine::Reset();
    return errors == 0 ? 0 : 1;
}
