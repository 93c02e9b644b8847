#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// Runs the routines and delayed calls of every component of one world.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine, const TimeState& time);
    void stop(const Component& owner, RoutineHandle handle);
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;

    void invoke(Component& owner, std::string_view key, std::function<void()> fn, double due,
                float repeatRate);
    void cancelInvoke(const Component& owner, std::string_view key);
    void cancelAllInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view key) const;
    bool isInvokingAny(const Component& owner) const;

    // After the frame's updates: due delayed calls, then routines waiting on frames, time or conditions.
    void runAfterUpdate(const TimeState& time);
    // At the end of the frame: routines waiting for it.
    void runEndOfFrame(const TimeState& time);
    // Everything of a component about to be destroyed.
    void dropOwner(const Component& owner);

    // Called by the wait awaiters: suspends the routine being resumed.
    static void suspendCurrent(std::coroutine_handle<> leaf, Wait wait);

private:
    struct Record {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine::Handle top;
        std::coroutine_handle<> leaf;  // the innermost awaited routine, resumed next
        Wait wait;
        std::int64_t frame = 0;     // frame in which it suspended
        bool atEndOfFrame = false;  // suspended during the end-of-frame phase
        bool running = false;
        bool dead = false;
    };
    struct Invoke {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::string key;
        std::function<void()> fn;
        double due = 0;
        float repeatRate = -1;  // < 0: once
        bool dead = false;
    };

    void resume(Record& record, const TimeState& time, bool endOfFramePhase);
    bool isDue(const Record& record, const TimeState& time) const;
    void kill(Record& record);
    void compact();
    void runInvokes(const TimeState& time);

    // Records and delayed calls live in blocks that never move and are reused once they ran out, so
    // starting a routine or a call allocates nothing but its own frame or function, and the lists grow
    // only with a new block.
    template <class T>
    struct Slots {
        std::vector<std::unique_ptr<T[]>> blocks;
        std::vector<T*> used;  // in start order
        std::vector<T*> spare;
        T* take();
    };
    Slots<Record> records_;
    Slots<Invoke> invokes_;
    std::uint64_t lastId_ = 0;
    const TimeState* now_ = nullptr;
};

}  // namespace engine
