#include "framework/haptics/AndroidTapticInvoker.h"

#include <cctype>

#include "framework/Prelude.h"
#include "framework/haptics/AndroidTapticHelper.h"

namespace game {

namespace {

constexpr int NoRepeat = -1;

}  // namespace

void AndroidTapticInvoker::Impact(ImpactFeedback feedback) {
    using H = AndroidTapticHelper;
    switch (feedback) {
        case ImpactFeedback::Light: Vibrate(H::LightImpactPattern, H::LightImpactPatternAmplitude, NoRepeat); break;
        case ImpactFeedback::Medium:
            Vibrate(H::MediumImpactPattern, H::MediumImpactPatternAmplitude, NoRepeat);
            break;
        case ImpactFeedback::Heavy: Vibrate(H::HeavyImpactPattern, H::HeavyImpactPatternAmplitude, NoRepeat); break;
        case ImpactFeedback::Selection: Vibrate(H::LightDuration, H::LightAmplitude); break;
        case ImpactFeedback::Success: Vibrate(H::SuccessPattern, H::SuccessPatternAmplitude, NoRepeat); break;
        case ImpactFeedback::Warning: Vibrate(H::WarningPattern, H::WarningPatternAmplitude, NoRepeat); break;
        case ImpactFeedback::Failure: Vibrate(H::FailurePattern, H::FailurePatternAmplitude, NoRepeat); break;
        case ImpactFeedback::None: break;
    }
}

std::optional<int> AndroidTapticInvoker::ParseSdkVersion(const std::string& operatingSystem) {
    const size_t hyphen = operatingSystem.find('-');
    if (hyphen == std::string::npos) return std::nullopt;
    const std::string digits = operatingSystem.substr(hyphen + 1, 3);
    const size_t first = digits.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = digits.find_last_not_of(' ');
    int value = 0;
    for (size_t i = first; i <= last; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return std::nullopt;
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

int AndroidTapticInvoker::SdkVersion() {
    if (_sdkVersion >= 0) return _sdkVersion;
    const std::string& description = engine::Engine::Instance().device().operatingSystem;
    if (std::optional<int> parsed = ParseSdkVersion(description)) {
        _sdkVersion = *parsed;
    } else {
        Debug::LogWarning("AndroidTapticInvoker: can't read the API level from \"" + description +
                          "\"; plain vibrations are used");
        _sdkVersion = 0;
    }
    return _sdkVersion;
}

void AndroidTapticInvoker::PlayEffect(engine::VibrationEffect effect) {
    _vibrationEffect = std::move(effect);
    engine::Vibrator::Vibrate(*_vibrationEffect);
}

void AndroidTapticInvoker::Vibrate(int64_t milliseconds, int amplitude) {
    if (HasAmplitudes())
        PlayEffect(engine::VibrationEffect::CreateOneShot(milliseconds, amplitude));
    else
        engine::Vibrator::Vibrate(milliseconds);
}

void AndroidTapticInvoker::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                                   int repeat) {
    if (HasAmplitudes())
        PlayEffect(engine::VibrationEffect::CreateWaveform(pattern, amplitudes, repeat));
    else
        engine::Vibrator::Vibrate(pattern, repeat);
}

void AndroidTapticInvoker::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    if (HasAmplitudes())
        PlayEffect(engine::VibrationEffect::CreateWaveform(pattern, repeat));
    else
        engine::Vibrator::Vibrate(pattern, repeat);
}

}  // namespace game
