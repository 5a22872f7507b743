#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Instance().timeState(); }
constexpr float kMaxTimeScale = 100.0f;
// Low enough that the default step scaled by the slowest slow motion the game uses (0.001) is kept as it is.
constexpr float kMinFixedDeltaTime = 0.00001f;
}  // namespace

float Time::deltaTime() { return State().inFixedTimeStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() {
    return State().inFixedTimeStep ? State().fixedUnscaledDeltaTime : State().unscaledDeltaTime;
}
float Time::time() { return static_cast<float>(State().inFixedTimeStep ? State().fixedTime : State().time); }
double Time::timeAsDouble() { return State().inFixedTimeStep ? State().fixedTime : State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return State().realtimeSinceStartup; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
int64_t Time::frameCount() { return State().frameCount; }
bool Time::inFixedTimeStep() { return State().inFixedTimeStep; }

float Time::timeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    // A NaN scale would poison every clock from here on.
    if (std::isnan(scale)) return;
    TimeState& s = State();
    s.timeScale = std::clamp(scale, 0.0f, kMaxTimeScale);
    if (s.timeScale > 0) s.fixedUnscaledDeltaTime = s.fixedDeltaTime / s.timeScale;
}

float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float step) {
    if (std::isnan(step)) return;
    TimeState& s = State();
    // A vanishing step would make one frame run millions of physics steps.
    s.fixedDeltaTime = step <= 0 ? 0 : std::max(step, kMinFixedDeltaTime);
    if (s.timeScale > 0) s.fixedUnscaledDeltaTime = s.fixedDeltaTime / s.timeScale;
}

float Time::fixedUnscaledDeltaTime() { return State().fixedUnscaledDeltaTime; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float maximum) {
    if (maximum > 0) State().maximumDeltaTime = maximum;
}

}  // namespace engine
