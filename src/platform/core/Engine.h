#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/os/Device.h"

namespace engine {

class Scene;
class RoutineScheduler;
class TweenManager;
class IResources;
class Physics;
class InputState;
class ParticleSystems;

// The one engine of the process: scene, clocks, routines, tweens and the platform services, and the frame that
// drives them. Engine::Step() runs one frame (see ARCHITECTURE.md, "The frame").
class Engine {
public:
    static Engine& Instance();

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Step();
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    // Between frames: the application callbacks, and time spent in the background (real time and calendar move,
    // no frame runs, and the next frame's delta is the clock's ordinary one; a time that is not a positive finite
    // number of seconds is ignored). A phone sent away: SetFocused(false), SetPaused(true), PassBackgroundTime(s),
    // SetPaused(false), SetFocused(true).
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    void PassBackgroundTime(double seconds);
    bool isPaused() const { return paused_; }
    bool isQuitting() const { return quitting_; }

    Scene& scene() { return *scene_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Random& random() { return random_; }
    TimeState& timeState() { return time_; }
    const TimeState& timeState() const { return time_; }
    DeviceInfo& device() { return device_; }
    EngineSettings& settings() { return settings_; }
    IResources& resources() { return *resources_; }
    // The frame's touches and the queue of injected finger events (platform/input).
    InputState& input() { return *input_; }
    // Every particle system active in the scene (platform/particles).
    ParticleSystems& particles() { return *particles_; }
    void SetResources(std::unique_ptr<IResources> resources);

    IClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<IClock> clock);
    // The calendar instant of start-up (UTC); Clock::UtcNow() counts from it. Kept as UTC: a local (or unspecified)
    // instant is converted by the local offset of the moment it is set.
    const DateTime& calendarStart() const { return calendarStart_; }
    void SetCalendarStart(const DateTime& start) { calendarStart_ = start.ToUniversalTime(); }

    // Runs the task on the main thread at the start of the next frame (before input): how asynchronous work
    // completes "in a later frame". Tasks posted by a task run a frame later still.
    void Post(std::function<void()> task) { posted_.push_back(std::move(task)); }

    // Hooks the platform services fill: one physics simulation step (after FixedUpdate callbacks; it also delivers
    // the step's trigger and collision callbacks), the input pass, the UI event dispatch, animators, particles, the
    // UI layout pass and render.
    struct Hooks {
        std::function<void()> input;
        std::function<void(float fixedDelta)> physicsStep;
        std::function<void()> uiEvents;
        std::function<void()> animation;
        std::function<void()> particles;
        std::function<void()> uiLayout;
        std::function<void()> render;
    };
    Hooks& hooks() { return hooks_; }

    // Returns the engine to a fresh state: every object freed without callbacks, every reset hook run, clocks,
    // settings and device facts at their defaults, a simulated clock.
    void Reset();

private:
    Engine();
    ~Engine();
    void RunPhysicsPhase();
    void RunPosted();
    void InstallServiceHooks();

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<IResources> resources_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<ParticleSystems> particles_;
    std::unique_ptr<IClock> clock_;
    Random random_;
    TimeState time_;
    DeviceInfo device_;
    EngineSettings settings_;
    DateTime calendarStart_;
    Hooks hooks_;
    std::vector<std::function<void()>> posted_;
    bool paused_ = false;
    bool quitting_ = false;
};

// Engine::Instance().Reset(); every test fixture calls it.
void Reset();

}  // namespace engine
