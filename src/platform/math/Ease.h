#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves for tweens and content. Unset means the tweens' default, OutQuad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease's name as content writes it ("InOutQuad"); exact, case-sensitive.
std::string_view EaseName(Ease ease);
// nullopt for a name that is not an ease.
std::optional<Ease> EaseFromName(std::string_view name);

// The standard easing equations, in terms of elapsed time and duration.
class EaseFunction {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased fraction of the way from start to end: 0 at elapsed 0, 1 at elapsed == duration; Back and Elastic go
    // outside [0, 1] in between. elapsed is clamped to [0, duration] (NaN counts as 0); a duration <= 0 (or NaN)
    // gives 1. Back uses overshootOrAmplitude as its overshoot; Elastic uses it as the amplitude (below 1 means 1)
    // and period as its period, 0 meaning duration * 0.3 (duration * 0.45 for InOutElastic).
    static float Evaluate(Ease ease, float elapsed, float duration, float overshootOrAmplitude = DefaultOvershoot,
                          float period = 0.0f);
};

}  // namespace engine
