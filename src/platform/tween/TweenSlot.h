#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenChannel.h"
#include "platform/tween/UpdateType.h"

namespace engine {

// One tween in the manager's slot map. Handles reach it by index and generation; the manager alone touches it. A
// finished or killed tween's slot is retired at once (its handles are inert), but its callbacks may still be running,
// so the slot is released only once the manager is out of every callback.
struct TweenSlot {
    // Kept out of line: most tweens set none, and a small slot keeps the per-frame walk over the pool cheap.
    struct Callbacks {
        std::function<void()> onStart;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };

    using Channel =
        std::variant<std::monostate, TweenChannel<float>, TweenChannel<int>, TweenChannel<Vector2>,
                     TweenChannel<Vector3>, TweenChannel<Vector4>, TweenChannel<Color>, TweenChannel<Quaternion>>;

    // Field order follows use: the channel's setter and values, then what every step reads, then the rest.
    Channel channel;

    // Bumped by every jump (Restart, Goto): a step in progress sees it and stops.
    uint32_t epoch = 0;
    bool paused = false;
    bool delayDone = false;
    bool valuesResolved = false;
    bool startNotified = false;
    bool ignoreTimeScale = false;
    bool from = false;
    bool relative = false;
    double position = 0.0;  // seconds into the current loop
    int64_t completedLoops = 0;
    float duration = 0.0f;
    int loops = 1;  // -1: forever
    UpdateType updateType = UpdateType::Normal;
    Ease ease = Ease::OutQuad;
    ObjectHandle target;
    uint64_t createdInPass = 0;
    std::unique_ptr<Callbacks> callbacks;
    float overshootOrAmplitude = EaseFunction::DefaultOvershoot;
    float period = 0.0f;
    LoopType loopType = LoopType::Restart;
    bool shortestAngles = false;

    double delayElapsed = 0.0;
    float delay = 0.0f;
    std::unique_ptr<AnimationCurve> curve;  // replaces the ease when set
};

}  // namespace engine
