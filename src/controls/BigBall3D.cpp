/*
 * Runs the close-up ball from its entry to the player's tap. init() needs cam and isHeadBall set
 * beforehand; it derives the radius, the view bounds and the starting motion in that order, each
 * step using the last. update() then moves, bounces, rolls and shadows the ball, while
 * lateUpdate() turns a tap into a touch point for onClickHandler. A first tap that misses can
 * start bullet time, whose controller slows this ball through timeScale.
 */
#include "controls/BigBall3D.h"

#include <algorithm>
#include <cmath>

#include "career/TalentsUtil.h"
#include "controls/BulletTimeTallentControler.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/LevelDataGenerator.h"
#include "services/SoundManager.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kBounce = -0.8f;
constexpr float kRollBelow = 0.1f;   // vertical speed under which a bounce ends in rolling
constexpr float kMoveAbove = 0.02f;  // speed under which the ball stays put
constexpr float kRollLoss = 0.06f;   // horizontal speed lost per second while rolling
constexpr float kRollFloor = 0.1f;
constexpr float kRollSlowsTo = 0.45f;  // of the initial speed
constexpr float kSpinDegrees = 12 * 60;
constexpr float kShadowLift = 0.011f;
constexpr float kShadowScale = 3.3f;

float flatSpeed(Vector3 v) {
    return MatchHelper::getNoYVec(v).magnitude();
}

}  // namespace

void BigBall3D::init() {
    if (ACam* acam = KickSceneInit::enabledCam(); acam && acam->light) lightTrans = acam->light->transform();
    auto* sphere = getComponent<engine::SphereCollider>();
    // The world radius is the collider's radius times the scale: 0.5 at scale 0.2 gives 0.1, and a
    // header shrinks that to 0.075. Scale and radius must shrink together, or the bounces and the
    // tap geometry would not match the visible ball.
    ballRadius = (sphere ? sphere->radius() : 0.5f) * transform()->localScale().x;
    if (isHeadBall) {
        transform()->setLocalScale(transform()->localScale() * HEADER_SCALE);
        ballRadius *= HEADER_SCALE;
    }
    calBounds();
    _startTime = engine::Time::time();
    setPosAndVel();
    // Only a ball that will not move is turned to the camera's horizontal heading.
    if (_vel == Vector3::zero && cam) {
        Vector3 forward = MatchHelper::getNoYVec(cam->transform()->forward());
        if (forward != Vector3::zero) transform()->setRotation(engine::Quaternion::LookRotation(forward));
    }
}

void BigBall3D::calBounds() {
    if (!cam) return;
    const auto corners = cam->calculateFrustumCorners({0, 0, 1, 1}, distance);
    min = cam->transform()->transformPoint(corners[0]);
    max = cam->transform()->transformPoint(corners[2]);
    // The lower bound is raised to one radius so that height ratio 0 rests the ball on the ground
    // at y = 0. The sides are widened by a radius each, putting the centre of an entering ball
    // outside the view's edge.
    min.y = std::max(min.y, ballRadius);
    const Vector3 across = MatchHelper::getNoYVec(max - min).normalized();
    min -= across * ballRadius;
    max += across * ballRadius;
}

Vector3 BigBall3D::posRatioToWorldPos(Vector2 r) const {
    // Across, -1..1 is mapped to 0..1, so x = 0 lands midway between the bounds; y is already a
    // 0..1 ratio.
    const float t = (r.x + 1) / 2;
    return {Mathf::Lerp(min.x, max.x, t), Mathf::Lerp(min.y, max.y, r.y), Mathf::Lerp(min.z, max.z, t)};
}

