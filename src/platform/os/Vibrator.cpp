/*
 * Checks vibration calls and stores the accepted ones in one list, which a reset or ClearRecords()
 * empties. The Vibrate overloads bring their arguments to the same shape of timings, amplitudes
 * and repeat index, and Record logs or stores the result. HandheldVibrate has no timings, which
 * Record would refuse, so it adds its entry directly.
 */
#include "platform/os/Vibrator.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/ResetHooks.h"

namespace engine {

namespace {

std::vector<VibratorRecord>& Records() {
    static std::vector<VibratorRecord> made;
    static const bool registered = (ResetHooks::Add([] { made.clear(); }), true);
    (void)registered;
    return made;
}

// Returns the reason for refusing, or null when the vibration is valid. The first test that fails
// decides, and the empty case comes first, so the repeat test below has at least one timing to
// point at.
const char* Refusal(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    if (timings.empty()) return "no timings";
    if (std::ranges::any_of(timings, [](int64_t t) { return t < 0; })) return "a negative timing";
    if (!amplitudes.empty() && amplitudes.size() != timings.size()) return "amplitudes not matching the timings";
    if (std::ranges::any_of(amplitudes, [](int a) { return a < 0 || a > 255; })) return "an amplitude outside 0-255";
    // With three timings the valid values are -1, for no repeat, and 0 to 2.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size())) return "a repeat index outside the pattern";
    return nullptr;
}

void Record(VibratorCall call, std::vector<int64_t> pattern, std::vector<int> amplitudes, int repeat) {
    if (const char* refusal = Refusal(pattern, amplitudes, repeat)) {
        Debug::LogError(std::string("Vibrator: vibration refused: ") + refusal);
        return;
    }
    Records().push_back({call, std::move(pattern), std::move(amplitudes), repeat});
}

}  // namespace

VibrationEffect VibrationEffect::CreateOneShot(int64_t milliseconds, int amplitude) {
    return {{milliseconds}, {amplitude}, -1};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings, int repeat) {
    // Empty amplitudes skip the size comparison in Refusal.
    return {std::move(timings), {}, repeat};
}

VibrationEffect VibrationEffect::CreateWaveform(std::vector<int64_t> timings, std::vector<int> amplitudes,
                                                int repeat) {
    return {std::move(timings), std::move(amplitudes), repeat};
}

void Vibrator::Vibrate(const VibrationEffect& effect) {
    Record(VibratorCall::Effect, effect.timings, effect.amplitudes, effect.repeat);
}

// The duration becomes a pattern of one element, so 0 is recorded while -5 is refused as a
// negative timing.
void Vibrator::Vibrate(int64_t milliseconds) { Record(VibratorCall::Milliseconds, {milliseconds}, {}, -1); }

void Vibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Record(VibratorCall::Pattern, pattern, {}, repeat);
}

void Vibrator::HandheldVibrate() { Records().push_back({VibratorCall::Handheld, {}, {}, -1}); }

// Refers to the live list, so a caller that needs the entries after a clear has to copy them.
const std::vector<VibratorRecord>& Vibrator::records() { return Records(); }

void Vibrator::ClearRecords() { Records().clear(); }

}  // namespace engine
