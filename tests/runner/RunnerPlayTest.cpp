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
