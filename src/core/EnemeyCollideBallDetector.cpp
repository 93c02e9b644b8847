/*
 * Passes ball contacts on to registered callbacks, with separate lists for the first touch and for
 * lasting contact. Both go through relay, which invokes the list once per contact point, so a
 * collision with three ball contacts runs each callback three times.
 */
#include "core/EnemeyCollideBallDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

EnemeyCollideBallDetector::Callbacks::Token EnemeyCollideBallDetector::Callbacks::add(Callback callback) {
    // Tokens start at 1, so a token of 0 matches no entry.
    _entries.push_back({++_last, std::move(callback)});
    return _last;
}

void EnemeyCollideBallDetector::Callbacks::remove(Token token) {
    std::erase_if(_entries, [token](const Entry& e) { return e.token == token; });
}

void EnemeyCollideBallDetector::Callbacks::invoke() const {
    // A callback may add or remove entries, which would invalidate iterators into _entries.
    const std::vector<Entry> copy = _entries;
    for (const Entry& e : copy)
        e.callback();
}

void EnemeyCollideBallDetector::onCollisionEnter(const engine::Collision& collision) {
    relay(collision, onHitBallHandler);
}

void EnemeyCollideBallDetector::onCollisionStay(const engine::Collision& collision) {
    relay(collision, onHitBallStayHandler);
}

void EnemeyCollideBallDetector::relay(const engine::Collision& collision, const Callbacks& callbacks) {
    for (const engine::ContactPoint& point : collision.contacts) {
        const engine::Collider* other = point.otherCollider.get();
        if (other && other->gameObject()->compareTag(BALL_TAG)) callbacks.invoke();
    }
}
