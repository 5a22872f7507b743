// The runner as a user starts it: the game_app program, run in a data directory of the test's own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDirectory.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

class RunnerCalendarTest : public ::testing::Test {
protected:
    // 60 frames at 60 per second: one simulated second.
    RunResult Play(const std::string& options) const {
        const std::string command = std::string("'") + GAME_APP + "' --frames 60 --data-dir '" + data.path().string() +
                                    "' " + options + " 2>&1";
        RunResult run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        std::array<char, 4096> buffer{};
        while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), read);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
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
        const RunResult run = Play(std::string("--calendar-start ") + bad);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find("--calendar-start"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran "), std::string::npos) << "no frame runs";
        EXPECT_EQ(Calendar(), "2026-02-01T00:00:00Z\n");
    }
}

TEST_F(RunnerCalendarTest, AnUnreadableCarriedCalendarStopsTheRunAndIsKept) {
    WriteCalendar("half a date\n");
    const RunResult run = Play("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("calendar.txt does not hold a date-time"), std::string::npos) << run.output;
    EXPECT_EQ(Calendar(), "half a date\n");
    // Given a calendar, the run goes on and replaces the file.
    EXPECT_EQ(Play("--calendar-start 2026-02-01T00:00:00Z").exitCode, 0);
    EXPECT_EQ(Calendar(), "2026-02-01T00:00:01.0000000Z\n");
}

}  // namespace