// The big ball enters from the side the real ball travels from.
void BigBall3D::setPosAndVel() {
    KickSession* session = KickSession::instance();
    const Vector3 lastVel = session ? session->lastBallVel() : Vector3::zero;
    // The random side stands only when the real ball had no sideways speed and is not within 1 m
    // of the goal line, where the left side always wins.
    posRatio.x = engine::Random::value() > 0.5f ? 1.0f : -1.0f;
    if (lastVel.x > 0) posRatio.x = -1;
    if (lastVel.x < 0) posRatio.x = 1;
    if (Ball* ball = Ball::instance();
        ball && std::fabs(ball->transform()->position().z - GameConfig::doorPos.z) < 1)
        posRatio.x = -1;
    const float realHeight = Ball::instance() ? Ball::instance()->transform()->position().y : 0.0f;
    // A real height of 0.975 m gives ratio 0.4, and from 1.375 m upward the ratio stays at 0.6.
    posRatio.y = Mathf::Clamp((realHeight - 0.175f) * 0.5f, 0, 0.6f);

    float s = flatSpeed(lastVel);
    if (session && session->lastAction == ShootType::DRIBBLE) s *= 1.3f;
    // The real speed is compressed into a narrow range: 10 m/s gives 0.275 for an ordinary ball,
    // and after a dribble it counts as 13 m/s, giving about 0.29.
    float speed = isHeadBall ? Mathf::Lerp(0.25f, 0.35f, s / 20) : Mathf::Lerp(0.23f, 0.32f, s / 20);
    if (DifficultyUtil::isForBeginer()) speed *= 0.9f;
    const Vector3 across = MatchHelper::getNoYVec(max - min).normalized();
    _vel = across * (posRatio.x > 0 ? -speed : speed);
    _vel.y = lastVel.y > 0 ? Mathf::Clamp(lastVel.y / 190, 0, 0.7f) : 0.0f;

    const KickLevelData* data = LevelDataGenerator::data();
    // A still ball on the first shot starts mid-view on the ground. Its zero velocity also makes
    // updatePos() skip gravity.
    if (data && data->isBallStatic() && session && session->shootedNum == 0) {
        posRatio = {0, 0};
        _vel = Vector3::zero;
    }
    // Header values come last because they override the height and vertical speed chosen above.
    if (isHeadBall) {
        posRatio.y = 0.55f;
        _vel.y = 0.5f;
        gravity = 0.7f;
    }
    // Taken after every override and without the vertical part, since rolling loss and the
    // bullet-time check both depend on the final horizontal speed.
    initSpd = flatSpeed(_vel);
    transform()->setLocalPosition(posRatioToWorldPos(posRatio));
    initPos = transform()->localPosition();
    updateShadow();
}

void BigBall3D::update() {
    if (engine::Time::time() - _startTime > MOVE_AFTER) updatePos();
}

void BigBall3D::updatePos() {
    const float dt = engine::Time::deltaTime() * timeScale;
    // Returning before gravity is applied keeps a resting ball exactly at rest.
    if (_vel == Vector3::zero) {
        updateShadow();
        return;
    }
    _vel.y -= dt * gravity;
    Vector3 p = transform()->localPosition() + _vel * dt;
    // A landing at 0.5 rebounds at 0.4, while one at 0.125 or slower ends in rolling. Gravity
    // still pulls a rolling ball down a little each frame, and this branch puts it back on the
    // ground with zero vertical speed, which the rolling test below relies on.
    if (p.y < ballRadius) {
        _vel.y *= kBounce;
        if (std::fabs(_vel.y) <= kRollBelow) {
            _vel.y = 0;
        } else if (_vel.y > 0) {
            SoundManager::playSound(SoundManager::groundHitBallSound, 0,
                                    Mathf::Clamp(std::fabs(_vel.y), 0, 0.5f), 1);
        }
        p.y = ballRadius;
    }
    if (_vel.magnitude() > kMoveAbove) transform()->setLocalPosition(p);
    // The ball is out once its horizontal distance from the entry point spans the widened view.
    // The time condition also holds back the flag when the width is zero, as it is without a
    // camera.
    const float width = flatSpeed(max - min);
    if (flatSpeed(transform()->localPosition() - initPos) >= width &&
        engine::Time::time() - _startTime > OUT_AFTER)
        isOut = true;
    float h = flatSpeed(_vel);
    // Rolling slows only down to 45 percent of the entry speed: from 0.3 it loses 0.06 a second
    // and levels off near 0.135. Both components are scaled by the same ratio, so the direction
    // holds.
    if (_vel.y == 0 && h > kRollSlowsTo * initSpd && h > 0) {
        const float slowed = std::max(kRollFloor, h - kRollLoss * dt);
        _vel.x *= slowed / h;
        _vel.z *= slowed / h;
        h = slowed;
    }
    if (h > 0) {
        // The axis is horizontal and square to the travel, so the ball turns the way it rolls; at
        // speed 0.3 that is 216 degrees a second. A purely vertical flight would give no axis,
        // hence the check on h.
        const Vector3 axis = Vector3::Cross(_vel, Vector3::up).normalized();
        transform()->rotate(axis * -(h * kSpinDegrees * dt), engine::Space::World);
    }
    updateShadow();
}

