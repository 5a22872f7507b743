// Pool traffic as play makes it: a batch of copies taken and given back each frame. Counters report the time and
// the heap allocations per object, in steady state (after one warm-up round); allocations must stay at 0.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/core/pools/PoolManager.h"
#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

void PoolGetAndReturn(benchmark::State& state, const std::string& name) {
    engine::Reset();
    const int batch = static_cast<int>(state.range(0));
    engine::Ref<engine::SceneObject> source = engine::SceneObject::CreateTemplate(name);
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("SpawnRoot");
    engine::Ref<game::PoolManager> pools = game::PoolManager::Instance();
    std::vector<engine::Ref<engine::SceneObject>> out(static_cast<size_t>(batch));
    auto round = [&] {
        for (auto& copy : out)
            copy = pools->GetFromPool(source, engine::Vector3(1, 2, 3), engine::Quaternion::identity(),
                                      &root->transform());
        for (auto& copy : out) pools->ReturnToPool(copy);
    };
    round();
    size_t allocations = 0;
    for (auto _ : state) {
        test::AllocationCounter counter;
        round();
        allocations += counter.count();
    }
    const double objects = static_cast<double>(state.iterations()) * batch;
    state.counters["ns_per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / objects;
    engine::Reset();
}

void ShortName(benchmark::State& state) {
    PoolGetAndReturn(state, "Bullet");
}
// Beyond the small-string buffer: the pool key must not cost an allocation either.
void LongName(benchmark::State& state) {
    PoolGetAndReturn(state, "ShotgunProjectileWithTrail");
}

BENCHMARK(ShortName)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongName)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
