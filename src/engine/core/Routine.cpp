/*
 * Links coroutines to each other and builds their waits. Awaiting a routine stores the awaiting
 * coroutine as its continuation and jumps into it, and its final awaiter jumps back. A wait
 * instead hands the suspended coroutine to the scheduler, which resumes it later.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// A routine that nobody awaits has no continuation; the no-op handle then returns control to the
// caller of resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    return next ? next : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    Log::error("routine threw an exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::suspendCurrent(h, std::move(wait));
}

// Here the wait holds a duration; suspendCurrent adds the clock, so seconds(2) at time 10 ends at
// 12.
WaitAwaiter seconds(float s) {
    return {Wait{Wait::Kind::Seconds, s, {}}};
}
WaitAwaiter realSeconds(float s) {
    return {Wait{Wait::Kind::RealSeconds, s, {}}};
}
WaitAwaiter nextFrame() {
    return {Wait{Wait::Kind::NextFrame, 0, {}}};
}
WaitAwaiter endOfFrame() {
    return {Wait{Wait::Kind::EndOfFrame, 0, {}}};
}
WaitAwaiter until(std::function<bool()> condition) {
    return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}
WaitAwaiter whileTrue(std::function<bool()> condition) {
    return {Wait{Wait::Kind::While, 0, std::move(condition)}};
}

}  // namespace engine
