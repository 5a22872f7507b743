// The headless game runner: boots the first scene from content and runs the game's frames on a simulated clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/startup/Boot.h"
#include "meta/currencies/KeysCurrencyHandler.h"
#include "meta/currencies/MainMoneyHandler.h"
#include "meta/currencies/PremiumMoneyHandler.h"
#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SwordSkinResourceHandler.h"
#include "meta/skins/WeaponSkinResourceHandler.h"
#include "player/ScriptedPlayer.h"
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

void PrintLevel(const game::player::LevelRecord& record) {
    std::printf("level %d | %s | %s | %s | %s | kills %d | time %.1f s | coins %+d | balance %d\n", record.number,
                record.location.c_str(), record.level.c_str(), record.weapon.c_str(), record.win ? "win" : "lose",
                record.kills, record.seconds, record.coins, record.balance);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the game headless."};
    int levels = 10;
    std::optional<int> frames;
    int seed = 1;
    double maxLevelSeconds = 240;
    double frameRate = 60;
    std::string content = GAME_CONTENT_DIR;
    std::string data = GAME_DATA_DIR;
    bool verbose = false;
    std::string calendarStart;
    std::string ads = "ready";
    const std::map<std::string, engine::AdNetworkMode> adModes{{"ready", engine::AdNetworkMode::AlwaysReady},
                                                               {"never", engine::AdNetworkMode::NeverReady},
                                                               {"random", engine::AdNetworkMode::Random}};
    app.add_option("--levels", levels, "Levels to play to their end (their result screen left)")
        ->check(CLI::PositiveNumber);
    app.add_option("--frames", frames, "At most this many frames (no cap when not given)")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the game's random source and of the scripted player's own");
    app.add_option("--max-level-seconds", maxLevelSeconds, "Simulated seconds a level may last")
        ->check(CLI::PositiveNumber);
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

    std::error_code madeError;
    std::filesystem::create_directories(data, madeError);
    if (madeError || !std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "cannot make the data directory %s: %s\n", data.c_str(),
                     madeError ? madeError.message().c_str() : "not a directory");
        return 1;
    }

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
    // The player plays until the levels have ended (or a check leaves it nothing to play).
    auto player = std::make_unique<game::player::ScriptedPlayer>(seed, maxLevelSeconds);
    int frame = 0;
    int printed = 0;
    while (player->LevelsEnded() < levels && !player->IsStuck() && (!frames || frame < *frames)) {
        engine.Step();
        ++frame;
        player->Update();
        for (; printed < player->LevelsEnded(); ++printed) PrintLevel(player->Records()[static_cast<size_t>(printed)]);
    }
    int wins = 0;
    int kills = 0;
    int coins = 0;
    for (const game::player::LevelRecord& record : player->Records()) {
        wins += record.win ? 1 : 0;
        kills += record.kills;
        coins += record.coins;
    }
    const int ended = player->LevelsEnded();
    const int shopVisits = player->ShopVisits();
    player.reset();

    // Closed as a phone closes an app: sent to the background (the data savers save), then quit.
    engine.SetPaused(true);
    engine.Quit();
    const std::string calendarError = engine::AtomicFile::Write(std::filesystem::path(data) / kCalendarFile,
                                                                engine::Clock::UtcNow().ToIsoString() + "\n");
    if (!calendarError.empty()) {
        std::fprintf(stderr, "%s\n", calendarError.c_str());
        ++errors;
    }

    std::printf("levels %d: wins %d, losses %d, kills %d, coins %+d, shop visits %d\n", ended, wins, ended - wins,
                kills, coins, shopVisits);
    std::printf("balances: main %d, premium %d, keys %d; used skins: default \"%s\", weapons \"%s\", swords \"%s\"\n",
                game::MainMoneyHandler::Instance()->Balance(), game::PremiumMoneyHandler::Instance()->Balance(),
                game::KeysCurrencyHandler::Instance()->Balance(),
                game::DefaultSkinResourceHandler::Instance()->UsedSkin().c_str(),
                game::WeaponSkinResourceHandler::Instance()->UsedSkin().c_str(),
                game::SwordSkinResourceHandler::Instance()->UsedSkin().c_str());
    PrintAdTally("interstitial", engine::AdFormat::Interstitial);
    PrintAdTally("rewarded", engine::AdFormat::Rewarded);
    std::printf("ran %d frames, %.2f simulated seconds, seed %d, %zu errors\n", frame,
                engine::Time::realtimeSinceStartupAsDouble(), seed, errors);
    // The scene goes while the game's services still exist: objects that unsubscribe from them as they die (event
    // handlers) must not outlive them into the program's static teardown.
    engine::Reset();
    return errors == 0 ? 0 : 1;
}
