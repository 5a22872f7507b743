/*
 * Checks the path from the analytics manager to the runner's log file: an event sent by the game
 * must end up as one JSON line holding its name, parameters, frame and time. The log is opened on
 * the data directory before the game boots on it, and the file is read back after the send.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/startup/Boot.h"
#include "platform/sdk/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace game {
namespace {

// The runner's set-up: the analytics log in the data directory, then the game's content.
class AnalyticsLogTest : public test::EngineTest {
protected:
    std::vector<std::string> Lines() const {
        // Read afresh at each call. A file that does not exist gives an empty list, so a log that
        // was never written fails the line count and not the parsing.
        std::ifstream file(data.path() / engine::AnalyticsEventLog::FileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    test::TempDirectory data{"runner-data"};
};

TEST_F(AnalyticsLogTest, AnEventSentThroughTheManagerIsOneLineOfTheRunnersLog) {
    engine::AnalyticsEventLog analyticsLog(data.path());
    ASSERT_TRUE(Boot(GAME_CONTENT_DIR, data.path()));
    Step(5);

    using Parameters = AnalyticsKeys::Levels::Parameters;
    AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::Levels::LevelStart,
                                            AnalyticsParameters{{Parameters::Number, 4},
                                                                {Parameters::Level, "Level 4"},
                                                                {Parameters::Random, false},
                                                                {Parameters::Progress, 0.25},
                                                                {Parameters::Diff, std::nullopt}},
                                            AnalyticsType::CustomEvents);

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The ordered parser keeps the parameters in file order; plain nlohmann::json would sort the
    // keys, and the text compared below would no longer show the order they were sent in.
    const auto line = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(line["name"], "level_start");
    EXPECT_EQ(line["parameters"].dump(),
              R"({"level_number":4,"level_name":"Level 4","level_random":false,"progress":0.25,"level_diff":null})");
    EXPECT_EQ(line["frame"], 5);
    EXPECT_DOUBLE_EQ(line["time"].get<double>(), engine::Time::realtimeSinceStartupAsDouble());
    EXPECT_FALSE(log.Contains("PLACEHOLDER")) << "the content's keys are never logged";
}

}  // namespace
}  // namespace game
