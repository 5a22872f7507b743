// The engine's own per-item costs. Counters report time per item, which must stay flat as counts grow.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Objects.h"
#include "platform/core/SceneObject.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

// Update does one float addition, so the time of a frame is almost wholly the engine's cost of
// reaching each behaviour.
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
    // The loop never returns, so a started routine has one wait pending in each measured frame and
    // is resumed once by it.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++frames;
        }
    }
};

// `items` is the work of one iteration, not of the whole run. The rate flag divides the total by
// the elapsed time and the invert flag takes the reciprocal, leaving seconds per item: 1,000
// iterations of 1,000 items in 0.01 s give 1e-8, which is 10 ns.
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
    // One frame runs untimed, so work done only in the first frame after the objects are made
    // stays out of the figure.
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
    // Makes the sum observable, so the compiler cannot drop the handler calls as having no effect.
    benchmark::DoNotOptimize(listener.calls);
    PerItem(state, handlers);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(100);

class DyingListener : public engine::Behaviour {
    ENGINE_TYPE(DyingListener, engine::Behaviour)

public:
    int calls = 0;
    void OnValue(int v) { calls += v; }
};

// 16,000 member handlers of which every other owner was destroyed: the first raise meets 8,000 dead handlers and
// drops them, the second meets none. Both columns must be of one order.
void EventRaiseAfterHalfDied(benchmark::State& state) {
    // Argument 0 times the raise that meets the dead handlers, argument 1 the one after it.
    const bool secondRaise = state.range(0) == 1;
    constexpr int kListeners = 16000;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Reset();
        engine::Event<int> event;
        std::vector<engine::SceneObject*> objects;
        for (int i = 0; i < kListeners; ++i) {
            DyingListener* l = engine::SceneObject::Create("Listener")->AddComponent<DyingListener>();
            event.Add(l, &DyingListener::OnValue);
            objects.push_back(&l->sceneObject());
        }
        // Destroys the even indexes, 8,000 of the 16,000. The Step that follows lets the
        // destruction take effect before any raise.
        for (int i = 0; i < kListeners; i += 2) engine::Destroy(objects[i]);
        engine::Engine::Instance().Step();
        // This untimed raise takes the cost of dropping the dead handlers, so the timed one finds
        // only the live half.
        if (secondRaise) event.Invoke(1);
        state.ResumeTiming();
        event.Invoke(1);
    }
    state.SetLabel(secondRaise ? "second raise" : "first raise");
    engine::Reset();
}
// The iteration count is fixed because the paused setup far outweighs the timed raise; left to
// itself, the library would repeat that setup until the timed part alone added up to its minimum
// time.
BENCHMARK(EventRaiseAfterHalfDied)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMicrosecond);

void RunningTweens(benchmark::State& state) {
    engine::Reset();
    const int count = static_cast<int>(state.range(0));
    // Sized once and never resized. The tweens hold it by reference, so the Reset at the end must
    // come before it goes out of scope.
    std::vector<float> values(count);
    engine::TweenManager& tweens = engine::Engine::Instance().tweens();
    for (int i = 0; i < count; ++i) {
        // The duration of 1e9 s would take about 6e10 updates of 1/60 s, so no tween completes and
        // the number running stays constant.
        tweens.To([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1e9f);
    }
    // Updates the manager directly instead of stepping the engine, which keeps the rest of a frame
    // out of the time.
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

// A template of 50 objects (a root, 7 groups of 7), each with a behaviour that refers to another object of it.
class Linked : public engine::Behaviour {
    ENGINE_TYPE(Linked, engine::Behaviour)

public:
    engine::Ref<engine::SceneObject> _partner;
    float _weight = 1;
    // A visitor sees only what is listed here: the base's fields first, then these two under their
    // names. A new field has to be added to be seen.
    void VisitFields(engine::FieldVisitor& v) override {
        Super::VisitFields(v);
        v("_partner", _partner);
        v("_weight", _weight);
    }
};

void TemplateInstantiation(benchmark::State& state) {
    engine::Reset();
    engine::Ref<engine::SceneObject> root = engine::SceneObject::CreateTemplate("Enemy");
    std::vector<engine::SceneObject*> objects{root.Get()};
    for (int group = 0; group < 7; ++group) {
        engine::Ref<engine::SceneObject> g = engine::SceneObject::Create("Group", &root->transform());
        objects.push_back(g.Get());
        for (int part = 0; part < 6; ++part)
            objects.push_back(engine::SceneObject::Create("Part", &g->transform()).Get());
    }
    // With the root, 7 groups and 42 parts, this makes 51 entries, the count that PerItem
    // receives.
    objects.push_back(engine::SceneObject::Create("Tail", &root->transform()).Get());
    // Since 7 and 51 share no factor, each object is the partner of exactly one entry: index 0
    // takes 3, 1 takes 10, and 7 wraps round to 1.
    for (size_t i = 0; i < objects.size(); ++i)
        objects[i]->AddComponent<Linked>()->_partner = objects[(i * 7 + 3) % objects.size()];

    engine::Engine& e = engine::Engine::Instance();
    for (auto _ : state) {
        engine::Ref<engine::SceneObject> copy = engine::Instantiate(*root);
        // The request to destroy is timed with the copying, while the frame that carries it out
        // runs paused. Without that frame the copies would pile up over the iterations.
        engine::Destroy(copy);
        state.PauseTiming();
        e.Step();  // frees the copy
        state.ResumeTiming();
    }
    PerItem(state, static_cast<int64_t>(objects.size()));
    engine::Reset();
}
BENCHMARK(TemplateInstantiation)->Unit(benchmark::kMicrosecond);

// The usual table, then the figure the update pass is judged by: how its cost per behaviour grows from the smallest
// count to the largest (best of the repetitions at each count).
class UpdateGrowthReporter : public benchmark::BenchmarkReporter {
public:
    // The library runs the benchmarks only if this returns true, so the display's answer is passed
    // on.
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto counter = run.counters.find("ns_per_item");
            // Aggregates such as mean and median are skipped along with failed runs, so the best
            // figure comes from real repetitions.
            if (run.run_type != Run::RT_Iteration || run.error_occurred ||
                run.run_name.function_name != "FrameWithUpdates" || counter == run.counters.end())
                continue;
            // The finished counter is in seconds per item, so 5e-9 becomes 5 ns.
            const double ns = counter->second.value * 1e9;
            // The argument text is parsed to a number so that the map orders the counts by size.
            auto [it, added] = best_.try_emplace(std::stoll(run.run_name.args), ns);
            if (!added) it->second = std::min(it->second, ns);
        }
        // Every run is passed on, including those the loop skipped.
        display_->ReportRuns(runs);
    }

    void Finalize() override {
        display_->Finalize();
        // A filter may leave one count or none, and growth needs two.
        if (best_.size() < 2) return;
        const auto& [fewest, fewestNs] = *best_.begin();
        const auto& [most, mostNs] = *best_.rbegin();
        // Goes to stderr, apart from a table on stdout. For 5 ns at the smallest count and 6 ns at
        // the largest it prints +20%.
        std::fprintf(stderr, "Frame per updating behaviour: %.2f ns at %lld, %.2f ns at %lld (%+.0f%%)\n", fewestNs,
                     static_cast<long long>(fewest), mostNs, static_cast<long long>(most),
                     (mostNs / fewestNs - 1) * 100);
    }

private:
    benchmark::BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();  // owned by the library
    std::map<long long, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so whatever is left is an error and nothing runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    UpdateGrowthReporter reporter;
    // The reporter passed here takes the place of the default display, which it calls itself to
    // keep the usual table.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
