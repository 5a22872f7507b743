/*
 * Computes clamping, easing, angle wrapping and rounding on plain numbers, with no stored state:
 * the velocity that damping carries from one step to the next belongs to the caller and is passed
 * by reference. The angle functions build on one another. Repeat wraps a difference into one turn,
 * DeltaAngle turns that into the shorter signed arc, and the moving and blending forms add the arc
 * to the start angle, so their results can leave 0..360. The conversions to int share one
 * saturating cast.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

int SaturatingInt(float f) {
    if (std::isnan(f)) return 0;
    // INT_MAX has no exact float, so this literal is really 2147483648. The largest float below
    // it, 2147483520, still fits an int, so the cast at the end stays in range; casting an
    // out-of-range float is undefined behaviour.
    if (f >= 2147483647.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

// NaN fails both comparisons and comes back unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Also works for a falling range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// The tolerance is relative: near 1000 it is about 0.001. Against 0 it shrinks to almost nothing,
// so only values of a few denormal steps count as equal to 0.
bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Returns target itself once it is within reach, so repeated calls end on the exact value. A
// negative maxDelta moves away from target.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps omega finite, and keeps an infinite maxSpeed from being multiplied by 0,
    // which would give NaN.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // Cheap approximation of exp(-step), accurate for the step sizes a frame has.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);
    // target is overwritten below, while the overshoot test needs the one the caller asked for.
    const float originalTarget = target;
    const float maxChange = Max(0.0f, maxSpeed * smoothTime);
    // Limits speed by shortening the gap the spring sees: maxSpeed 10 and smoothTime 0.3 allow 3
    // units, so going from 0 to 100 is computed as if the target were 3.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never step past the target: arriving there stops the spring.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Re-expresses target on the nearest turn: from 350 to 10 the spring aims at 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor makes negative input wrap upwards: t = -1, length = 3 gives 2. The clamp absorbs
    // rounding, so a tiny negative t can return length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // Folds a double-length cycle into a triangle wave: t = 4, length = 3 gives 3 - 1 = 2.
    return length - std::fabs(t - length);
}

// The result lies in (-180, 180], so an exact half turn is positive. From 350 to 10, Repeat(-340,
// 360) gives 20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's target is returned as given, not as current + delta: from 350
    // towards 10 with maxDelta 30 the result is 10, while maxDelta 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    const float rounded = std::round(f);
    // std::round sends halves away from zero; game code expects them at the even neighbour.
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return rounded;
}

float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
int Mathf::RoundToInt(float f) {
    return SaturatingInt(Round(f));
}
int Mathf::FloorToInt(float f) {
    return SaturatingInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturatingInt(std::ceil(f));
}

float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}
float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int value) {
    // Negating INT_MIN would overflow, so it saturates to INT_MAX.
    return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value);
}
float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = Min(result, v);
    return result;
}

int Mathf::Min(std::initializer_list<int> values) {
    // std::min on an empty list is undefined, hence the early return.
    if (values.size() == 0) return 0;
    return std::min(values);
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values) result = Max(result, v);
    return result;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    return std::max(values);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float f) {
    return std::sin(f);
}
float Mathf::Cos(float f) {
    return std::cos(f);
}
float Mathf::Tan(float f) {
    return std::tan(f);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

}  // namespace engine
