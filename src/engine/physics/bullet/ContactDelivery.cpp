#include "engine/physics/bullet/ContactDelivery.h"

#include <cstdint>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {

// What one delivery works in: the handlers found on one object, and one side's view of a contact. A
// handler that destroys a collider hears its exits at once, inside its own call, so each nested delivery
// takes the next level. Nothing is kept from one delivery to the next but the vectors' room, so a steady
// physics step allocates nothing.
struct Scratch {
    std::vector<ObjectId> receivers;
    Collision collision;
};

thread_local std::vector<std::unique_ptr<Scratch>> tLevels;
thread_local std::size_t tDepth = 0;

class ScratchLevel {
public:
    ScratchLevel() {
        if (tDepth == tLevels.size()) tLevels.push_back(std::make_unique<Scratch>());
        scratch_ = tLevels[tDepth++].get();
    }
    ~ScratchLevel() { --tDepth; }
    ScratchLevel(const ScratchLevel&) = delete;
    ScratchLevel& operator=(const ScratchLevel&) = delete;
    Scratch& operator*() const { return *scratch_; }

private:
    Scratch* scratch_;
};

Collider* liveCollider(World& world, ObjectId id) {
    return static_cast<Collider*>(world.objectTable().get(id));
}

std::uint16_t hookOf(ContactPhase phase, bool trigger) {
    switch (phase) {
        case ContactPhase::Enter:
            return trigger ? hooks::kTriggerEnter : hooks::kCollisionEnter;
        case ContactPhase::Stay:
            return trigger ? hooks::kTriggerStay : hooks::kCollisionStay;
        case ContactPhase::Exit:
            return trigger ? hooks::kTriggerExit : hooks::kCollisionExit;
    }
    return 0;
}

// Runs fn on every started component of the object whose type handles the hook. They are listed first,
// so handlers may add, remove or destroy components.
template <class Fn>
void callOn(World& world, ObjectId objectId, std::uint16_t hook, std::vector<ObjectId>& receivers, Fn&& fn) {
    auto* go = static_cast<GameObject*>(world.objectTable().get(objectId));
    if (!go || !go->activeInHierarchy() || go->isDestroyPending()) return;
    receivers.clear();
    for (const auto& c : go->components()) {
        if (c->overrides(hook)) receivers.push_back(c->objectId());
    }
    for (ObjectId id : receivers) {
        auto* c = static_cast<Component*>(world.objectTable().get(id));
        if (c && c->hasStarted() && !c->isDestroyPending()) fn(*c);
    }
}

template <class Fn>
void callSide(World& world, Collider& self, const Collider* leaving, std::uint16_t hook, Scratch& scratch,
              Fn&& fn) {
    ObjectId own = self.gameObject()->objectId();
    Rigidbody* body = self.attachedRigidbody();
    ObjectId bodyObject = body ? body->gameObject()->objectId() : ObjectId{};
    if (&self != leaving) callOn(world, own, hook, scratch.receivers, fn);
    if (body && !(bodyObject == own)) callOn(world, bodyObject, hook, scratch.receivers, fn);
}

void deliverTrigger(World& world, ContactPhase phase, Collider& self, ObjectId otherId,
                    const Collider* leaving, Scratch& scratch) {
    callSide(world, self, leaving, hookOf(phase, true), scratch, [&](Component& c) {
        Collider* other = liveCollider(world, otherId);
        if (!other) return;
        if (phase == ContactPhase::Enter) c.onTriggerEnter(*other);
        if (phase == ContactPhase::Stay) c.onTriggerStay(*other);
        if (phase == ContactPhase::Exit) c.onTriggerExit(*other);
    });
}

void fillSideView(Collision& col, const ContactEvent& e, const std::vector<ContactSample>& samples,
                  Collider& self, Collider& other, bool selfIsA) {
    col.collider = &other;
    col.rigidbody = other.attachedRigidbody();
    col.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    col.contacts.clear();
    for (std::uint32_t i = 0; i < e.sampleCount; ++i) {
        const ContactSample& s = samples[e.firstSample + i];
        col.contacts.push_back({s.point, selfIsA ? s.normal : -s.normal, &self, &other, s.separation});
    }
}

// The side's view is made once, when its first handler is found, as both colliders stood then.
void deliverCollision(World& world, const ContactEvent& e, const std::vector<ContactSample>& samples,
                      Collider& self, Collider& other, bool selfIsA, const Collider* leaving,
                      Scratch& scratch) {
    bool made = false;
    callSide(world, self, leaving, hookOf(e.phase, false), scratch, [&](Component& c) {
        if (!made) {
            fillSideView(scratch.collision, e, samples, self, other, selfIsA);
            made = true;
        }
        const Collision& col = scratch.collision;
        if (e.phase == ContactPhase::Enter) c.onCollisionEnter(col);
        if (e.phase == ContactPhase::Stay) c.onCollisionStay(col);
        if (e.phase == ContactPhase::Exit) c.onCollisionExit(col);
    });
}

}  // namespace

void deliverContacts(World& world, const std::vector<ContactEvent>& events,
                     const std::vector<ContactSample>& samples, const Collider* leaving) {
    ScratchLevel level;
    Scratch& scratch = *level;
    for (const ContactEvent& e : events) {
        Collider* a = liveCollider(world, e.pair.a);
        Collider* b = liveCollider(world, e.pair.b);
        if (!a || !b) continue;
        if (e.pair.key.trigger) {
            deliverTrigger(world, e.phase, *a, e.pair.b, leaving, scratch);
            if ((a = liveCollider(world, e.pair.a)) && (b = liveCollider(world, e.pair.b)))
                deliverTrigger(world, e.phase, *b, e.pair.a, leaving, scratch);
            continue;
        }
        deliverCollision(world, e, samples, *a, *b, true, leaving, scratch);
        if ((a = liveCollider(world, e.pair.a)) && (b = liveCollider(world, e.pair.b)))
            deliverCollision(world, e, samples, *b, *a, false, leaving, scratch);
    }
}

}  // namespace engine