void BigBall3D::updateShadow() {
    if (!shadow) return;
    const Vector3 centre = transform()->position();
    const Vector3 light = lightTrans ? lightTrans->forward() : Vector3::down;
    // Blending the light's direction halfway with straight down keeps the shadow closer beneath
    // the ball than the light alone would.
    const Vector3 dir = Vector3::Lerp(Vector3::down, light, 0.5f);
    const Vector3 ground = MatchHelper::getCollidePlanelPoint(centre + Vector3::up * (ballRadius / 2), dir,
                                                              Vector3::zero, Vector3::up);
    // The small lift keeps the shadow from lying in the same plane as the ground.
    shadow->setPosition(ground + Vector3::up * kShadowLift);
    // The shadow shrinks with height, to 0.9 of its size at 0.25 m and 0.8 at 0.5 m.
    const float scale = transform()->localScale().x * kShadowScale * Mathf::Lerp(1, 0.8f, centre.y * 2);
    shadow->setLocalScale(Vector3::one * scale);
}

std::optional<BigBall3D::Disc> BigBall3D::screenDisc() const {
    if (!cam) return std::nullopt;
    const Vector3 centre = transform()->position();
    const Vector3 c = cam->worldToScreenPoint(centre);
    const Vector3 top = cam->worldToScreenPoint(centre + Vector3::up * ballRadius);
    const Vector3 bottom = cam->worldToScreenPoint(centre - Vector3::up * ballRadius);
    const float r = std::fabs(top.y - bottom.y) / 2;
    // Written as a negation so that a NaN radius is rejected along with zero, before
    // touchPointAt() divides by it.
    if (!(r > 0)) return std::nullopt;
    return Disc{{c.x, c.y}, r};
}

std::optional<Vector2> BigBall3D::touchPointAt(Vector3 screenPoint) const {
    const std::optional<Disc> d = screenDisc();
    if (!d) return std::nullopt;
    // With the disc centred at (400, 300) and a radius of 100 pixels, a tap at (450, 280) gives
    // (0.5, -0.2).
    return Vector2{(screenPoint.x - d->centre.x) / d->radius, (screenPoint.y - d->centre.y) / d->radius};
}

std::optional<Vector3> BigBall3D::pointAt(Vector2 touchPoint) const {
    const std::optional<Disc> d = screenDisc();
    if (!d) return std::nullopt;
    const Vector2 p = d->centre + touchPoint * d->radius;
    const engine::Ray ray = cam->screenPointToRay({p.x, p.y, 0});
    // The nearer crossing of the ray with the ball.
    const Vector3 toCentre = transform()->position() - ray.origin;
    const float along = Vector3::Dot(toCentre, ray.direction());
    // This is the squared half-length of the ray's path through the ball; a negative value means
    // the ray misses. With radius 0.1, the centre 0.65 along the ray and 0.06 off it, the value is
    // 0.0064, so the near face lies at 0.65 - 0.08 = 0.57.
    const float inside = ballRadius * ballRadius - (toCentre.sqrMagnitude() - along * along);
    if (inside < 0) return std::nullopt;
    return ray.getPoint(along - std::sqrt(inside));
}

void BigBall3D::lateUpdate() {
    if (!_clicked && engine::Input::getMouseButtonDown(0)) tap();
}

void BigBall3D::tap() {
    if (!cam) return;
    const Vector3 pointer = engine::Input::mousePosition();
    engine::RaycastHit hit;
    const bool onBall = engine::Physics::Raycast(cam->screenPointToRay(pointer), hit, TAP_RAY,
                                                 Layers::maskOf(Layers::TOUCH_BALL_PANEL),
                                                 engine::QueryTriggerInteraction::Collide) &&
                        hit.gameObject() == gameObject();
    // A hit returns even when no touch point can be worked out, so it never counts as a miss. In
    // that case _clicked stays false and a later tap can still succeed.
    if (onBall) {
        if (auto p = touchPointAt(pointer)) {
            mousePos = pointer;
            _touchPoint = *p;
            _clicked = true;
            if (onClickHandler) onClickHandler(*p);
        }
        return;
    }
    // Only the first miss matters, and it is spent even if the talent is not owned or the ball has
    // no horizontal speed. The ball can still be tapped afterwards.
    if (_clickedOutside) return;
    _clickedOutside = true;
    if (TalentsUtil::isObtained(TalentsID::BULLET_TIME) && initSpd > 0)
        BulletTimeTallentControler::create(this);
}
