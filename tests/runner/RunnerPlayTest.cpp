// The runner plays the game's own content through its scripted player, as `scripts/run` starts it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runner/RunGame.h"
#include "support/TempDirectory.h"

namespace {

using test::RunResult;

// The sanitizer build runs several times slower: it plays fewer levels.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SoakLevels = 3;
#else
constexpr int SoakLevels = 20;
#endif

std::string Arguments(const std::filesystem::path& data, const std::string& options) {
    return "--data-dir '" + data.string() + "' " + options;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> LevelLines(const std::string& output) {
    std::vector<std::string> levels;
    for (const std::string& line : Lines(output))
        if (line.rfind("level ", 0) == 0) levels.push_back(line);
    return levels;
}

std::string WithoutSeedLines(const std::string& text) {
    std::string kept;
    for (const std::string& line : Lines(text))
        if (line.find("seed ") == std::string::npos) kept += line + "\n";
    return kept;
}

// Every file of the directory by its name, with what it holds.
std::map<std::string, std::string> Files(const std::filesystem::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::vector<nlohmann::json> Events(const std::filesystem::path& data) {
    std::vector<nlohmann::json> events;
    std::ifstream in(data / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
    return events;
}

// "level 7 | Harbor | Harbor_2 | handgun | win | kills 5 | time 23.4 s | coins +50 | balance 320"
const std::regex LevelLine(R"(level (\d+) \| [^|]+ \| ([^ |]+) \| [a-z_]+ \| (win|lose) \| kills (\d+) \| )"
                           R"(time \d+\.\d s \| coins [+-]\d+ \| balance (\d+))");

TEST(RunnerPlayTest, TenLevelsOfTheGamesContentArePlayedReportedAndSaved) {
    test::TempDirectory data{"runner-play"};
    const RunResult run = test::RunGame(Arguments(data.path(), "--levels 10 --seed 1"), false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> levels = LevelLines(run.output);
    ASSERT_EQ(levels.size(), 10u) << run.output;
    int wins = 0;
    std::vector<std::pair<int, std::string>> played;
    std::string balance;
    for (const std::string& line : levels) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, LevelLine)) << line;
        wins += match[3] == "win" ? 1 : 0;
        played.emplace_back(std::stoi(match[1]), match[2]);
        balance = match[5];
    }
    EXPECT_GE(wins, 1);
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.output, summary, std::regex(R"(levels 10: wins (\d+), .*shop visits (\d+))")))
        << run.output;
    EXPECT_EQ(std::stoi(summary[1]), wins);
    EXPECT_GE(std::stoi(summary[2]), 1) << "about one level in four opens the shop";
    EXPECT_NE(run.output.find(", 0 errors"), std::string::npos) << run.output;

    // Each level played reported its start and its finish once, with the number the line shows.
    std::vector<std::pair<int, std::string>> started;
    std::vector<std::pair<int, std::string>> finished;
    int interstitials = 0;
    for (const nlohmann::json& event : Events(data.path())) {
        const std::string name = event["name"];
        const nlohmann::json& parameters = event["parameters"];
        if (name == "level_start") started.emplace_back(parameters["level_number"], parameters["level_name"]);
        if (name == "level_finish") finished.emplace_back(parameters["level_number"], parameters["level_name"]);
        if (name == "video_ads_started" && parameters["ad_type"] == "interstitial") ++interstitials;
    }
    EXPECT_EQ(started, played);
    EXPECT_EQ(finished, played);
    EXPECT_GE(interstitials, 1) << "the interstitial threshold is passed within ten levels";

    std::ifstream currencies(data.path() / "\xD0\xA1urrenciesData.es3");
    ASSERT_TRUE(currencies) << "the currencies file";
    EXPECT_EQ(nlohmann::json::parse(currencies).value("CURRENCY_MAIN", 0), std::stoi(balance));
}

