#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/haptics/TapticInvokerBase.h"
#include "platform/os/Vibrator.h"

namespace game {

// Android haptics: timed waveforms with amplitudes from API level 26 on, plain vibrations below. The API level is
// read once from the operating-system description.
class AndroidTapticInvoker final : public TapticInvokerBase {
public:
    bool IsSupported() override { return true; }
    void Impact(ImpactFeedback feedback) override;

    // The three characters after the description's first "-", as an integer (blanks around it allowed). A
    // description that has none is logged once and read as 0, so every impact falls back to plain vibrations.
    int SdkVersion();
    static std::optional<int> ParseSdkVersion(const std::string& operatingSystem);

    void Vibrate(int64_t milliseconds, int amplitude);
    void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    void Vibrate(const std::vector<int64_t>& pattern, int repeat);

private:
    // Effects with amplitudes arrived at this level.
    static constexpr int AmplitudesSdkVersion = 26;
    bool HasAmplitudes() { return SdkVersion() >= AmplitudesSdkVersion; }
    void PlayEffect(engine::VibrationEffect effect);

    int _sdkVersion = -1;
    std::optional<engine::VibrationEffect> _vibrationEffect;
};

}  // namespace game
