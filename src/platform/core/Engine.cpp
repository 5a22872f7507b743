#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/ObjectRegistry.h"
#include "platform/core/ResetHooks.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/input/InputState.h"
#include "platform/particles/ParticleSystems.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

namespace {
// 2026-01-01 00:00 UTC: a fixed start, so runs are reproducible; the runner and the tests may set another.
DateTime DefaultCalendarStart() { return DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
}  // namespace

Engine& Engine::Instance() {
    // The registry must outlive the engine, whose destructor frees the objects: construct it first.
    static ObjectRegistry& registry = ObjectRegistry::Instance();
    (void)registry;
    static Engine engine;
    return engine;
}

Engine::Engine()
    : scene_(std::make_unique<Scene>()),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<Physics>()),
      resources_(std::make_unique<MemoryResources>()),
      input_(std::make_unique<InputState>()),
      particles_(std::make_unique<ParticleSystems>()),
      clock_(std::make_unique<SimulatedClock>()),
      calendarStart_(DefaultCalendarStart()) {
    input_->Install(*this);
    particles_->Install(*this);
    InstallServiceHooks();
}

void Engine::InstallServiceHooks() {
    hooks_.physicsStep = [this](float fixedDelta) { physics_->Step(fixedDelta); };
    hooks_.uiEvents = [] { EventSystem::DispatchFrame(); };
    hooks_.animation = [] { Animator::UpdateAll(); };
    hooks_.uiLayout = [] { LayoutRebuilder::RunPass(); };
}

Engine::~Engine() {
    // Routines and tweens hold Refs and callbacks into objects: they go first.
    routines_->Clear();
    tweens_->Clear();
    particles_->Clear();
    // As in Reset: the world lets go of what it holds before the objects are freed.
    physics_->Reset();
    scene_->Clear();
}

void Engine::SetResources(std::unique_ptr<IResources> resources) { resources_ = std::move(resources); }

void Engine::SetClock(std::unique_ptr<IClock> clock) { clock_ = std::move(clock); }

void Engine::Step() {
    TimeState& t = time_;
    RunPosted();
    if (hooks_.input) hooks_.input();

    // Clocks.
    double realDelta = clock_->NextFrameDelta();
    // A clock that runs backwards or reports nonsense gives a frame of no time, not poisoned clocks.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(realDelta);
    t.deltaTime = std::min(static_cast<float>(realDelta) * t.timeScale, t.maximumDeltaTime);
    t.unscaledTime += realDelta;
    t.realtimeSinceStartup += realDelta;
    t.time += t.deltaTime;

    scene_->RunPendingStarts();
    RunPhysicsPhase();

    scene_->RunPendingStarts();
    if (hooks_.uiEvents) hooks_.uiEvents();
    scene_->RunUpdate();

    routines_->ResumeFrameWaits();

    tweens_->Update(UpdateType::Normal, t.deltaTime, t.unscaledDeltaTime);
    if (hooks_.animation) hooks_.animation();
    if (hooks_.particles) hooks_.particles();

    scene_->RunLateUpdate();
    tweens_->Update(UpdateType::Late, t.deltaTime, t.unscaledDeltaTime);

    if (hooks_.uiLayout) hooks_.uiLayout();
    if (hooks_.render) hooks_.render();

    routines_->ResumeEndOfFrame();
    scene_->FlushDestroyed(t.time);
}

void Engine::RunPosted() {
    if (posted_.empty()) return;
    std::vector<std::function<void()>> tasks;
    tasks.swap(posted_);
    for (auto& task : tasks) {
        try {
            task();
        } catch (...) {
            Debug::LogException(std::current_exception(), "posted task");
        }
    }
}

void Engine::RunPhysicsPhase() {
    TimeState& t = time_;
    if (t.timeScale <= 0 || t.fixedDeltaTime <= 0) return;
    t.fixedAccumulator += t.deltaTime;
    // A sum of frame deltas may fall a hair short of a whole step: that hair still counts as the step.
    const double tolerance = t.fixedDeltaTime * 1e-4;
    while (t.fixedAccumulator + tolerance >= t.fixedDeltaTime) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        t.inFixedTimeStep = true;
        scene_->RunFixedUpdate();
        tweens_->Update(UpdateType::Fixed, t.fixedDeltaTime, t.fixedUnscaledDeltaTime);
        if (hooks_.physicsStep) hooks_.physicsStep(t.fixedDeltaTime);
        routines_->ResumeFixedUpdate();
        t.inFixedTimeStep = false;
    }
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    scene_->BroadcastPause(paused);
}

void Engine::SetFocused(bool focused) { scene_->BroadcastFocus(focused); }

void Engine::Quit() {
    quitting_ = true;
    scene_->BroadcastQuit();
}

void Engine::PassBackgroundTime(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) time_.realtimeSinceStartup += seconds;
}

void Engine::Reset() {
    routines_->Clear();
    tweens_->Clear();
    ResetHooks::RunAll();
    particles_->Clear();
    // The world lets go of its bodies, colliders and joints while they and their objects still live: the registry
    // frees by slot, which after reuse is not creation order, so a body may outlive its object's transform.
    physics_->Reset();
    scene_->Clear();
    resources_ = std::make_unique<MemoryResources>();
    clock_ = std::make_unique<SimulatedClock>();
    random_.InitState(0);
    time_ = TimeState{};
    device_ = DeviceInfo{};
    settings_ = EngineSettings{};
    calendarStart_ = DefaultCalendarStart();
    hooks_ = Hooks{};
    InstallServiceHooks();
    // Engine-owned services plug themselves back in.
    input_->Clear();
    input_->Install(*this);
    particles_->Install(*this);
    posted_.clear();
    paused_ = false;
    quitting_ = false;
}

void Reset() { Engine::Instance().Reset(); }

}  // namespace engine
