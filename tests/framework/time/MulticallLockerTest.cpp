/*
 * Checks a limiter that lets a call through and then turns away calls with the same key until the
 * lock time is over. The tests step frames of 1/60 s between tries, so each expected answer
 * follows from counting frames.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/delays/DelayManager.h"
#include "framework/core/time/MulticallInfo.h"
#include "framework/core/time/MulticallLockerUtils.h"
#include "framework/core/time/TimeManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using MulticallLockerTest = test::EngineTest;

TEST_F(MulticallLockerTest, PresetsHoldTheirValues) {
    EXPECT_EQ(MulticallInfo::Default.Key, "");
    EXPECT_EQ(MulticallInfo::Default.LockTime, 0.05f);
    EXPECT_EQ(MulticallInfo::CoinsFinishFlyIteraction.Key, "coins_finish_fly_iteraction");
    EXPECT_EQ(MulticallInfo::CoinsFinishFlyIteraction.LockTime, 0.05f);
}

TEST_F(MulticallLockerTest, KeyIsLockedForItsRealTime) {
    // 0.05 s is three frames of 1/60 s, whatever the time scale.
    for (float scale : {1.0f, 0.05f, 0.0f}) {
        // Scale 0 is the hard case: game time stands still, so a lock counted in scaled time would
        // not end.
        TimeManager::Instance().SetTimeScale(scale);
        const MulticallInfo& coins = MulticallInfo::CoinsFinishFlyIteraction;
        EXPECT_TRUE(MulticallLockerUtils::TryPlay(coins)) << scale;
        EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins)) << scale;
        Step(2);
        EXPECT_FALSE(MulticallLockerUtils::TryPlay(coins)) << scale;
        Step();
        EXPECT_TRUE(MulticallLockerUtils::TryPlay(coins)) << scale;
        // Lets the lock just taken run out, so that the next scale starts with a free key.
        Step(3);
    }
}

TEST_F(MulticallLockerTest, KeysLockIndependently) {
    MulticallInfo hit{"hit", 0.05f};
    MulticallInfo slice{"slice", 0.1f};
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(hit));
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(slice));
    Step(3);
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(hit));
    // This refused try must not renew the lock. The 0.1 s run from the first call and end after
    // six frames; counted from here they would last until the ninth.
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(slice));
    Step(3);
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(slice));
}

TEST_F(MulticallLockerTest, EmptyKeyOrNoLockTimeAlwaysGoesAhead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const MulticallInfo& info : {MulticallInfo::Default, MulticallInfo{"", 1}, MulticallInfo{"tap", 0},
                                      MulticallInfo{"tap", -1}, MulticallInfo{"tap", nan}}) {
        EXPECT_TRUE(MulticallLockerUtils::TryPlay(info)) << info.Key << " " << info.LockTime;
        EXPECT_TRUE(MulticallLockerUtils::TryPlay(info)) << info.Key << " " << info.LockTime;
    }
    // A key tried without a lock time is not locked for a later call that has one.
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(MulticallInfo{"tap", 0.05f}));
    // A call without a lock time takes no lock, yet it is still stopped by one that is already
    // held.
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(MulticallInfo{"tap", 0}));
}

TEST_F(MulticallLockerTest, LockWhoseReleaseWasStoppedDoesNotHoldForEver) {
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(MulticallInfo{"boom", 0.05f}));
    DelayManager::Instance()->StopAllRoutines();
    // The stopped release can no longer free the key, so an overdue or orphaned lock must give way
    // here. The next line shows that a new lock is then in force.
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(MulticallInfo{"boom", 0.05f}));
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(MulticallInfo{"boom", 0.05f}));
}

}  // namespace
}  // namespace game
