/*
 * Turns a pull on the ground into a shot direction and power, like a slingshot: the shot goes
 * opposite to the drag. start measures how long a full-power drag is and sets the sector limits,
 * then update runs the gesture through onStartDrag, refreshView and, on release, reset or onDone.
 * A release outside the allowed sector flashes the cone and leaves the object ready for another
 * try; an accepted one calls the callback and destroys it. The arrow, restrain line, cone and hint
 * are optional and tested before use.
 */
#include "controls/DragBallDirtection.h"

#include <algorithm>
#include <cmath>

#include "career/Cookie.h"
#include "controls/AIStateKinds.h"
#include "controls/DragAssist.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "core/UICamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kRunShootExtraAimed = 8;  // degrees beyond the posts for a run-up facing the goal
constexpr float kRunShootExtra = 15;
constexpr float kCornorMinAngle = 1.134464f;  // 65 degrees

// Radians from the x axis towards z, so straight ahead along z is 90 degrees. The sector and
// getNowRadian share this measure; the cone's yaw does not.
float groundAngle(Vector3 from, Vector3 to) {
    return std::atan2(to.z - from.z, to.x - from.x);
}

bool isDribbleKick() {
    const KickLevelData* data = LevelDataGenerator::data();
    return data && data->isDribble();
}

}  // namespace

DragBallDirtection* DragBallDirtection::create(CallBack callBack) {
    // An existing instance is returned with the callback it already has; the new one is dropped.
    if (DragBallDirtection* existing = instance()) return existing;
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* drag = go->getComponent<DragBallDirtection>();
    if (!drag) drag = go->addComponent<DragBallDirtection>();
    drag->callBack = std::move(callBack);
    return drag;
}

DragBallDirtection::Sector DragBallDirtection::sector(Vector3 ball, Vector3 leftPost, Vector3 rightPost,
                                                      float extraDegrees, float minRestrainRadian) {
    // Expects the right post at the smaller angle. Ball at the origin, posts at x 3 and -3, z 10:
    // 73.3 and 106.7 degrees, and 15 extra give 58.3 to 121.7. That is 63.4 wide, so a minimum of
    // 65 adds 0.8 on each side.
    Sector s{groundAngle(ball, rightPost) - extraDegrees * Mathf::Deg2Rad,
             groundAngle(ball, leftPost) + extraDegrees * Mathf::Deg2Rad};
    const float width = s.maxRadian - s.minRadian;
    if (width < minRestrainRadian) {
        const float half = (minRestrainRadian - width) / 2;
        s.maxRadian += half;
        s.minRadian -= half;
    }
    return s;
}

float DragBallDirtection::getNowRadian(Vector3 dir, float minRadian) {
    float degrees = std::atan2(dir.z, dir.x) * Mathf::Rad2Deg;
    // atan2 jumps from 180 to -180, which would put a direction just past 180 below the sector.
    // With a positive lower bound, -170 becomes 190 and falls inside a sector of 150 to 200.
    if (degrees < 0 && minRadian > 0) degrees += 360;
    return degrees * Mathf::Deg2Rad;
}

void DragBallDirtection::awake() {
    _instance = this;
    da = getComponent<DragArrow>();
    _restrainLine = getComponent<DragBallRestrainLine>();
    cone = getComponentInChildren<Cone>(true);
}

void DragBallDirtection::onDestroy() {
    // Clears the shared pointer only if it still points here, so a newer instance stays
    // registered.
    if (_instance == this) _instance.reset();
}

void DragBallDirtection::start() {
    maxDragDis = getMaxDragDis();
    ACam* cam = KickSceneInit::enabledCam();
    if (cam && cam->isCornorCam()) maxDragDis *= CORNOR_DRAG;
    if (cone) cone->setVisible(false);
    if (_restrainLine) _restrainLine->setVisible(false);
    if (da) da->setVisible(false);
    // Returns before the hint is created, so a disabled drag has none.
    if (KickSession::isReplay || isDribbleKick()) {
        setEnabled(false);
        return;
    }
    // refreshView divides by maxDragDis, so it must be positive; written this way the test also
    // catches NaN.
    if (!(maxDragDis > 0)) {
        // Without a gameplay camera looking at the ground no drag can be measured.
        engine::Log::error("DragBallDirtection: no view of the ground to measure a drag in");
        setEnabled(false);
        return;
    }
    hint = DragHintEffect::create();
    setSectorLimits();
    if (Cookie::enableDragAssist()) DragAssist::create(this);
}

