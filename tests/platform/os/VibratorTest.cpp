/*
 * Plays vibrations through each form of the Vibrator call and reads back the list of records it
 * keeps, in call order. Effects with invalid values must leave an error in the log and no record,
 * and a reset of the engine empties the list.
 */
#include <gtest/gtest.h>

#include "platform/os/Vibrator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class VibratorTest : public test::EngineTest {};

TEST_F(VibratorTest, EachRawCallIsRecordedWithItsPatternAndAmplitudes) {
    Vibrator::Vibrate(VibrationEffect::CreateOneShot(20, 40));
    Vibrator::Vibrate(VibrationEffect::CreateWaveform({0, 40}, {0, 120}, -1));
    // A waveform without amplitudes, repeating from index 1: the 80 and the 20 recur, the leading
    // 0 does not.
    Vibrator::Vibrate(VibrationEffect::CreateWaveform({0, 80, 20}, 1));
    Vibrator::Vibrate(int64_t{20});
    Vibrator::Vibrate({0, 40}, -1);
    Vibrator::HandheldVibrate();

    const std::vector<VibratorRecord>& calls = Vibrator::records();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].call, VibratorCall::Effect);
    EXPECT_EQ(calls[0].pattern, (std::vector<int64_t>{20}));
    EXPECT_EQ(calls[0].amplitudes, (std::vector<int>{40}));
    EXPECT_EQ(calls[1].amplitudes, (std::vector<int>{0, 120}));
    EXPECT_EQ(calls[2].pattern, (std::vector<int64_t>{0, 80, 20}));
    EXPECT_TRUE(calls[2].amplitudes.empty());
    EXPECT_EQ(calls[2].repeat, 1);
    EXPECT_EQ(calls[3].call, VibratorCall::Milliseconds);
    EXPECT_EQ(calls[3].pattern, (std::vector<int64_t>{20}));
    EXPECT_EQ(calls[4].call, VibratorCall::Pattern);
    EXPECT_EQ(calls[5].call, VibratorCall::Handheld);

    engine::Reset();
    EXPECT_TRUE(Vibrator::records().empty());
}

TEST_F(VibratorTest, EffectsTheDeviceWouldRefuseAreLoggedAndNotPlayed) {
    ExpectErrors();
    // One broken rule each: an amplitude above 255, one amplitude for two timings, a negative
    // timing, a repeat index of 2 where two entries allow 0 and 1, and an empty pattern.
    const VibrationEffect refused[] = {
        VibrationEffect::CreateOneShot(20, 300),
        VibrationEffect::CreateWaveform({0, 40}, {0}, -1),
        VibrationEffect::CreateWaveform({0, -40}, -1),
        VibrationEffect::CreateWaveform({0, 40}, 2),
        VibrationEffect::CreateWaveform({}, -1),
    };
    for (const VibrationEffect& effect : refused) Vibrator::Vibrate(effect);
    EXPECT_TRUE(Vibrator::records().empty());
    EXPECT_EQ(log.Count(LogType::Error, "Vibrator: vibration refused"), std::size(refused));
}

}  // namespace
}  // namespace engine
