#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks, as the game reads them. Scaled delta = min(real delta × time scale, maximum delta); during
// the physics phase deltaTime() reads the fixed step. Times are kept in doubles so long runs do not drift.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();               // scaled seconds since start-up
    static double timeAsDouble();
    static float unscaledTime();       // real seconds since start-up, frames only
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();  // real seconds, background time included
    static double realtimeSinceStartupAsDouble();
    static float fixedTime();          // scaled time of the current or last physics step
    static int64_t frameCount();
    static bool inFixedTimeStep();

    static float timeScale();
    // Clamped to [0, 100]; NaN is ignored.
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // 0 (or less) turns physics off; a positive step is at least 0.00001 s, so one frame's catch-up stays bounded.
    // NaN is ignored.
    static void SetFixedDeltaTime(float step);
    // The real time one physics step stands for: fixed step / time scale, kept at its last value while the scale is 0.
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float maximum);
};

// The state behind Time, owned by the engine.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    int64_t frameCount = 0;
    bool inFixedTimeStep = false;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float fixedUnscaledDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Physics steps run so far; routines waiting for the fixed update resume after the next one.
    int64_t fixedStepCount = 0;
};

}  // namespace engine