void DragBallDirtection::setSectorLimits() {
    KickSession* session = KickSession::instance();
    engine::GameObject* kickerObject = session ? session->playerKicker.get() : nullptr;
    APlayer* kicker = kickerObject ? kickerObject->getComponent<APlayer>() : nullptr;
    // A run-up shot takes precedence over the corner camera: it drops the minimum width and sets
    // its own margin. If neither applies, both limits keep their initial values.
    if (auto* run = kicker ? kicker->currentAIAs<RunShootAIKind>() : nullptr) {
        _minRestrainAngle = 0;
        extra = run->useRestrainAngle() ? kRunShootExtraAimed : kRunShootExtra;
    } else if (ACam* cam = KickSceneInit::enabledCam(); cam && cam->isCornorCam()) {
        _minRestrainAngle = kCornorMinAngle;
    }
}

float DragBallDirtection::getMaxDragDis() {
    ACam* acam = KickSceneInit::enabledCam();
    const engine::Camera* cam = acam ? acam->cam.get() : nullptr;
    if (!cam) return 0;
    auto ground = [cam](Vector3 viewport) {
        engine::Ray ray = cam->viewportPointToRay(viewport);
        return MatchHelper::getCollidePlanelPoint(ray.origin, ray.direction(), Vector3::zero, Vector3::up);
    };
    // A ninth of the ground depth between two opposite corners of the view: corners at z 2 and z
    // 29 make 3 m a full-power drag.
    return std::fabs(ground({1, 1, 0}).z - ground({0, 0, 0}).z) / 9;
}

engine::Transform* DragBallDirtection::ballTrans() const {
    ObjectsInScene* objects = ObjectsInScene::instance();
    if (objects && objects->ball) return objects->ball->transform();
    Ball* ball = Ball::instance();
    return ball ? ball->transform() : nullptr;
}

std::optional<Vector3> DragBallDirtection::getDownPos() const {
    ACam* acam = KickSceneInit::enabledCam();
    engine::Transform* ball = ballTrans();
    if (!acam || !acam->cam || !ball) return std::nullopt;
    engine::Ray ray = acam->cam->screenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, Layers::maskOf(Layers::GROUND)))
        return std::nullopt;
    // The ball's height replaces that of the hit, so bumps in the ground do not tilt the drag or
    // add to its length.
    return Vector3{hit.point.x, ball->position().y, hit.point.z};
}

bool DragBallDirtection::isMeetMinDragDis() const {
    // If the pointer is off the ground at release, the last point seen while dragging is used.
    Vector3 now = getDownPos().value_or(_endPos);
    return Vector3::Distance(now, _downPos) > minDragPercent * maxDragDis;
}

void DragBallDirtection::update() {
    KickSession* session = KickSession::instance();
    // A time scale of 0 also stops input here, so a pause neither starts nor ends a drag.
    if (!session || !session->isControlEnable || !session->isFirstBallReady || engine::Time::timeScale() == 0)
        return;
    if (session->playing() && (session->powerAndDirSelected || session->isDribble)) {
        engine::destroy(gameObject());
        return;
    }
    if (engine::Input::getMouseButtonDown(0) && !UICamera::isHitUI()) {
        if (auto p = getDownPos()) onStartDrag(*p, true);
    }
    // The release frame does not refresh the view, so power and direction are those of the last
    // frame with the button held.
    if (engine::Input::getMouseButtonUp(0)) {
        if (_isDragingBall) {
            // Inside the dead zone, or a quick flick short of full power: no shot.
            const bool flick =
                engine::Time::time() - _startDragTime < FLICK_TIME && powerPercent < FLICK_POWER;
            if (!isMeetMinDragDis() || flick) {
                reset();
            } else {
                onDone();
            }
        }
        _isDragingBall = false;
    } else if (_isDragingBall) {
        // When the ray misses the ground the last view stays as it was.
        if (auto p = getDownPos()) refreshView(*p);
    }
}

