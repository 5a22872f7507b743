// The HUD's currency animations at their heaviest: many coin flights at once, and the homing step over a full
// particle buffer. Counters report the cost per coin or particle per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "meta/currencies/animations/CurrencyCustomFlyAnimationController.h"
#include "meta/currencies/animations/ParticleHoming.h"
#include "platform/core/Engine.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// 20 flights of 30 coins, in flight for the whole run (long spread and push), one frame per iteration.
void FlyingCoins(benchmark::State& state) {
    engine::Reset();
    const int flights = 20, coins = 30;
    Ref<SceneObject> coin = SceneObject::CreateTemplate("Coin");
    coin->AddComponent<game::CurrencyUiObject>();
    auto settings = engine::DataAsset::Create<game::CurrencyCustomFlyAnimationSettings>();
    settings->CurrencyTemplate = Ref<game::CurrencyUiObject>(coin->GetComponent<game::CurrencyUiObject>());
    settings->CurrencyObjectsCount = coins;
    settings->SpreadOutRadius = 100;
    settings->SpreadOutDuration = 0.5f;
    settings->DelayBeforePush = 0.5f;
    settings->DelayBetweenPushObjects = 0;
    // A push this long, in seconds, keeps the coins in the air for the whole run, so the cost per
    // frame does not drop as coins land.
    settings->PushDuration = 1e6f;
    Ref<SceneObject> hud = SceneObject::Create("Hud");
    auto* controller = hud->AddComponent<game::CurrencyCustomFlyAnimationController>();
    controller->spawnCurrencyRoot = Ref<engine::Transform>(&SceneObject::Create("Coins")->transform());
    controller->SetTargetCurrencyPoint(Ref<engine::Transform>(&SceneObject::Create("Counter")->transform()));
    for (int i = 0; i < flights; ++i)
        controller->Play({}, Ref<game::CurrencyAnimationSettingsBase>(settings.Get()), nullptr, nullptr);
    // Spreading (0.5 s) and the wait before the push (0.5 s) end after 1 s; at 60 frames a second,
    // 90 frames are 1.5 s, so the loop times only the pushed flight.
    engine::Engine::Instance().Step(90);  // spread and every push started
    for (auto _ : state) engine::Engine::Instance().Step();
    // The rate is 20 * 30 = 600 coin frames per iteration over the elapsed time; kInvert turns it
    // into seconds per coin frame, which the console prints with an SI prefix such as 50n.
    state.counters["ns_per_coin_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * flights * coins,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Reset();
}

// Calls the homing directly instead of stepping the engine, so the time holds no other work of a
// frame.
void HomingStep(benchmark::State& state) {
    engine::Reset();
    const int count = static_cast<int>(state.range(0));
    Ref<SceneObject> object = SceneObject::Create("Particles");
    auto* system = object->AddComponent<engine::ParticleSystem>();
    auto* homing = object->AddComponent<game::ParticleHoming>();
    homing->_system = Ref<engine::ParticleSystem>(system);
    homing->SetTarget(Ref<engine::Transform>(&SceneObject::Create("Target")->transform()));
    // Far above the particles, which start at height 0, so they begin the run with a long way to
    // go.
    homing->Target()->SetPosition({0, 500, 0});
    std::vector<engine::Particle> particles(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Spreads the particles over x = 0 to 39; with 1000 of them, 25 share each starting point.
        particles[static_cast<size_t>(i)].position = engine::Vector3(static_cast<float>(i % 40), 0, 0);
        particles[static_cast<size_t>(i)].velocity = engine::Vector3(0, 0, 1);
        particles[static_cast<size_t>(i)].remainingLifetime = 1e6f;
        particles[static_cast<size_t>(i)].startLifetime = 1e6f;
    }
    system->SetParticles(particles);
    // One step outside the timing, so work done only on the first call is not counted.
    homing->Step(1.0f / 60);
    for (auto _ : state) homing->Step(1.0f / 60);
    state.counters["ns_per_particle_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Reset();
}

BENCHMARK(FlyingCoins)->Unit(benchmark::kMicrosecond);
BENCHMARK(HomingStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