TEST(RunnerPlayTest, ASeedPlaysTheSameGameAndASecondRunGoesOn) {
    // Per ads mode two runs into fresh directories; then seed 8, and one level more than the first runs played.
    const std::vector<std::string> modes = {"ready", "never", "random"};
    std::vector<std::unique_ptr<test::TempDirectory>> dirs;
    std::vector<std::string> arguments;
    auto add = [&](const std::string& options) {
        dirs.push_back(std::make_unique<test::TempDirectory>("runner-seed-" + std::to_string(dirs.size())));
        arguments.push_back(Arguments(dirs.back()->path(), options));
    };
    const std::string levels = "--levels " + std::to_string(SoakLevels);
    for (const std::string& mode : modes)
        for (int twice = 0; twice < 2; ++twice) add(levels + " --seed 7 --ads " + mode);
    add(levels + " --seed 8");
    add("--levels " + std::to_string(SoakLevels + 1) + " --seed 7");
    const std::vector<RunResult> runs = test::RunGames(arguments);
    for (size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].exitCode, 0) << arguments[i] << "\n" << runs[i].output;

    // The two directories' paths differ, as do the two processes' addresses: a path, an address or a hash order
    // that reached an output would show.
    for (size_t m = 0; m < modes.size(); ++m) {
        SCOPED_TRACE(modes[m]);
        const RunResult& first = runs[2 * m];
        const RunResult& second = runs[2 * m + 1];
        EXPECT_EQ(first.output, second.output);
        const std::map<std::string, std::string> files = Files(dirs[2 * m]->path());
        EXPECT_EQ(files, Files(dirs[2 * m + 1]->path())) << "saves and analytics log";
        EXPECT_TRUE(files.count("analytics.jsonl") && !files.at("analytics.jsonl").empty());
        EXPECT_EQ(LevelLines(first.output).size(), static_cast<size_t>(SoakLevels));
    }
    // The summary names the seed; what the seed decided must differ apart from that.
    EXPECT_NE(WithoutSeedLines(runs[6].output), WithoutSeedLines(runs[0].output)) << "another seed plays another game";

    // A further run on the first directory starts with the level the longer run played next.
    const RunResult further = test::RunGame(Arguments(dirs[0]->path(), "--levels 1 --seed 7"), false);
    ASSERT_EQ(further.exitCode, 0) << further.output;
    const std::vector<std::string> next = LevelLines(further.output);
    const std::vector<std::string> longer = LevelLines(runs[7].output);
    ASSERT_EQ(next.size(), 1u);
    ASSERT_EQ(longer.size(), static_cast<size_t>(SoakLevels + 1));
    // The number, location and level name; how it went may differ, the random sources starting afresh.
    auto head = [](const std::string& line) {
        size_t end = 0;
        for (int bar = 0; bar < 3 && end != std::string::npos; ++bar) end = line.find(" | ", end + 1);
        return line.substr(0, end);
    };
    EXPECT_EQ(head(next.front()), head(longer.back()));
}

TEST(RunnerPlayTest, BadOptionsAreUsageErrorsThatWriteNothing) {
    for (const char* bad : {"--levels 0", "--levels -3", "--levels many", "--frame-rate 0", "--max-level-seconds 0",
                            "--max-level-seconds -1"}) {
        SCOPED_TRACE(bad);
        test::TempDirectory data{"runner-bad"};
        const RunResult run = test::RunGame(Arguments(data.path() / "run", bad));
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.output.find("level "), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(data.path() / "run")) << "nothing written";
    }
}

TEST(RunnerPlayTest, ADataDirectoryThatCannotBeMadeIsNamedAndFailsTheRun) {
    test::TempDirectory data{"runner-blocked"};
    std::filesystem::create_directories(data.path());
    std::ofstream(data.path() / "file") << "a file where a directory should go";
    const std::string blocked = (data.path() / "file" / "saves").string();
    const RunResult run = test::RunGame("--levels 1 --data-dir '" + blocked + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(blocked), std::string::npos) << run.output;
}

}  // namespace