void DragBallDirtection::onStartDrag(Vector3 downPos, bool realDrag) {
    _downPos = downPos;
    _endPos = downPos;
    _realDrag = realDrag;
    _isDragingBall = true;
    if (cone) cone->setVisible(false);
    if (hint) hint->onStartDrag();
    _startDragTime = engine::Time::time();
}

void DragBallDirtection::refreshView(Vector3 endPos) {
    _dir = _downPos - endPos;
    // Needs the new _dir, and also redraws the restrain line.
    checkIsOutOfRange();
    _endPos = endPos;
    const float d = std::min(maxDragDis, Vector3::Distance(_downPos, endPos));
    // Power is the share of the full drag: with maxDragDis 3, a pull of 1.5 m gives 0.5 and one of
    // 5 m gives 1.
    const float r = d / maxDragDis;
    _dragLongEnough = r >= minDragPercent;
    if (da) da->setVisible(_dragLongEnough);
    if (engine::Transform* ball = ballTrans())
        transform()->setPosition(ball->position() + Vector3::up * ARROW_LIFT);
    // A zero pull has no heading, so the arrow keeps its last one.
    if (_dir != Vector3::zero) transform()->setRotation(engine::Quaternion::LookRotation(_dir, Vector3::up));
    powerPercent = Mathf::Clamp01(r);
    if (da) da->setPowerPercent(powerPercent);
}

void DragBallDirtection::onDone() {
    // Judged again at release, since dragging out of the sector is allowed and only the shot is
    // refused.
    if (checkIsOutOfRange()) {
        reset();
        coneFlash();
        return;
    }
    CallBack done = callBack;
    // Taken from the transform, so the shot goes exactly where the arrow points.
    const Vector3 dir = transform()->forward();
    if (done) done(dir, powerPercent);
    engine::destroy(gameObject());
}

void DragBallDirtection::reset() {
    if (da) da->setVisible(false);
    if (_restrainLine) _restrainLine->setVisible(false);
    _isDragingBall = false;
    _dragLongEnough = false;
    if (hint) hint->onEndDrag();
}

DragBallDirtection::Sector DragBallDirtection::currentSector() const {
    ObjectsInScene* objects = ObjectsInScene::instance();
    engine::Transform* ball = ballTrans();
    if (!objects || !objects->leftPostTrans || !objects->rightPostTrans || !ball) return {};
    return sector(ball->position(), objects->leftPostTrans->position(), objects->rightPostTrans->position(),
                  extra, _minRestrainAngle);
}

bool DragBallDirtection::checkIsOutOfRange() {
    if (!restrainToShootDir) return false;
    if (_restrainLine) _restrainLine->setVisible(true);
    const Sector s = currentSector();
    const float now = getNowRadian(_dir, s.minRadian);
    // Both bounds belong to the sector; a direction exactly on an edge is accepted.
    const bool out = now > s.maxRadian || now < s.minRadian;
    if (_restrainLine) {
        if (engine::Transform* ball = ballTrans())
            _restrainLine->draw(ball->position(), s.minRadian, s.maxRadian);
        _restrainLine->setIsOutOfRange(out);
    }
    return out;
}

void DragBallDirtection::coneFlash() {
    if (!cone) return;
    const Sector s = currentSector();
    // The cone wants half the width in degrees: a sector of 58.3 to 121.7 gives 31.7.
    cone->anglefov = std::fabs(s.maxRadian - s.minRadian) * Mathf::Rad2Deg / 2;
    // This object turns with the drag, while the cone's yaw below is measured from the world's z
    // axis, so the inherited turn has to be undone.
    cone->transform()->setRotation(engine::Quaternion::identity);
    ObjectsInScene* objects = ObjectsInScene::instance();
    engine::Transform* ball = ballTrans();
    if (objects && objects->doorTrans && ball) {
        Vector3 toDoor = MatchHelper::getNoYVec(objects->doorTrans->position() - ball->position());
        // The arguments are swapped compared with groundAngle because the cone counts from z
        // towards x: a goal straight ahead is 0 here and 90 degrees there.
        cone->degreeY = std::atan2(toDoor.x, toDoor.z) * Mathf::Rad2Deg;
    }
    cone->flash();
}
