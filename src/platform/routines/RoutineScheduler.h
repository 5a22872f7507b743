#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SlotMap.h"
#include "platform/routines/Routine.h"

namespace engine {

class Behaviour;

// Runs every routine of the engine. Waits are kept in the order they began, so a frame resumes routines in a
// deterministic order.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const { return Find(handle) != nullptr; }

    // Frame passes.
    void ResumeFrameWaits();  // next frame, seconds, real seconds, conditions, asynchronous operations
    void ResumeEndOfFrame();
    void ResumeFixedUpdate();

    size_t RunningCount() const { return records_.LiveCount(); }
    // Ends every routine without resuming it (engine reset).
    void Clear();

    // Called by the awaitables.
    bool Suspend(RoutineHandle self, RoutineWait wait);
    RoutineHandle StartNested(RoutineHandle parent, Routine routine);

private:
    struct Record {
        Routine::Handle coroutine;
        Behaviour* owner = nullptr;
        RoutineWait wait;
        int64_t waitFrame = 0;
        double waitStart = 0;
        RoutineHandle nested;           // a nested routine ends with its parent
        std::vector<RoutineHandle> waiters;
        bool running = false;
        bool stopped = false;
    };

    Record* Find(RoutineHandle handle);
    const Record* Find(RoutineHandle handle) const;
    RoutineHandle Allocate(Behaviour& owner, Routine::Handle coroutine);
    void Resume(RoutineHandle handle);
    void Finish(RoutineHandle handle);
    enum class Poll { NotReady, Ready, Gone };
    // Whether the wait's time has come; a condition is then polled by PollCondition.
    bool Ready(const Record& record) const;
    Poll PollCondition(RoutineHandle handle);
    void ResumeList(std::vector<RoutineHandle>& list, bool checkReady);

    SlotMap<Record> records_;
    std::vector<RoutineHandle> frameWaits_;
    std::vector<RoutineHandle> endOfFrameWaits_;
    std::vector<RoutineHandle> fixedWaits_;
};

}  // namespace engine
