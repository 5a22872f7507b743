// A grenade blast among fifty ragdoll enemies standing close (some 550 body-part colliders in its sphere): the
// cost of one blast (the overlap, the health calls and the scheduled pushes), then of the frames that follow it.
//
// Projectiles in flight among a standing crowd: twenty eleven-part enemies on the first tutorial level's ground, and
// 20 to 200 straight bullets sweeping through them every frame (they spare the enemies' team, so each keeps flying
// and keeps testing). A bullet whose lifetime ended is fired again from its warm pool at once. The counters give the
// game's cost per projectile per frame (the physics step timed apart through its hook) and the allocations of the
// warm shots. The crowd alone is timed first, so the last counter is what each projectile adds to a frame.
// SwordDrag: the content's sword held in that level and steered by a finger circling for twenty seconds: the
// allocations of its steering (the per-frame step: aim and steer), and what a drag adds to the rest of a frame (the
// slicer's tween, the blade's bodies moving), the frames in which the slicer's saw-tooth restarts set apart.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/core/pools/PoolManager.h"
#include "framework/core/utils/LayersNames.h"
#include "gameplay/characters/Enemy.h"
#include "gameplay/projectiles/DirectionalBullet.h"
#include "gameplay/projectiles/Grenade.h"
#include "gameplay/weapons/SwordWeapon.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/input/InputInjector.h"
#include "platform/physics/Physics.h"
#include "support/AllocationCounter.h"
#include "support/GameContentBench.h"
#include "support/TempDirectory.h"

namespace {

using engine::Ref;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int Enemies = 20;
constexpr int Frames = 60 * 20;

// The first tutorial level, its characters' controller off, with that many standing enemies placed by index.
template <class Placement>
Ref<game::LevelBase> CrowdLevel(engine::Engine& engine, int count, Placement placement) {
    Ref<game::LevelBase> level = test::FirstTutorialLevel(engine);
    level->GetComponent<game::LevelCharactersController>()->SetEnabled(false);
    Ref<engine::SceneObject> source = engine::Resources::LoadTemplate("Characters/EnemyRunner");
    for (int i = 0; i < count; ++i) {
        Ref<engine::SceneObject> copy = engine::Instantiate(*source, &level->transform(), false);
        copy->transform().SetPosition(placement(i));
        copy->GetComponent<game::Enemy>()->Initialize();
    }
    return level;
}

Ref<game::DirectionalBullet> BulletTemplate() {
    Ref<engine::SceneObject> object = engine::SceneObject::CreateTemplate("BenchBullet");
    auto* bullet = object->AddComponent<game::DirectionalBullet>();
    bullet->_speed = 12;
    bullet->_destroyDelay = 1.5f;
    bullet->_ignoreTeamCharacter = game::CharacterTeam::Enemy;
    bullet->_damageInfo.DamageType = game::DamageType::Default;
    bullet->_damageInfo.Damage = 1;
    bullet->_hitLayers = 1 << engine::Layers::NameToLayer(game::LayersNames::Ragdoll);
    return Ref<game::DirectionalBullet>(bullet);
}

void Flight(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    test::TempDirectory saves("bench-weapons");
    double physicsSeconds = 0;
    double totalSeconds = 0;
    double crowdSeconds = 0;
    int64_t projectileFrames = 0;
    int64_t warmShots = 0;
    size_t warmAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = test::FreshGameEngine(saves.path());
        Ref<game::LevelBase> level = CrowdLevel(engine, Enemies, [](int i) {
            return Vector3(static_cast<float>(i % 5) * 2 - 4, 0, 25 + static_cast<float>(i / 5) * 2);
        });
        Ref<game::DirectionalBullet> bulletSource = BulletTemplate();
        const Ref<engine::SceneObject> bulletObject(&bulletSource->sceneObject());
        auto pools = game::PoolManager::Instance();
        pools->InitializePoolForObject(bulletObject, count, true);
        std::vector<Ref<game::DirectionalBullet>> flying(static_cast<size_t>(count));
        // Each bullet leaves its own lane behind the crowd and crosses it along +z.
        auto fire = [&](size_t k) {
            const Vector3 from(static_cast<float>(k % 10) * 0.9f - 4.5f, 0.6f + static_cast<float>(k / 10 % 4) * 0.3f,
                               18 + static_cast<float>(k / 40) * 0.5f);
            Ref<engine::SceneObject> copy =
                pools->GetFromPool(bulletObject, from, engine::Quaternion::identity(), &level->transform());
            auto* bullet = copy->GetComponent<game::DirectionalBullet>();
            bullet->Team = game::CharacterTeam::Player;
            bullet->Initialize();
            flying[k] = Ref<game::DirectionalBullet>(bullet);
        };
        auto step = engine.hooks().physicsStep;
        engine.hooks().physicsStep = [&physicsSeconds, step](float dt) {
            const Clock::time_point start = Clock::now();
            step(dt);
            physicsSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        };
        state.ResumeTiming();

        const double physicsBefore = physicsSeconds;
        const Clock::time_point crowdStart = Clock::now();
        for (int frame = 0; frame < Frames; ++frame) engine.Step();
        crowdSeconds += std::chrono::duration<double>(Clock::now() - crowdStart).count() -
                        (physicsSeconds - physicsBefore);
        physicsSeconds = physicsBefore;
        for (size_t k = 0; k < flying.size(); ++k) fire(k);

        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            engine.Step();
            projectileFrames += count;
            test::AllocationCounter allocations;
            for (size_t k = 0; k < flying.size(); ++k) {
                if (!flying[k]->IsDestroyed()) continue;
                fire(k);
                ++warmShots;
            }
            warmAllocations += allocations.count();
        }
        totalSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        state.PauseTiming();
        engine::Reset();
        state.ResumeTiming();
    }
    const double gameSeconds = totalSeconds - physicsSeconds;
    const double frames = static_cast<double>(Frames * state.iterations());
    state.counters["game_us_per_projectile_frame"] = 1e6 * gameSeconds / static_cast<double>(projectileFrames);
    state.counters["physics_us_per_frame"] = 1e6 * physicsSeconds / frames;
    state.counters["added_us_per_projectile_frame"] =
        1e6 * (gameSeconds - crowdSeconds) / frames / static_cast<double>(count);
    state.counters["warm_shots"] = static_cast<double>(warmShots);
    state.counters["allocations_per_warm_shot"] =
        warmShots ? static_cast<double>(warmAllocations) / static_cast<double>(warmShots) : 0;
}

