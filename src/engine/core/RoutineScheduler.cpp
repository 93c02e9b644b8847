/*
 * Runs routines and delayed calls from pooled records. A started routine runs at once up to its
 * first wait, which reaches suspendCurrent; that finds the record through a thread-local and
 * stores the wait in it. The two run methods later resume what is due. Stopped or finished records
 * are only marked dead and stay listed until compact runs at the end of the frame, so the loops
 * stay valid while callbacks start and stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame times are sums of 1/60 steps: allow for their rounding when a wait ends.
constexpr double kTimeSlack = 1e-6;
constexpr std::size_t kSlotBlock = 32;

// What this thread is resuming right now. The record is a void pointer because its type is private
// to the scheduler.
struct Resuming {
    void* record = nullptr;
    const TimeState* time = nullptr;
    bool endOfFramePhase = false;
};
thread_local Resuming tResuming;

}  // namespace

template <class T>
T* RoutineScheduler::Slots<T>::take() {
    if (spare.empty()) {
        blocks.push_back(std::make_unique<T[]>(kSlotBlock));
        // Both lists get room for every record there is, so moving records between them does not
        // reallocate.
        used.reserve(blocks.size() * kSlotBlock);
        spare.reserve(blocks.size() * kSlotBlock);
        T* block = blocks.back().get();
        // Pushed from last to first, so that pop_back hands out the block's first record first.
        for (std::size_t n = kSlotBlock; n-- > 0;)
            spare.push_back(block + n);
    }
    T* t = spare.back();
    spare.pop_back();
    used.push_back(t);
    return t;
}

RoutineScheduler::~RoutineScheduler() {
    for (Record* r : records_.used) {
        // Only the outermost frame is destroyed: a routine it awaits is owned by a Routine object,
        // which goes with the frame holding it.
        if (r->top) r->top.destroy();
    }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, const TimeState& time) {
    Routine::Handle top = routine.release();
    if (!top) return {};
    Record* r = records_.take();
    r->id = ++lastId_;
    r->owner = &owner;
    r->top = top;
    r->leaf = top;
    // A routine started by another in the end-of-frame phase belongs to that phase too, so its own
    // endOfFrame wait ends in a later frame. It may also finish within this call, and the returned
    // handle then names a dead record.
    resume(*r, time, tResuming.endOfFramePhase && tResuming.record != nullptr);
    return RoutineHandle{r->id};
}

void RoutineScheduler::resume(Record& record, const TimeState& time, bool endOfFramePhase) {
    // Saved and put back because the resumed routine can start another, which nests a second
    // resume inside this one.
    Resuming saved = tResuming;
    tResuming = {&record, &time, endOfFramePhase};
    record.running = true;
    record.leaf.resume();
    record.running = false;
    tResuming = saved;
    // A routine stopped while it ran was only marked dead by kill; now that it is suspended, its
    // frame can be destroyed.
    if (record.dead || record.top.done()) {
        record.dead = true;
        record.top.destroy();
        record.top = {};
    }
}

void RoutineScheduler::suspendCurrent(std::coroutine_handle<> leaf, Wait wait) {
    auto* record = static_cast<Record*>(tResuming.record);
    if (!record) {
        Log::error("a routine waited outside the scheduler");
        return;
    }
    const TimeState& time = *tResuming.time;
    if (wait.kind == Wait::Kind::Seconds) wait.until += time.time;
    if (wait.kind == Wait::Kind::RealSeconds) wait.until += time.unscaledTime;
    // The leaf may be a nested routine. The record's top stays the outermost one, whose frame is
    // the one to destroy.
    record->leaf = leaf;
    record->wait = std::move(wait);
    record->frame = time.frameCount;
    record->atEndOfFrame = tResuming.endOfFramePhase;
}

bool RoutineScheduler::isDue(const Record& r, const TimeState& time) const {
    // No wait ends in the frame it began, so even seconds(0) takes until the next one.
    if (r.dead || time.frameCount <= r.frame) return false;
    // An owner on its way out keeps its routines quiet until it is gone.
    if (r.owner->isDestroyPending() || r.owner->gameObject()->isDestroyPending()) return false;
    switch (r.wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return time.time + kTimeSlack >= r.wait.until;
        case Wait::Kind::RealSeconds:
            return time.unscaledTime + kTimeSlack >= r.wait.until;
        case Wait::Kind::Until:
            // An empty condition makes this wait forever, while the While kind below goes on in
            // the next frame.
            return r.wait.condition && r.wait.condition();
        case Wait::Kind::While:
            return !r.wait.condition || !r.wait.condition();
        case Wait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::runAfterUpdate(const TimeState& time) {
    runInvokes(time);
    // The count is taken first, so routines started in this loop, which have already run to their
    // first wait, are not visited. Indexing stays valid when the list grows.
    std::size_t count = records_.used.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record* r = records_.used[i];
        if (r->wait.kind != Wait::Kind::EndOfFrame && isDue(*r, time)) resume(*r, time, false);
    }
}

void RoutineScheduler::runEndOfFrame(const TimeState& time) {
    std::size_t count = records_.used.size();
    for (std::size_t i = 0; i < count; ++i) {
        Record* r = records_.used[i];
        if (r->dead || r->wait.kind != Wait::Kind::EndOfFrame) continue;
        if (r->owner->isDestroyPending() || r->owner->gameObject()->isDestroyPending()) continue;
        // A wait begun in the updates of frame 7 ends at the end of frame 7; one begun in its
        // end-of-frame phase ends in frame 8.
        bool due = time.frameCount > r->frame || !r->atEndOfFrame;
        if (due) resume(*r, time, true);
    }
    compact();
}

void RoutineScheduler::runInvokes(const TimeState& time) {
    std::size_t count = invokes_.used.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invoke* inv = invokes_.used[i];
        if (inv->dead || time.time + kTimeSlack < inv->due) continue;
        if (inv->owner->isDestroyPending() || inv->owner->gameObject()->isDestroyPending()) continue;
        if (inv->repeatRate > 0) {
            // Counted from the last due time, not from now, so late frames cause no drift. There
            // is at most one call a frame: with a rate of 0.25, due at 1.0 and a clock at 1.6, it
            // runs once, and 1.25 is caught up in the next frame.
            inv->due += inv->repeatRate;
        } else {
            // Marked before the call, so the function sees itself as no longer pending and can
            // schedule the same key again.
            inv->dead = true;
        }
        // Called where it is kept: a call that cancels itself only marks it, and records go only at the end
        // of the frame, so nothing frees the function while it runs.
        inv->fn();
    }
}

void RoutineScheduler::kill(Record& r) {
    if (r.dead) return;
    r.dead = true;
    // A running coroutine must not be destroyed, so it is only marked here and resume destroys its
    // frame once it suspends.
    if (!r.running && r.top) {
        r.top.destroy();
        r.top = {};
    }
}

void RoutineScheduler::stop(const Component& owner, RoutineHandle handle) {
    for (Record* r : records_.used) {
        if (r->id == handle.id && r->owner == &owner) kill(*r);
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (Record* r : records_.used) {
        if (r->owner == &owner) kill(*r);
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    // Ids are not reused when records are, so an old handle does not match a newer routine, and
    // the empty handle's 0 matches none.
    return std::any_of(records_.used.begin(), records_.used.end(),
                       [&](const Record* r) { return r->id == handle.id && !r->dead; });
}

void RoutineScheduler::invoke(Component& owner, std::string_view key, std::function<void()> fn, double due,
                              float repeatRate) {
    Invoke* inv = invokes_.take();
    inv->id = ++lastId_;
    inv->owner = &owner;
    inv->key.assign(key);  // into the reused record's own text, when it has room
    inv->fn = std::move(fn);
    inv->due = due;
    inv->repeatRate = repeatRate;
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view key) {
    for (Invoke* inv : invokes_.used) {
        if (inv->owner == &owner && inv->key == key) inv->dead = true;
    }
}

void RoutineScheduler::cancelAllInvokes(const Component& owner) {
    for (Invoke* inv : invokes_.used) {
        if (inv->owner == &owner) inv->dead = true;
    }
}

bool RoutineScheduler::isInvoking(const Component& owner, std::string_view key) const {
    return std::any_of(invokes_.used.begin(), invokes_.used.end(), [&](const Invoke* inv) {
        return !inv->dead && inv->owner == &owner && inv->key == key;
    });
}

bool RoutineScheduler::isInvokingAny(const Component& owner) const {
    return std::any_of(invokes_.used.begin(), invokes_.used.end(),
                       [&](const Invoke* inv) { return !inv->dead && inv->owner == &owner; });
}

// Records hold a plain pointer to their owner, so this must run before the component is freed.
// Afterwards the run loops test the dead mark before they touch the owner.
void RoutineScheduler::dropOwner(const Component& owner) {
    stopAll(owner);
    cancelAllInvokes(owner);
}

void RoutineScheduler::compact() {
    // What ran out goes back, emptied, for the next routines and calls.
    std::size_t kept = 0;
    // Survivors slide forward in start order: A, dead B, C becomes A, C with kept at 2. A record
    // still running is kept, as resume is using it.
    for (Record* r : records_.used) {
        if (r->dead && !r->running) {
            *r = Record{};
            records_.spare.push_back(r);
        } else {
            records_.used[kept++] = r;
        }
    }
    records_.used.resize(kept);
    kept = 0;
    for (Invoke* inv : invokes_.used) {
        if (inv->dead) {
            std::string key = std::move(inv->key);
            *inv = Invoke{};
            inv->key = std::move(key);  // its room kept for the next key
            invokes_.spare.push_back(inv);
        } else {
            invokes_.used[kept++] = inv;
        }
    }
    invokes_.used.resize(kept);
}

}  // namespace engine
