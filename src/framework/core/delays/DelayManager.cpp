#include "framework/core/delays/DelayManager.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

namespace game {

namespace {
// NaN would never be reached and a negative wait means "now"; both wait the shortest time a delay can: one frame.
double WaitSeconds(float delay) {
    return std::isnan(delay) || delay < 0 ? 0.0 : static_cast<double>(delay);
}
}  // namespace

engine::Routine DelayManager::WaitThenCall(WaitInstruction instruction, Callback callback) {
    co_await instruction;
    if (callback) callback();
}

engine::Routine DelayManager::CountFramesThenCall(int framesCount, Callback callback) {
    for (int i = 0; i < framesCount; ++i) co_await engine::NextFrame();
    if (callback) callback();
}

engine::Routine DelayManager::WaitAllThenCall(std::vector<engine::RoutineHandle> handles, Callback callback) {
    for (engine::RoutineHandle handle : handles) co_await engine::WaitForRoutine(handle);
    if (callback) callback();
}

engine::RoutineHandle DelayManager::ExecuteInOneFrame(Callback callback) {
    return StartRoutine(WaitThenCall(engine::NextFrame(), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInEndOnFrame(Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForEndOfFrame(), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInTime(float delay, Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForSeconds(WaitSeconds(delay)), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInTimeUnscaled(float delay, Callback callback) {
    return StartRoutine(WaitThenCall(engine::WaitForSecondsRealtime(WaitSeconds(delay)), std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteInNFrames(int framesCount, Callback callback) {
    return StartRoutine(CountFramesThenCall(framesCount, std::move(callback)));
}

engine::RoutineHandle DelayManager::ExecuteRoutine(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void DelayManager::ExecuteRoutine(WaitInstruction instruction, Callback callback) {
    StartRoutine(WaitThenCall(std::move(instruction), std::move(callback)));
}

void DelayManager::ExecuteCustomRoutine(std::function<bool()> condition, Callback callback) {
    if (!condition) condition = [] { return true; };
    StartRoutine(WaitThenCall(engine::WaitUntil(std::move(condition)), std::move(callback)));
}

void DelayManager::WaitAll(std::vector<engine::RoutineHandle> handles, Callback callback) {
    StartRoutine(WaitAllThenCall(std::move(handles), std::move(callback)));
}

void DelayManager::ExecuteBeforeLateUpdate(Callback callback) {
    _beforeLateUpdateCallbacks.push_back(std::move(callback));
}

void DelayManager::StopExecuter(engine::RoutineHandle handle) {
    if (handle) StopRoutine(handle);
}

void DelayManager::LateUpdate() {
    if (_beforeLateUpdateCallbacks.empty()) return;
    // This pass owns the entries present now; what its callbacks queue stays behind for the next pass. Taking them
    // out first also keeps a running callback alive while another one grows the queue.
    std::vector<Callback> pass(std::make_move_iterator(_beforeLateUpdateCallbacks.begin()),
                               std::make_move_iterator(_beforeLateUpdateCallbacks.end()));
    _beforeLateUpdateCallbacks.clear();
    for (Callback& callback : pass) {
        if (!callback) continue;
        // One failing entry must not cost the others their turn.
        try {
            callback();
        } catch (const std::exception& error) {
            Debug::LogException(error, sceneObject().name());
        } catch (...) {
            Debug::LogException(std::current_exception(), sceneObject().name());
        }
    }
}

}  // namespace game
