#include "engine/physics/bullet/ContactDelivery.h"

#include "engine/core/World.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {

Collider* liveCollider(World& world, ObjectId id) {
    return static_cast<Collider*>(world.objectTable().get(id));
}

// Runs fn on every started component of the object, copying the list first
// so handlers may add, remove or destroy components.
template <class Fn>
void callOn(World& world, ObjectId objectId, Fn&& fn) {
    auto* go = static_cast<GameObject*>(world.objectTable().get(objectId));
    if (!go || !go->activeInHierarchy() || go->isDestroyPending()) return;
    std::vector<ObjectId> ids;
    ids.reserve(go->components().size());
    for (const auto& c : go->components())
        ids.push_back(c->objectId());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(world.objectTable().get(id));
        if (c && c->hasStarted() && !c->isDestroyPending()) fn(*c);
    }
}

template <class Fn>
void callSide(World& world, Collider& self, const Collider* leaving, Fn&& fn) {
    ObjectId own = self.gameObject()->objectId();
    Rigidbody* body = self.attachedRigidbody();
    ObjectId bodyObject = body ? body->gameObject()->objectId() : ObjectId{};
    if (&self != leaving) callOn(world, own, fn);
    if (body && !(bodyObject == own)) callOn(world, bodyObject, fn);
}

void deliverTrigger(World& world, ContactPhase phase, Collider& self, ObjectId otherId,
                    const Collider* leaving) {
    callSide(world, self, leaving, [&](Component& c) {
        Collider* other = liveCollider(world, otherId);
        if (!other) return;
        if (phase == ContactPhase::Enter) c.onTriggerEnter(*other);
        if (phase == ContactPhase::Stay) c.onTriggerStay(*other);
        if (phase == ContactPhase::Exit) c.onTriggerExit(*other);
    });
}

Collision sideView(const ContactEvent& e, const std::vector<ContactSample>& samples, Collider& self,
                   Collider& other, bool selfIsA) {
    Collision col;
    col.collider = &other;
    col.rigidbody = other.attachedRigidbody();
    col.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    col.contacts.reserve(e.sampleCount);
    for (std::uint32_t i = 0; i < e.sampleCount; ++i) {
        const ContactSample& s = samples[e.firstSample + i];
        col.contacts.push_back({s.point, selfIsA ? s.normal : -s.normal, &self, &other, s.separation});
    }
    return col;
}

void deliverCollision(World& world, const ContactEvent& e, const std::vector<ContactSample>& samples,
                      Collider& self, Collider& other, bool selfIsA, const Collider* leaving) {
    Collision col = sideView(e, samples, self, other, selfIsA);
    callSide(world, self, leaving, [&](Component& c) {
        if (e.phase == ContactPhase::Enter) c.onCollisionEnter(col);
        if (e.phase == ContactPhase::Stay) c.onCollisionStay(col);
        if (e.phase == ContactPhase::Exit) c.onCollisionExit(col);
    });
}

}  // namespace

void deliverContacts(World& world, const std::vector<ContactEvent>& events,
                     const std::vector<ContactSample>& samples, const Collider* leaving) {
    for (const ContactEvent& e : events) {
        Collider* a = liveCollider(world, e.pair.a);
        Collider* b = liveCollider(world, e.pair.b);
        if (!a || !b) continue;
        if (e.pair.key.trigger) {
            deliverTrigger(world, e.phase, *a, e.pair.b, leaving);
            if ((a = liveCollider(world, e.pair.a)) && (b = liveCollider(world, e.pair.b)))
                deliverTrigger(world, e.phase, *b, e.pair.a, leaving);
            continue;
        }
        deliverCollision(world, e, samples, *a, *b, true, leaving);
        if ((a = liveCollider(world, e.pair.a)) && (b = liveCollider(world, e.pair.b)))
            deliverCollision(world, e, samples, *b, *a, false, leaving);
    }
}

}  // namespace engine
