#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar maths: degrees in the angle helpers, clamped Lerp, halves rounded to even.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive (denormal) float; Approximately scales it up.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Clamping and interpolation
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b, so a degenerate range never divides by zero.
    static float InverseLerp(float a, float b, float value);
    static float SmoothStep(float from, float to, float t);
    static bool Approximately(float a, float b);
    static float MoveTowards(float current, float target, float maxDelta);
    // Critically damped spring; a deltaTime <= 0 leaves current and velocity as they are.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = 1.0f / 60.0f);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity, float deltaTime = 1.0f / 60.0f);

    // Wrapping; a length <= 0 gives 0.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);

    // Angles in degrees
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Rounding. Halves go to the even neighbour; the *ToInt forms give 0 for NaN and saturate out of range.
    static float Round(float f);
    static float Floor(float f);
    static float Ceil(float f);
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // Sign(0) is 1 and Sign(NaN) is -1.
    static float Sign(float f);
    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    static float Min(std::initializer_list<float> values);  // 0 when empty
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b);
    static int Max(int a, int b);
    static float Max(std::initializer_list<float> values);  // 0 when empty
    static int Max(std::initializer_list<int> values);

    // Elementary functions (radians for the trigonometry)
    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
};

}  // namespace engine
