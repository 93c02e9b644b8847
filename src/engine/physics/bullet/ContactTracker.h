#pragma once
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// Two colliders by creation serial (low first), and whether a trigger is involved.
struct PairKey {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    bool trigger = false;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

struct TrackedPair {
    PairKey key;
    ObjectId a;  // the collider with the lower serial
    ObjectId b;
};

struct ContactSample {
    Vector3 point;
    Vector3 normal;  // from b toward a
    float separation;
};

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
    ContactPhase phase;
    TrackedPair pair;
    std::uint32_t firstSample = 0;
    std::uint32_t sampleCount = 0;
    Vector3 velocityA{0.0f, 0.0f, 0.0f};  // before the step
    Vector3 velocityB{0.0f, 0.0f, 0.0f};
};

// Turns each step's set of touching collider pairs into enter, stay and exit
// events by comparing it with the previous step's set. Keys are serials, so
// the order never depends on where things sit in memory.
class ContactTracker {
public:
    ContactTracker();
    // One call per contact point of this step, in any order.
    void add(const TrackedPair& pair, const ContactSample& sample, Vector3 velocityA, Vector3 velocityB);
    // Exits of colliders that left come first, then every pair in key order.
    const std::vector<ContactEvent>& finishStep();
    const std::vector<ContactSample>& samples() const { return samples_; }

    // A collider left the simulation: its pairs end, reported with the next step's events.
    void colliderLeft(std::uint32_t serial);
    // A collider goes for good: its pending exits, for delivery right away.
    std::vector<ContactEvent> takePendingExits(std::uint32_t serial);

private:
    struct Raw {
        TrackedPair pair;
        ContactSample sample;
        Vector3 velocityA;
        Vector3 velocityB;
        std::uint32_t arrival;  // its place among the step's points
    };
    void groupRaw(std::vector<ContactEvent>& current);

    std::vector<Raw> raw_;
    std::vector<ContactSample> samples_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> current_;
    std::vector<TrackedPair> touching_;  // last step's pairs, by key
    std::vector<TrackedPair> next_;
    std::vector<TrackedPair> pendingExits_;
};

}  // namespace engine
