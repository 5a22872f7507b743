#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
TimeState& State() { return Engine::Instance().timeState(); }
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
    TimeState& s = State();
    s.timeScale = scale < 0 ? 0 : scale;
    if (s.timeScale > 0) s.fixedUnscaledDeltaTime = s.fixedDeltaTime / s.timeScale;
}

float Time::fixedDeltaTime() { return State().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float step) {
    TimeState& s = State();
    s.fixedDeltaTime = step < 0 ? 0 : step;
    if (s.timeScale > 0) s.fixedUnscaledDeltaTime = s.fixedDeltaTime / s.timeScale;
}

float Time::fixedUnscaledDeltaTime() { return State().fixedUnscaledDeltaTime; }
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float maximum) {
    if (maximum > 0) State().maximumDeltaTime = maximum;
}

}  // namespace engine
