/*
 * Gives each test a newly reset engine on a simulated clock and records what is logged while it
 * runs. SetUp builds that state through FreshEngine, which a test may call again midway without
 * losing the log. TearDown then reads the captured entries and turns unexpected errors into test
 * failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <memory>

namespace test {

LogCapture::LogCapture() {
    // The listener holds this object's address, so it must be removed by its token before the
    // entries go away.
    token_ = engine::Debug::AddLogListener([this](const engine::LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() { engine::Debug::RemoveLogListener(token_); }

size_t LogCapture::Count(engine::LogType type) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.type == type; });
}

size_t LogCapture::Count(engine::LogType type, std::string_view text) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e.type == type && e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e.message.find(text) != std::string::npos; });
}

void EngineTest::SetUp() {
    engine::Debug::SetPrintEnabled(false);
    FreshEngine();
    // Cleared last, so entries logged during the reset don't count against the test.
    log.Clear();
}

engine::SimulatedClock& EngineTest::FreshEngine() {
    engine::Reset();
    auto clock = std::make_unique<engine::SimulatedClock>();
    // The engine takes ownership of the clock below; this raw pointer only lets tests reach it.
    clock_ = clock.get();
    Engine().SetClock(std::move(clock));
    return *clock_;
}

void EngineTest::TearDown() {
    // Reset before the log is read, so errors logged while resetting count too.
    engine::Reset();
    if (!errorsExpected_) {
        for (const auto& e : log.entries()) {
            if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception)
                ADD_FAILURE() << "unexpected " << (e.exceptionKind.empty() ? "error" : e.exceptionKind) << ": "
                              << e.message << (e.context.empty() ? "" : " (in " + e.context + ")");
        }
    }
}

engine::SimulatedClock& EngineTest::clock() { return *clock_; }

void EngineTest::SendAway(double seconds) {
    Engine().SetFocused(false);
    Engine().SetPaused(true);
    Engine().PassBackgroundTime(seconds);
    Engine().SetPaused(false);
    Engine().SetFocused(true);
}

}  // namespace test
