// A level's frame as the rig and the touch reader make it: the rig follows a moving target (one smoothing a frame)
// while a finger is held and the reader hands a drag record to a listener on every physics step. Counters report
// the time and the heap allocations per frame in steady state; allocations must stay at 0.
#include <benchmark/benchmark.h>

#include "framework/core/events/EventsManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/input/CommonInputReader.h"
#include "platform/core/Engine.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Camera.h"
#include "support/AllocationCounter.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

void RigAndReaderFrame(benchmark::State& state) {
    engine::Reset();
    engine::Engine& engine = engine::Engine::Instance();
    Ref<engine::Transform> target = &SceneObject::Create("Player")->transform();

    Ref<SceneObject> rigObject = SceneObject::Create("CameraRig");
    rigObject->SetActive(false);
    Ref<game::CameraController> rig = rigObject->AddComponent<game::CameraController>();
    rig->currentCamera = SceneObject::Create("Camera", &rigObject->transform())->AddComponent<engine::Camera>();
    game::CameraInfo preset;
    preset.Type = "PlayerGameCamera";
    preset.PositionOffset = Vector3(0, 4.5f, -7);
    preset.FollowSpeed = 8;
    preset.LookSpeed = 6;
    rig->cameraInfos = {preset};
    rig->defaultCameraType = preset.Type;
    rig->defaultTarget = target;
    rigObject->SetActive(true);

    Ref<game::CommonInputReader> reader = SceneObject::Create("Input")->AddComponent<game::CommonInputReader>();
    reader->_downEventKey = "GameDraggingStart";
    reader->_upEventKey = "GameDraggingEnd";
    reader->Initialize();
    float dragged = 0;
    reader->OnDrag.Add([&dragged](const game::NewInputInfo& info) { dragged += info.Magnitude; });
    engine::InputInjector::Press(0, engine::Vector2(540, 400));
    engine.Step();
    game::EventsManager::Instance().Send("GameDraggingStart");
    engine.Step(10);

    size_t allocations = 0;
    float z = 0;
    for (auto _ : state) {
        test::AllocationCounter counter;
        z += 0.1f;
        target->SetPosition(Vector3(0, 0, z));
        engine.Step();
        allocations += counter.count();
    }
    benchmark::DoNotOptimize(dragged);
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    engine::Reset();
}

BENCHMARK(RigAndReaderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
