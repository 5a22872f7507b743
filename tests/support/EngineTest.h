#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace test {

// Collects every log entry while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    size_t Count(engine::LogType type) const;
    // Entries of that type whose message contains the text.
    size_t Count(engine::LogType type, std::string_view text) const;
    bool Contains(std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<engine::LogEntry> entries_;
    uint64_t token_;
};

// A fresh engine with a simulated clock (1/60 s frames) and a captured log; reset again after the test. A test that
// logs an error or an exception fails unless it declared it expected with ExpectErrors().
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& Engine() { return engine::Engine::Instance(); }
    engine::SimulatedClock& clock();
    void Step(int frames = 1) { Engine().Step(frames); }
    // Resets the engine again under a new simulated clock (1/60 s frames), for one row of a table; the log is kept.
    engine::SimulatedClock& FreshEngine();
    void ExpectErrors() { errorsExpected_ = true; }
    // The phone sent away for that many seconds, between two frames: focus lost, paused, the time passes with no
    // frame, resumed, focus back.
    void SendAway(double seconds);

    LogCapture log;

private:
    engine::SimulatedClock* clock_ = nullptr;
    bool errorsExpected_ = false;
};

}  // namespace test
