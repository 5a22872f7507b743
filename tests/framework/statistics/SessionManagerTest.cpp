/*
 * Plays frames and background time through the engine and checks the total of played seconds, both
 * as the session reports it and as it lands in the save file. Reading the total also records it,
 * so the tests call the getter before they look at the stored value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/statistics/SessionManager.h"
#include "framework/statistics/SaveDirectoryTest.h"

namespace game {
namespace {

using engine::SaveFiles;

class SessionManagerTest : public testing::SaveDirectoryTest {
protected:
    // The fallback of -1 is no possible play time, so a missing key fails a comparison instead of
    // passing as zero.
    static float Saved() { return SaveFiles::Load("IngameTimeSeconds", -1.0f); }
    static constexpr float kTolerance = 1e-3f;
};

TEST_F(SessionManagerTest, FirstRecordCountsFromStartUpThenOnlyTheTimeBetweenReads) {
    Step(60);  // 1 s before the manager exists
    Ref<SessionManager> session = SessionManager::Instance();
    EXPECT_FALSE(SaveFiles::KeyExists("IngameTimeSeconds")) << "creation records nothing";
    Step(30);
    EXPECT_NEAR(session->IngameTimeSeconds(), 1.5f, kTolerance);
    EXPECT_NEAR(Saved(), 1.5f, kTolerance);

    const float minutes = session->IngameTimeMinutes();
    Step(120);
    EXPECT_NEAR(session->IngameTimeMinutes() - minutes, 2.0f / 60.0f, kTolerance);
    EXPECT_NEAR(Saved(), 3.5f, kTolerance);
}

TEST_F(SessionManagerTest, AddsToThePlayTimeOfEarlierRuns) {
    SaveFiles::Save("IngameTimeSeconds", 100.0f);
    Step(60);
    EXPECT_NEAR(SessionManager::Instance()->IngameTimeSeconds(), 101.0f, kTolerance);
}

TEST_F(SessionManagerTest, TimeInTheBackgroundIsNotPlayTime) {
    Ref<SessionManager> session = SessionManager::Instance();
    Step(60);
    Engine().SetPaused(true);
    EXPECT_NEAR(Saved(), 1.0f, kTolerance) << "pausing records";

    Engine().PassBackgroundTime(100);
    EXPECT_NEAR(session->IngameTimeSeconds(), 1.0f, kTolerance) << "a read while paused adds nothing";
    // Two stretches surround a read, so that read must not let the later 50 s in: play time is 1 +
    // 1 = 2 s, the session's 1 + 100 + 50 + 1 = 152 s.
    Engine().PassBackgroundTime(50);
    Engine().SetPaused(false);
    Step(60);
    EXPECT_NEAR(session->IngameTimeSeconds(), 2.0f, kTolerance);
    EXPECT_NEAR(session->SessionTime(), 152.0f, kTolerance) << "the session's real time includes the background";
}

TEST_F(SessionManagerTest, AResumeWithNoPauseBeforeItKeepsTheTimeNotYetRecorded) {
    Ref<SessionManager> session = SessionManager::Instance();
    Step(60);
    // Restarting the count here would lose the first second and leave 1 s instead of 2.
    Engine().SetPaused(false);  // as the engine does at launch
    Step(60);
    EXPECT_NEAR(session->IngameTimeSeconds(), 2.0f, kTolerance);
}

TEST_F(SessionManagerTest, ImpossibleSavedTimeCountsAsZero) {
    for (float stored : {-5.0f, NAN, INFINITY}) {
        ResetEngine();
        SaveFiles::Save("IngameTimeSeconds", stored);
        Step(60);
        EXPECT_NEAR(SessionManager::Instance()->IngameTimeSeconds(), 1.0f, kTolerance) << stored;
        EXPECT_GE(log.Count(engine::LogType::Warning, "IngameTimeSeconds"), 1u);
        // Emptied so that one value's warning cannot satisfy the check for the next.
        log.Clear();
    }
}

TEST_F(SessionManagerTest, QuitSetsIsQuiting) {
    Ref<SessionManager> session = SessionManager::Instance();
    EXPECT_FALSE(session->IsQuiting());
    Engine().Quit();
    EXPECT_TRUE(session->IsQuiting());
}

}  // namespace
}  // namespace game
