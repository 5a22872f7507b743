#include "platform/routines/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {
RoutineScheduler& Scheduler() { return Engine::Instance().routines(); }

// Waits shorter than this are taken as reached: sums of frame deltas in floating point fall a hair short.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

bool detail::WaitAwaiter::await_suspend(Routine::Handle awaiting) {
    return Scheduler().Suspend(awaiting.promise().self, std::move(wait));
}

bool Routine::NestedAwaiter::await_ready() { return !routine.valid(); }

bool Routine::NestedAwaiter::await_suspend(Handle awaiting) {
    RoutineScheduler& scheduler = Scheduler();
    RoutineHandle parent = awaiting.promise().self;
    child = scheduler.StartNested(parent, std::move(routine));
    return scheduler.Suspend(parent, WaitForRoutine(child).wait);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler::Record* RoutineScheduler::Find(RoutineHandle handle) {
    return records_.Find(handle.index, handle.generation);
}

const RoutineScheduler::Record* RoutineScheduler::Find(RoutineHandle handle) const {
    return records_.Find(handle.index, handle.generation);
}

RoutineHandle RoutineScheduler::Allocate(Behaviour& owner, Routine::Handle coroutine) {
    const auto slot = records_.Allocate();
    Record& r = records_[slot.index];
    r = Record{};
    r.coroutine = coroutine;
    r.owner = &owner;
    RoutineHandle handle{slot.index, slot.generation};
    coroutine.promise().self = handle;
    owner.routines_.push_back(handle);
    return handle;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return {};
    RoutineHandle handle = Allocate(owner, coroutine);
    Resume(handle);
    return handle;
}

RoutineHandle RoutineScheduler::StartNested(RoutineHandle parent, Routine routine) {
    Record* p = Find(parent);
    Routine::Handle coroutine = routine.Release();
    if (!p || !coroutine) {
        if (coroutine) coroutine.destroy();
        return {};
    }
    RoutineHandle handle = Allocate(*p->owner, coroutine);
    Find(parent)->nested = handle;
    Resume(handle);
    return handle;
}

bool RoutineScheduler::Suspend(RoutineHandle self, RoutineWait wait) {
    Record* r = Find(self);
    if (!r) return true;
    if (wait.kind == RoutineWait::Kind::Routine && !Find(wait.routine)) return false;
    if (wait.kind == RoutineWait::Kind::Async && (!wait.operation || wait.operation->isDone())) return false;

    const TimeState& time = Engine::Instance().timeState();
    r->waitFrame = time.frameCount;
    r->waitStart = wait.kind == RoutineWait::Kind::RealSeconds ? time.realtimeSinceStartup : time.time;
    switch (wait.kind) {
        case RoutineWait::Kind::EndOfFrame: endOfFrameWaits_.push_back(self); break;
        case RoutineWait::Kind::FixedUpdate: fixedWaits_.push_back(self); break;
        case RoutineWait::Kind::Routine: Find(wait.routine)->waiters.push_back(self); break;
        default: frameWaits_.push_back(self); break;
    }
    r = Find(self);
    r->wait = std::move(wait);
    return true;
}

bool RoutineScheduler::Ready(const Record& r) const {
    const TimeState& time = Engine::Instance().timeState();
    if (time.frameCount <= r.waitFrame) return false;
    switch (r.wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledSeconds: return time.time - r.waitStart + kTimeTolerance >= r.wait.seconds;
        case RoutineWait::Kind::RealSeconds:
            return time.realtimeSinceStartup - r.waitStart + kTimeTolerance >= r.wait.seconds;
        case RoutineWait::Kind::Condition: return true;  // then polled by PollCondition
        case RoutineWait::Kind::Async: return r.wait.operation->isDone();
        default: return false;
    }
}

void RoutineScheduler::Resume(RoutineHandle handle) {
    Record* r = Find(handle);
    if (!r || r->running) return;
    r->running = true;
    // Whatever the wait captured is destroyed here, outside the record: its destructors are user code.
    { RoutineWait done = std::exchange(r->wait, RoutineWait{}); }
    Routine::Handle coroutine = Find(handle)->coroutine;
    coroutine.resume();
    // User code ran and may have freed other records, never this one: a running record is only flagged by Stop.
    r = Find(handle);
    r->running = false;
    if (coroutine.done() || r->stopped) {
        if (std::exception_ptr error = coroutine.promise().exception)
            Debug::LogException(error, r->owner->sceneObject().name());
        Finish(handle);
    }
}

void RoutineScheduler::Finish(RoutineHandle handle) {
    Record* r = Find(handle);
    if (!r) return;
    // The record is emptied and freed before anything of the routine is destroyed: the frame's and the wait's
    // destructors are user code, which may start or stop routines (reusing this slot) or look this one up.
    Routine::Handle coroutine = r->coroutine;
    Behaviour* owner = r->owner;
    RoutineHandle nested = r->nested;
    std::vector<RoutineHandle> waiters = std::move(r->waiters);
    RoutineWait wait = std::exchange(r->wait, RoutineWait{});
    *r = Record{};
    records_.Free(handle.index);
    std::erase(owner->routines_, handle);

    coroutine.destroy();
    wait = RoutineWait{};
    Stop(nested);
    for (RoutineHandle waiter : waiters) Resume(waiter);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Record* r = Find(handle);
    if (!r) return;
    if (r->running) {
        // It is on the stack: end it when it next suspends.
        r->stopped = true;
        return;
    }
    Finish(handle);
}

RoutineScheduler::Poll RoutineScheduler::PollCondition(RoutineHandle handle) {
    // The condition is user code: it may start routines, stop this one or deactivate its object (the record is
    // freed, its slot perhaps reused) or throw. It runs from a local copy, and the record is looked up again after.
    Record* r = Find(handle);
    std::function<bool()> condition = std::move(r->wait.condition);
    Ref<Behaviour> owner(r->owner);
    bool ready = false;
    try {
        ready = condition();
    } catch (...) {
        Debug::LogException(std::current_exception(), owner ? owner->sceneObject().name() : std::string("Routine"));
        Stop(handle);
        return Poll::Gone;
    }
    r = Find(handle);
    if (!r || r->wait.kind != RoutineWait::Kind::Condition) return Poll::Gone;
    if (ready) return Poll::Ready;
    r->wait.condition = std::move(condition);
    return Poll::NotReady;
}

void RoutineScheduler::ResumeList(std::vector<RoutineHandle>& list, bool checkReady) {
    // Waits added while the pass runs belong to the next pass.
    std::vector<RoutineHandle> pass;
    pass.swap(list);
    std::vector<RoutineHandle> kept;
    for (RoutineHandle handle : pass) {
        Record* r = Find(handle);
        if (!r || r->running) continue;
        bool ready = !checkReady || Ready(*r);
        if (ready && checkReady && r->wait.kind == RoutineWait::Kind::Condition) {
            const Poll poll = PollCondition(handle);
            // A condition that stopped its own routine leaves nothing to resume or keep.
            if (poll == Poll::Gone) continue;
            ready = poll == Poll::Ready;
        }
        if (ready) Resume(handle);
        else kept.push_back(handle);
    }
    kept.insert(kept.end(), list.begin(), list.end());
    list.swap(kept);
}

void RoutineScheduler::ResumeFrameWaits() { ResumeList(frameWaits_, true); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endOfFrameWaits_, false); }

void RoutineScheduler::ResumeFixedUpdate() { ResumeList(fixedWaits_, false); }

void RoutineScheduler::Clear() {
    // Destroying a frame runs user code, which may start routines: repeat until none is left.
    while (records_.LiveCount() > 0) {
        std::vector<Record> dying;
        for (uint32_t index = 0; index < records_.capacity(); ++index)
            if (records_.IsLive(index)) dying.push_back(std::move(records_[index]));
        records_.Clear();
        frameWaits_.clear();
        endOfFrameWaits_.clear();
        fixedWaits_.clear();
        for (Record& r : dying) {
            r.owner->routines_.clear();
            r.coroutine.destroy();
        }
    }
    records_.Clear();
}

}  // namespace engine
