#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// What the device's vibration effect factory makes: a one-shot (one segment at an amplitude) or a waveform (segment
// lengths in ms, optional amplitudes 0-255, the index to repeat from or -1).
struct VibrationEffect {
    std::vector<int64_t> timings;
    std::vector<int> amplitudes;  // empty: the device's default strength
    int repeat = -1;

    static VibrationEffect CreateOneShot(int64_t milliseconds, int amplitude);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, int repeat);
    static VibrationEffect CreateWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat);
};

// The calls the vibrator service takes, as raw as the device's: no choice by API level is made here.
enum class VibratorCall {
    Effect,        // vibrate(effect), API 26 and above
    Milliseconds,  // vibrate(long)
    Pattern,       // vibrate(long[], int)
    Handheld,      // the engine's plain handheld vibration
};

struct VibratorRecord {
    VibratorCall call = VibratorCall::Effect;
    std::vector<int64_t> pattern;  // a plain vibration's duration as its one element; empty for Handheld
    std::vector<int> amplitudes;
    int repeat = -1;
};

// The device's vibrator. Headless nothing shakes: every call is recorded, in order, for tests to read. An effect the
// device would refuse (a negative timing, an amplitude outside 0-255, amplitudes not matching the timings, a repeat
// index outside the pattern) is logged and not played.
class Vibrator {
public:
    static void Vibrate(const VibrationEffect& effect);
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void HandheldVibrate();

    static const std::vector<VibratorRecord>& records();
    static void ClearRecords();
};

}  // namespace engine
