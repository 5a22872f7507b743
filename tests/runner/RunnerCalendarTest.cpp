// The runner as a user starts it: the game_app program, run in a data directory of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "runner/RunGame.h"
#include "support/TempDirectory.h"

namespace {

class RunnerCalendarTest : public ::testing::Test {
protected:
    // 60 frames at 60 per second: one simulated second.
    test::RunResult Play(const std::string& options) const {
        return test::RunGame("--frames 60 --data-dir '" + data.path().string() + "' " + options);
    }

    std::string Calendar() const {
        std::ifstream in(data.path() / "calendar.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteCalendar(const std::string& text) const {
        std::filesystem::create_directories(data.path());
        std::ofstream(data.path() / "calendar.txt") << text;
    }

    test::TempDirectory data{"runner-calendar"};
};

TEST_F(RunnerCalendarTest, EachRunStartsWhereTheLastStoppedUnlessTheCalendarIsGiven) {
    EXPECT_EQ(Play("").exitCode, 0);
    EXPECT_EQ(Calendar(), "2026-01-01T00:00:01.0000000Z\n");
    EXPECT_EQ(Play("").exitCode, 0);
    EXPECT_EQ(Calendar(), "2026-01-01T00:00:02.0000000Z\n");
    // A clock set back before the saved dates, as a player can.
    EXPECT_EQ(Play("--calendar-start 2025-12-31T00:00:00Z").exitCode, 0);
    EXPECT_EQ(Calendar(), "2025-12-31T00:00:01.0000000Z\n");
    // A local time counts at its offset.
    EXPECT_EQ(Play("--calendar-start 2026-03-05T08:00:00+02:00").exitCode, 0);
    EXPECT_EQ(Calendar(), "2026-03-05T06:00:01.0000000Z\n");
}

TEST_F(RunnerCalendarTest, ACalendarStartThatIsNoDateTimeIsAUsageError) {
    WriteCalendar("2026-02-01T00:00:00Z\n");
    for (const char* bad : {"2026-13-01T00:00:00Z", "tomorrow", "2026-03-05", "''"}) {
        SCOPED_TRACE(bad);
        const test::RunResult run = Play(std::string("--calendar-start ") + bad);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find("--calendar-start"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran "), std::string::npos) << "no frame runs";
        EXPECT_EQ(Calendar(), "2026-02-01T00:00:00Z\n");
    }
}

TEST_F(RunnerCalendarTest, AnUnreadableCarriedCalendarStopsTheRunAndIsKept) {
    WriteCalendar("half a date\n");
    const test::RunResult run = Play("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("calendar.txt does not hold a date-time"), std::string::npos) << run.output;
    EXPECT_EQ(Calendar(), "half a date\n");
    // Given a calendar, the run goes on and replaces the file.
    EXPECT_EQ(Play("--calendar-start 2026-02-01T00:00:00Z").exitCode, 0);
    EXPECT_EQ(Calendar(), "2026-02-01T00:00:01.0000000Z\n");
}

}  // namespace
