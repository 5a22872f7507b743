/*
 * Maps eases to and from their names and computes their curves. Evaluate clamps its input once,
 * then branches on the ease; the formulas rely on that clamp for exact end points and valid square
 * roots. The bounce and elastic cases share helpers that work in the same time units as the
 * duration.
 */
#include "platform/math/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Both name lookups scan this table. The size is written out, so a new ease needs an entry and a
// larger count; without an entry, EaseName reports it as Unset.
constexpr std::array<std::pair<Ease, std::string_view>, 32> kNames{{
    {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

// Four arcs of one parabola, each shifted to its own low point in time and raised to that point's
// height. Halfway through, the second arc gives 7.5625 * 0.04545^2 + 0.75, about 0.7656; the last
// arc ends at 1.
float BounceOut(float time, float duration) {
    time /= duration;
    if (time < 1.0f / 2.75f) return 7.5625f * time * time;
    if (time < 2.0f / 2.75f) {
        time -= 1.5f / 2.75f;
        return 7.5625f * time * time + 0.75f;
    }
    if (time < 2.5f / 2.75f) {
        time -= 2.25f / 2.75f;
        return 7.5625f * time * time + 0.9375f;
    }
    time -= 2.625f / 2.75f;
    return 7.5625f * time * time + 0.984375f;
}

// BounceOut reversed in both time and value.
float BounceIn(float time, float duration) {
    return 1.0f - BounceOut(duration - time, duration);
}

// Each half runs a whole bounce at double speed and half height. At three quarters of the
// duration, BounceOut is sampled at its middle: 0.7656 * 0.5 + 0.5, about 0.883.
float BounceInOut(float time, float duration) {
    if (time < duration * 0.5f) return BounceIn(time * 2.0f, duration) * 0.5f;
    return BounceOut(time * 2.0f - duration, duration) * 0.5f + 0.5f;
}

// Phase shift that makes the elastic wave pass through the end point; an amplitude below 1 cannot, so it becomes 1.
float ElasticShift(float& amplitude, float period) {
    // asin accepts nothing above 1, so the amplitude must be at least 1. It is raised through the
    // reference because the caller also scales the wave by it.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Amplitude 2 gives asin(0.5), a twelfth of the period; amplitude 1 gives the same quarter
    // period as above.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    return "Unset";
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

float EaseFunction::Evaluate(Ease ease, float elapsed, float duration, float overshootOrAmplitude, float period) {
    // Written as a negation so that a NaN duration is caught too.
    if (!(duration > 0.0f)) return 1.0f;
    // A NaN elapsed fails the first comparison and becomes 0. Past the end t is exactly duration,
    // which the equality tests below rely on.
    float t = elapsed > 0.0f ? (elapsed < duration ? elapsed : duration) : 0.0f;
    const float d = duration;
    float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t / d;
        case Ease::InSine:
            return -std::cos(t / d * kHalfPi) + 1.0f;
        case Ease::OutSine:
            return std::sin(t / d * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t / d) - 1.0f);
        case Ease::InQuad:
            t /= d;
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            t /= d;
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // The InOut cases rescale t to 0..2, with the halves meeting at 1. Three quarters of
            // the way, t is 1.5, then 0.5 after the shift, and the result is 0.875.
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            t /= d;
            return t * t * t;
        case Ease::OutCubic:
            // Shifted to -1..0, the cube rises from -1 to 0 and slows towards the end; adding 1
            // gives 0..1.
            t = t / d - 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t;
            // Subtracting 2 moves the second half to -1..0, so it can use the same form as the Out
            // curve.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            t /= d;
            return t * t * t * t;
        case Ease::OutQuart:
            t = t / d - 1.0f;
            // An even power loses the sign of t, so the curve is flipped here, unlike in the cubic
            // and quintic cases.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            t /= d;
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = t / d - 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        case Ease::InExpo:
            // The power is still 2^-10, about 0.001, at the start, so 0 is returned explicitly.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t / d - 1.0f));
        case Ease::OutExpo:
            // Likewise, the formula only reaches about 0.999 at the end.
            return t == d ? 1.0f : -std::pow(2.0f, -10.0f * t / d) + 1.0f;
        case Ease::InOutExpo:
            if (t == 0.0f) return 0.0f;
            if (t == d) return 1.0f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            return 0.5f * (-std::pow(2.0f, -10.0f * (t - 1.0f)) + 2.0f);
        case Ease::InCirc:
            t /= d;
            // A quarter circle. The clamped t never exceeds 1, which keeps the root's argument
            // from going negative.
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t = t / d - 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t /= d * 0.5f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            if (period == 0.0f) period = d * 0.3f;
            const float shift = ElasticShift(s, period);
            // With t now in -1..0, the wave grows to full amplitude at the end. The shift is in
            // time units, hence t * d in the sine.
            t -= 1.0f;
            return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t * d - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d;
            if (t == 1.0f) return 1.0f;
            if (period == 0.0f) period = d * 0.3f;
            const float shift = ElasticShift(s, period);
            // The wave fades as t grows. The shift makes the sine -1/s at the start, so the
            // formula begins close to 0.
            return s * std::pow(2.0f, -10.0f * t) * std::sin((t * d - shift) * kTwoPi / period) + 1.0f;
        }
        case Ease::InOutElastic: {
            if (t == 0.0f) return 0.0f;
            t /= d * 0.5f;
            // Here t covers 0..2, so 2 is the end.
            if (t == 2.0f) return 1.0f;
            if (period == 0.0f) period = d * (0.3f * 1.5f);
            const float shift = ElasticShift(s, period);
            t -= 1.0f;
            const float wave = std::sin((t * d - shift) * kTwoPi / period);
            // The wave grows up to the middle and then fades around 1. At t = 0 the sine is -1/s,
            // so both formulas meet at 0.5.
            if (t < 0.0f) return -0.5f * (s * std::pow(2.0f, 10.0f * t) * wave);
            return s * std::pow(2.0f, -10.0f * t) * wave * 0.5f + 1.0f;
        }
        case Ease::InBack:
            t /= d;
            // Negative until t reaches s / (s + 1), about 0.63 with the default overshoot; that is
            // the pull backwards before the start.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack:
            t = t / d - 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        case Ease::InOutBack:
            // Scaled before the split so that both halves use the same overshoot; they meet at 0.5
            // whatever its value.
            s *= 1.525f;
            t /= d * 0.5f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        case Ease::InBounce:
            return BounceIn(t, d);
        case Ease::OutBounce:
            return BounceOut(t, d);
        case Ease::InOutBounce:
            return BounceInOut(t, d);
    }
    // Reached only by a value that is not one of the enumerators, which is treated as linear.
    return t / d;
}

}  // namespace engine
