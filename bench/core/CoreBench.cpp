// The engine's own per-item costs. Counters report time per item, which must stay flat as counts grow.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

class Spinner : public engine::Behaviour {
    ENGINE_TYPE(Spinner, engine::Behaviour)

public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

class Waiter : public engine::Behaviour {
    ENGINE_TYPE(Waiter, engine::Behaviour)

public:
    int frames = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++frames;
        }
    }
};

void PerItem(benchmark::State& state, int64_t items) {
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FrameWithUpdates(benchmark::State& state) {
    engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
    engine::Engine& e = engine::Engine::Instance();
    e.Step();
    for (auto _ : state) e.Step();
    PerItem(state, count);
    engine::Reset();
}
BENCHMARK(FrameWithUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Listener {
    int calls = 0;
    void OnValue(int v) { calls += v; }
};

void EventRaise(benchmark::State& state) {
    const int handlers = static_cast<int>(state.range(0));
    engine::Event<int> event;
    Listener listener;
    for (int i = 0; i < handlers; ++i) event.Add(&listener, &Listener::OnValue);
    for (auto _ : state) event.Invoke(1);
    benchmark::DoNotOptimize(listener.calls);
    PerItem(state, handlers);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(100);

void RunningTweens(benchmark::State& state) {
    engine::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count);
    engine::TweenManager& tweens = engine::Engine::Instance().tweens();
    for (int i = 0; i < count; ++i) {
        tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1e9f);
    }
    for (auto _ : state) tweens.Update(engine::UpdateType::Normal, 1.0f / 60, 1.0f / 60);
    PerItem(state, count);
    engine::Reset();
}
BENCHMARK(RunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutineWaits(benchmark::State& state) {
    engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Waiter* w = engine::SceneObject::Create("Waiter")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    engine::Engine& e = engine::Engine::Instance();
    for (auto _ : state) e.Step();
    PerItem(state, count);
    engine::Reset();
}
BENCHMARK(RoutineWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
