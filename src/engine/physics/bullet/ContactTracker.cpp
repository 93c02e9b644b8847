/*
 * Turns each step's contact points into enter, stay and exit events, one per touching pair. add
 * collects raw points; finishStep groups them by pair and merges that sorted list with touching_,
 * the pairs of the step before. colliderLeft moves a collider's pairs out of touching_ into
 * pending exits, which leave through takePendingExits or, failing that, at the front of the next
 * finishStep.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <algorithm>

namespace engine {
namespace {

bool involves(const TrackedPair& p, std::uint32_t serial) {
    return p.key.low == serial || p.key.high == serial;
}

ContactEvent exitOf(const TrackedPair& p) {
    return ContactEvent{ContactPhase::Exit, p};
}

// Room for a crowded step (a ball in the net with players around it), so the lists do not grow mid-kick.
constexpr std::size_t kPoints = 256;
constexpr std::size_t kPairs = 128;

}  // namespace

ContactTracker::ContactTracker() {
    raw_.reserve(kPoints);
    samples_.reserve(kPoints);
    events_.reserve(kPairs);
    current_.reserve(kPairs);
    touching_.reserve(kPairs);
    next_.reserve(kPairs);
    pendingExits_.reserve(kPairs);
}

void ContactTracker::add(const TrackedPair& pair, const ContactSample& sample, Vector3 velocityA,
                         Vector3 velocityB) {
    // The index at insertion serves as the tie-breaker when groupRaw sorts.
    raw_.push_back({pair, sample, velocityA, velocityB, static_cast<std::uint32_t>(raw_.size())});
}

void ContactTracker::groupRaw(std::vector<ContactEvent>& current) {
    // A pair's points keep the order they came in; std::sort needs no buffer, unlike a stable sort.
    std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) {
        return x.pair.key != y.pair.key ? x.pair.key < y.pair.key : x.arrival < y.arrival;
    });
    current.clear();
    samples_.clear();
    for (const Raw& r : raw_) {
        // Sorting made equal keys adjacent, so checking the last event is enough. Its velocities
        // come from the pair's first point.
        if (current.empty() || current.back().pair.key != r.pair.key) {
            current.push_back(ContactEvent{ContactPhase::Stay, r.pair,
                                           static_cast<std::uint32_t>(samples_.size()), 0, r.velocityA,
                                           r.velocityB});
        }
        // Each event owns a consecutive run of samples: keys A, A, B give A start 0 and count 2, B
        // start 2 and count 1.
        samples_.push_back(r.sample);
        current.back().sampleCount++;
    }
    raw_.clear();
}

const std::vector<ContactEvent>& ContactTracker::finishStep() {
    groupRaw(current_);
    events_.clear();
    for (const TrackedPair& p : pendingExits_)
        events_.push_back(exitOf(p));
    pendingExits_.clear();

    std::vector<TrackedPair>& now = next_;
    now.clear();
    std::size_t i = 0;
    for (ContactEvent& e : current_) {
        // Both lists are in key order, so a tracked pair with a smaller key had no point this
        // step. Tracked {1, 3} against current {2, 3} gives exit 1, enter 2, stay 3.
        while (i < touching_.size() && touching_[i].key < e.pair.key)
            events_.push_back(exitOf(touching_[i++]));
        bool known = i < touching_.size() && touching_[i].key == e.pair.key;
        if (known) ++i;
        e.phase = known ? ContactPhase::Stay : ContactPhase::Enter;
        events_.push_back(e);
        // Appended in key order, which the next step's merge depends on.
        now.push_back(e.pair);
    }
    while (i < touching_.size())
        events_.push_back(exitOf(touching_[i++]));
    // Swapping keeps the capacity of both lists. The returned events are overwritten by the next
    // finishStep.
    std::swap(touching_, next_);
    return events_;
}

void ContactTracker::colliderLeft(std::uint32_t serial) {
    for (const TrackedPair& p : touching_) {
        if (involves(p, serial)) pendingExits_.push_back(p);
    }
    // Removed here so the merge does not report a second exit. If the collider touches again in
    // the next step, the pair enters anew.
    std::erase_if(touching_, [serial](const TrackedPair& p) { return involves(p, serial); });
}

std::vector<ContactEvent> ContactTracker::takePendingExits(std::uint32_t serial) {
    std::vector<ContactEvent> out;
    for (const TrackedPair& p : pendingExits_) {
        if (involves(p, serial)) out.push_back(exitOf(p));
    }
    // Taken exits are dropped, so the next finishStep does not deliver them again.
    std::erase_if(pendingExits_, [serial](const TrackedPair& p) { return involves(p, serial); });
    return out;
}

}  // namespace engine
