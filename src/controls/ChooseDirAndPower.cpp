/*
 * Sweeps an arrow between the goal posts until a tap fixes the shot's direction, then reports it
 * once and destroys itself. start and update both run step, which places the arrow at the ball,
 * hides it until the session's first ball is ready, and only then lets updateDir turn it and reads
 * the tap. The session can also end it early, when power and direction have been selected
 * elsewhere.
 */
#include "controls/ChooseDirAndPower.h"

#include <algorithm>
#include <cmath>

#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// Yaw of a horizontal direction, -180 to 180 degrees.
float yawOf(Vector3 dir) {
    return std::atan2(dir.x, dir.z) * Mathf::Rad2Deg;
}

}  // namespace

ChooseDirAndPower* ChooseDirAndPower::create(CallBack callBack) {
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* input = go->getComponent<ChooseDirAndPower>();
    if (!input) input = go->addComponent<ChooseDirAndPower>();
    input->callBack = std::move(callBack);
    return input;
}

Vector3 ChooseDirAndPower::getDirection() const {
    return arrowTrans ? arrowTrans->forward() : Vector3::forward;
}

void ChooseDirAndPower::start() {
    if (arrow) arrowTrans = arrow->transform();
    step();
}

void ChooseDirAndPower::update() {
    step();
}

void ChooseDirAndPower::step() {
    KickSession* session = KickSession::instance();
    if (!session || !arrowTrans) return;
    if (startPoint) arrowTrans->setPosition(startPoint->position() + Vector3::up * ARROW_LIFT);
    if (session->powerAndDirSelected) {
        engine::destroy(gameObject());
        return;
    }
    engine::Transform* graphic = arrowTrans->childCount() > 0 ? arrowTrans->child(0) : nullptr;
    if (graphic) graphic->gameObject()->setActive(session->isFirstBallReady);
    if (!session->isFirstBallReady) return;
    ++_frame;
    if (_dirChoosed) return;
    // Turning comes before the tap is read, so the reported direction includes this frame's
    // movement.
    updateDir();
    if (engine::Input::getMouseButtonDown(0)) {
        _dirChoosed = true;
        _powerChoosed = true;
        _chooseDirFrame = _frame;
        _currentPower = 1;
        if (arrow) arrow->setPowerPercent(_currentPower);
        // The callback is moved out and cleared before it is called, so it cannot be called a
        // second time from here.
        CallBack done = std::move(callBack);
        callBack = nullptr;
        if (done) done(getDirection(), _currentPower);
        engine::destroy(gameObject());
    }
}

void ChooseDirAndPower::updateDir() {
    if (!leftPoint || !rightPoint) return;
    const Vector3 at = arrowTrans->position();
    const Vector3 toLeft = MatchHelper::getNoYVec(leftPoint->position() - at);
    const Vector3 toRight = MatchHelper::getNoYVec(rightPoint->position() - at);
    // With the posts at yaws -10 and 12, lo is -10 and span 22; 15 extra degrees make the sweep
    // run from -25 to 27.
    const float lo = std::min(yawOf(toLeft), yawOf(toRight));
    const float span = Vector3::Angle(toLeft, toRight);
    Vector3 euler = arrowTrans->eulerAngles();
    // Brings the yaw into -180 to 180 to match yawOf: 350 becomes -10.
    float c = Mathf::DeltaAngle(0, euler.y);
    if (c > lo + span + extraAngleY) {
        c = lo + span + extraAngleY;
        rotDir = -1;
    } else if (c < lo - extraAngleY) {
        c = lo - extraAngleY;
        rotDir = 1;
    }
    // The step is added after the clamp, so the arrow may pass a limit by one frame's turn before
    // it is put back and reversed.
    euler.y = c + rotSpd * engine::Time::deltaTime() * rotDir;
    arrowTrans->setEulerAngles(euler);
}
