#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/RoutineFrames.h"

namespace engine {

// What a suspended routine waits for.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While };
    Kind kind = Kind::NextFrame;
    double until = 0;  // the clock reading to reach, for the two seconds kinds
    std::function<bool()> condition;
};

// A routine: a C++20 coroutine owned by a component and run by the world's scheduler.
// `co_await` a wait (seconds, nextFrame, ...) or another routine, which runs inside this one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return routine_frames::allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_frames::release(frame, size);
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it to completion inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

    // The scheduler takes the frame over.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Suspends the running routine until the scheduler sees its wait satisfied.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

// Scaled seconds; resumes after the frame's updates once the time has come.
WaitAwaiter seconds(float s);
// Unscaled seconds: keeps running at time scale 0.
WaitAwaiter realSeconds(float s);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
// Resumes after the updates of the first later frame where the condition holds.
WaitAwaiter until(std::function<bool()> condition);
// Resumes after the updates of the first later frame where the condition fails.
WaitAwaiter whileTrue(std::function<bool()> condition);

// Names one started routine, for stopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
