/*
 * Turns trigger contacts with colliders tagged as the ball into graded touches. The enter and stay
 * callbacks both grade the ball's height through getTouchPoint, and each invokes its own handler
 * list. A token returned by add is the only key that remove accepts, and both lists are emptied
 * when the component is destroyed.
 */
#include "core/BallTrigger.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

using engine::Vector3;

// The counter rises before use, so the first token is 1, and clear does not restart it: an old
// token cannot remove a newer handler.
BallTrigger::Token BallTrigger::Handlers::add(Handler handler) {
    _entries.push_back({++_last, std::move(handler)});
    return _last;
}

void BallTrigger::Handlers::remove(Token token) {
    std::erase_if(_entries, [token](const Entry& e) { return e.token == token; });
}

void BallTrigger::Handlers::invoke(BallTrigger& trigger, TouchPoint point) const {
    std::vector<Entry> copy = _entries;
    for (const Entry& e : copy)
        e.handler(trigger, point);
}

namespace {

// A missing marker is never under the ball, so grading falls through to the next band.
bool above(Vector3 pos, const engine::Ref<engine::Transform>& marker) {
    return marker && pos.y > marker->position().y;
}

}  // namespace

// The highest marker below the ball decides. With markers at 1.6, 1.0 and 0.5, a ball at 1.2 is
// HIGH and one at exactly 0.5 is LOW.
TouchPoint BallTrigger::getTouchPoint(Vector3 pos) const {
    if (above(pos, topPoint)) return TouchPoint::TOP;
    if (above(pos, highPoint)) return TouchPoint::HIGH;
    if (above(pos, middlePoint)) return TouchPoint::MIDDLE;
    return TouchPoint::LOW;
}

void BallTrigger::start() {
    if (!topPoint || !highPoint || !middlePoint)
        engine::Log::error("BallTrigger on " + name() + ": touch markers missing; touches grade lower");
}

void BallTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(ballTag)) onHitBallHandler.invoke(*this, getTouchPoint(*other.transform()));
}

void BallTrigger::onTriggerStay(engine::Collider& other) {
    if (other.compareTag(ballTag)) onHitBallStayHandler.invoke(*this, getTouchPoint(*other.transform()));
}

void BallTrigger::onDestroy() {
    onHitBallHandler.clear();
    onHitBallStayHandler.clear();
}
