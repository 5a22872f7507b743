#pragma once

#include <functional>
#include <vector>

#include "framework/core/singletons/SingletonComponent.h"
#include "platform/routines/Routine.h"

namespace game {

// The one place the game postpones work. Every call but the late-frame queue runs as a routine of this object and
// returns its handle, which StopExecuter cancels; callers that never cancel drop it. Callbacks are held past the
// caller's life, so they capture values, Refs and singletons only.
class DelayManager : public SingletonComponent<DelayManager> {
    ENGINE_TYPE(DelayManager, SingletonComponent<DelayManager>)

public:
    using Callback = std::function<void()>;
    // What the engine's waits return: NextFrame(), WaitForSeconds(s), WaitUntil(pred) and the rest.
    using WaitInstruction = engine::detail::WaitAwaiter;

    // Delayed calls. None of them runs its callback inside the call; an empty callback only waits.
    // The next frame, after its Update callbacks.
    engine::RoutineHandle ExecuteInOneFrame(Callback callback);
    // The end of this frame, after rendering.
    engine::RoutineHandle ExecuteInEndOnFrame(Callback callback);
    // Seconds of game time, which stands still at time scale 0. A negative or NaN delay waits one frame.
    engine::RoutineHandle ExecuteInTime(float delay, Callback callback);
    // Seconds of real time, whatever the time scale. A negative or NaN delay waits one frame.
    engine::RoutineHandle ExecuteInTimeUnscaled(float delay, Callback callback);
    // One frame per count; a count of 0 or less calls back inside the call (the handle returned has already ended).
    engine::RoutineHandle ExecuteInNFrames(int framesCount, Callback callback);

    // Routines
    engine::RoutineHandle ExecuteRoutine(engine::Routine routine);
    void ExecuteRoutine(WaitInstruction instruction, Callback callback);
    // The callback runs after Update of the first frame (from the next one on) in which the condition reads true.
    // An empty condition counts as met at its first poll.
    void ExecuteCustomRoutine(std::function<bool()> condition, Callback callback);
    // Waits for each routine in turn, then calls back; when all have already ended, inside the call.
    void WaitAll(std::vector<engine::RoutineHandle> handles, Callback callback);

    // Later in this frame, in the late-frame pass; cannot be cancelled. Queued from inside a pass: the next pass.
    void ExecuteBeforeLateUpdate(Callback callback);

    // The callback of that routine never runs. An empty or ended handle, or one not started here, is ignored.
    void StopExecuter(engine::RoutineHandle handle);

protected:
    void LateUpdate() override;

private:
    static engine::Routine WaitThenCall(WaitInstruction instruction, Callback callback);
    static engine::Routine CountFramesThenCall(int framesCount, Callback callback);
    static engine::Routine WaitAllThenCall(std::vector<engine::RoutineHandle> handles, Callback callback);

    std::vector<Callback> _beforeLateUpdateCallbacks;
};

}  // namespace game