void GrenadeBlast(benchmark::State& state) {
    constexpr int Crowd = 50;
    constexpr int FramesAfter = 3;
    test::TempDirectory saves("bench-grenade");
    double blastSeconds = 0;
    double afterSeconds = 0;
    int64_t colliders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = test::FreshGameEngine(saves.path());
        Ref<game::LevelBase> level = CrowdLevel(engine, Crowd, [](int i) {
            return Vector3(static_cast<float>(i % 7) * 0.7f - 2.1f, 0, 23 + static_cast<float>(i / 7) * 0.6f);
        });
        const Vector3 centre(0, 1, 25);
        engine.Step();
        Ref<engine::SceneObject> grenadeSource = engine::Resources::LoadTemplate("Projectiles/Grenade");
        Ref<engine::SceneObject> copy = game::PoolManager::Instance()->GetFromPool(
            grenadeSource, centre, engine::Quaternion::identity(), &level->transform());
        auto* grenade = copy->GetComponent<game::Grenade>();
        grenade->Team = game::CharacterTeam::Player;
        // Its first sweep would already meet a body in the crowd and blow it up before the timed call.
        grenade->SetIsRaycasting(false);
        grenade->Initialize();
        colliders += static_cast<int64_t>(engine::Physics::OverlapSphere(centre, 3).size());
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        grenade->Explosion();
        const Clock::time_point blasted = Clock::now();
        for (int frame = 0; frame < FramesAfter; ++frame) engine.Step();
        blastSeconds += std::chrono::duration<double>(blasted - start).count();
        afterSeconds += std::chrono::duration<double>(Clock::now() - blasted).count();

        state.PauseTiming();
        engine::Reset();
        state.ResumeTiming();
    }
    const auto blasts = static_cast<double>(state.iterations());
    state.counters["us_per_blast"] = 1e6 * blastSeconds / blasts;
    state.counters["us_per_frame_after"] = 1e6 * afterSeconds / blasts / FramesAfter;
    state.counters["colliders_in_range"] = static_cast<double>(colliders) / blasts;
}

BENCHMARK(GrenadeBlast)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK(Flight)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void SwordDrag(benchmark::State& state) {
    test::TempDirectory saves("bench-sword");
    int64_t frames = 0;
    size_t steeringAllocations = 0;
    size_t idleAllocations = 0;
    size_t dragAllocations = 0;
    int64_t restarts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine& engine = test::FreshGameEngine(saves.path());
        Ref<game::LevelBase> level = test::FirstTutorialLevel(engine);
        Ref<engine::SceneObject> copy =
            engine::Instantiate(*engine::Resources::LoadTemplate("Weapons/Sword"), &level->transform(), false);
        Ref<game::SwordWeapon> sword(copy->GetComponent<game::SwordWeapon>());
        sword->Initialize();
        sword->SetIsBlockWeapon(false);
        // The bench makes the sword's per-frame step itself, so the steering is counted apart from the frame.
        sword->SetEnabled(false);
        engine::Transform* slicer = copy->transform().Find("Model/Slicer");
        const engine::Vector2 center(540, 960);
        auto finger = [&](int frame) {
            const float angle = static_cast<float>(frame) * 0.05f;
            engine::InputInjector::Move(0, center + engine::Vector2(std::cos(angle), std::sin(angle)) * 300.0f);
        };
        engine::InputInjector::Press(0, center);
        engine.Step();
        // The same finger without a drag: what the level's frame allocates on its own.
        for (int frame = 0; frame < Frames; ++frame) {
            finger(frame);
            test::AllocationCounter allocations;
            engine.Step();
            idleAllocations += allocations.count();
        }
        sword->StartDragging();
        state.ResumeTiming();
        for (int frame = 0; frame < Frames; ++frame) {
            finger(frame);
            const float before = slicer->localPosition().z;
            test::AllocationCounter allocations;
            engine.Step();
            bool isHit = false;
            const size_t frameOnly = allocations.count();
            const Vector3 point = sword->FindPoint(isHit);
            sword->TryShot(point, isHit);
            steeringAllocations += allocations.count() - frameOnly;
            if (slicer->localPosition().z < before) {
                ++restarts;
            } else {
                dragAllocations += frameOnly;
                ++frames;
            }
        }
        state.PauseTiming();
        sword->EndDragging();
        engine::Reset();
        state.ResumeTiming();
    }
    const double all = static_cast<double>(Frames * state.iterations());
    state.counters["steering_allocations_per_frame"] = static_cast<double>(steeringAllocations) / all;
    state.counters["level_allocations_per_frame"] = static_cast<double>(idleAllocations) / all;
    state.counters["frame_allocations_added_by_drag"] =
        frames ? static_cast<double>(dragAllocations) / static_cast<double>(frames) -
                     static_cast<double>(idleAllocations) / all
               : 0;
    state.counters["slicer_restarts"] = static_cast<double>(restarts);
}

BENCHMARK(SwordDrag)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
