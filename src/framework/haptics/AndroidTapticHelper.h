#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The device patterns of the Android back end: segment lengths in ms and the amplitude of each segment (0 = off),
// as the waveform vibration takes them. Every length is one of the three durations and every non-zero amplitude one
// of the three amplitudes.
struct AndroidTapticHelper {
    static constexpr int64_t LightDuration = 20;
    static constexpr int64_t MediumDuration = 40;
    static constexpr int64_t HeavyDuration = 80;
    static constexpr int LightAmplitude = 40;
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;

    static inline const std::vector<int64_t> LightImpactPattern{0, LightDuration};
    static inline const std::vector<int> LightImpactPatternAmplitude{0, LightAmplitude};
    static inline const std::vector<int64_t> MediumImpactPattern{0, MediumDuration};
    static inline const std::vector<int> MediumImpactPatternAmplitude{0, MediumAmplitude};
    static inline const std::vector<int64_t> HeavyImpactPattern{0, HeavyDuration};
    static inline const std::vector<int> HeavyImpactPatternAmplitude{0, HeavyAmplitude};
    static inline const std::vector<int64_t> SuccessPattern{0, LightDuration, LightDuration, HeavyDuration};
    static inline const std::vector<int> SuccessPatternAmplitude{0, LightAmplitude, 0, HeavyAmplitude};
    static inline const std::vector<int64_t> WarningPattern{0, HeavyDuration, LightDuration, MediumDuration};
    static inline const std::vector<int> WarningPatternAmplitude{0, HeavyAmplitude, 0, MediumAmplitude};
    static inline const std::vector<int64_t> FailurePattern{0,             MediumDuration, LightDuration,
                                                            MediumDuration, LightDuration, HeavyDuration,
                                                            LightDuration, LightDuration};
    static inline const std::vector<int> FailurePatternAmplitude{0, MediumAmplitude, 0, MediumAmplitude,
                                                                 0, HeavyAmplitude,  0, LightAmplitude};
};

}  // namespace game
