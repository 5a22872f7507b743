#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class RoutineScheduler;

// Identifies a started routine. Reads as not running once the routine has ended; slots are never revived.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

// The return type of a routine: a C++20 coroutine that waits (a frame, the end of the frame, a physics step, seconds
// of scaled or real time, a condition, another routine, an asynchronous operation) and goes on. Start it with
// Behaviour::StartRoutine; `co_await` of an unstarted Routine runs it as a nested step and waits for its end.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::exception_ptr exception;
        RoutineHandle self;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Nested routine: started under the awaiting routine's owner; the outer one resumes when it ends.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine routine;
    RoutineHandle child;
    bool await_ready();
    bool await_suspend(Handle awaiting);
    void await_resume() {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && { return NestedAwaiter{std::move(*this), {}}; }

// What a routine waits for. Each awaitable below fills one.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, FixedUpdate, ScaledSeconds, RealSeconds, Condition, Routine, Async };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> condition;
    RoutineHandle routine;
    std::shared_ptr<AsyncOperation> operation;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const {}
};

inline WaitAwaiter Wait(RoutineWait::Kind kind, double seconds = 0) {
    WaitAwaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    return awaiter;
}
}  // namespace detail

// Resumes after the Update callbacks of the next frame.
inline detail::WaitAwaiter NextFrame() { return detail::Wait(RoutineWait::Kind::NextFrame); }
// Resumes at the end of this frame, after rendering (or of the next one, when already past it).
inline detail::WaitAwaiter WaitForEndOfFrame() { return detail::Wait(RoutineWait::Kind::EndOfFrame); }
// Resumes after the next physics step.
inline detail::WaitAwaiter WaitForFixedUpdate() { return detail::Wait(RoutineWait::Kind::FixedUpdate); }
// Scaled game time: does not advance while the time scale is 0. Checked after Update, from the next frame on.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return detail::Wait(RoutineWait::Kind::ScaledSeconds, seconds);
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return detail::Wait(RoutineWait::Kind::RealSeconds, seconds);
}
// Polled after Update, from the next frame on.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    detail::WaitAwaiter awaiter = detail::Wait(RoutineWait::Kind::Condition);
    awaiter.wait.condition = std::move(condition);
    return awaiter;
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// Resumes when that routine has ended (at once if it already has).
inline detail::WaitAwaiter WaitForRoutine(RoutineHandle routine) {
    detail::WaitAwaiter awaiter = detail::Wait(RoutineWait::Kind::Routine);
    awaiter.wait.routine = routine;
    return awaiter;
}
// Resumes after Update of the first frame in which the operation is done (at once if it already is).
inline detail::WaitAwaiter WaitForAsync(std::shared_ptr<AsyncOperation> operation) {
    detail::WaitAwaiter awaiter = detail::Wait(RoutineWait::Kind::Async);
    awaiter.wait.operation = std::move(operation);
    return awaiter;
}

}  // namespace engine
