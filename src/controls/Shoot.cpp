/*
 * Turns prepared shot data into the ball's velocity and spin, and decides whether opponents crowd
 * the strike. setBallShootData stores the impulse and the eased touch point. realShoot later
 * scales that impulse by strike and foot and hands it to launch, so the data must be set before
 * the boot's contact. Kick-wide flags, power and counters live in KickSession, which the player's
 * tap, takeShotAt and the strike share. After the launch, isShootBlocked reads the stored impulse
 * again to choose whether the ball ignores opponents at first.
 */
#include "controls/Shoot.h"

#include <array>

#include "career/BuffUtil.h"
#include "career/TalentsUtil.h"
#include "controls/BallDropTalent.h"
#include "controls/SetBallIgnoreEnemey.h"
#include "controls/ShootMath.h"
#include "controls/SkillUtil.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/KickSound.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "levelgen/LevelDataGenerator.h"
#include "services/SoundManager.h"

using engine::Physics;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kNear = 0.5f;  // m: an opponent this close blocks over a wide angle
constexpr float kClose = 1.35f;
constexpr float kCloseAngle = 55;  // degrees
constexpr float kPowerItemTouch = 0.28f;
constexpr float kPowerItemForce = 0.05f;  // of maxForce, on each axis
constexpr float kDangerRay = 50;
// Much shorter than the danger ray: just opponents within 2.5 m of the ball can close a line to
// the goal.
constexpr float kGoalRay = 2.5f;
constexpr float kGoalCapsuleRadius = 0.35f;

Vector3 flat(Vector3 v) {
    return MatchHelper::getNoYVec(v);
}

float flatDistance(Vector3 a, Vector3 b) {
    return flat(b - a).magnitude();
}

// An opponent at p crowds a line from the ball along dir: within 0.5 m inside wideAngle, or within
// 1.35 m inside 55 degrees.
bool crowds(Vector3 ballPos, Vector3 p, Vector3 dir, float wideAngle) {
    // Height is left out of both measures. The angle is unsigned, so a wideAngle of 90 covers the
    // whole half-plane ahead. An opponent 0.4 m away at 80 degrees then crowds the line, while one
    // 1 m away at 80 degrees does not, as 55 is the limit there.
    const float d = flatDistance(ballPos, p);
    const float a = Vector3::Angle(flat(p - ballPos), dir);
    return (d < kNear && a < wideAngle) || (d < kClose && a < kCloseAngle);
}

}  // namespace

void Shoot::setBallShootData(Vector3 shootDir, float powerPercent, Vector2 touchPoint) {
    // The raw point is kept beside the eased one because realShoot tests the power item against
    // it. Easing moves a sideways 0.28 out to about 0.43, which would fail that test.
    oldTouchPoint = touchPoint;
    ShootMath::Prepared prepared = ShootMath::prepare(shootDir, powerPercent, touchPoint, maxForce);
    _force = prepared.force;
    _touchPoint = prepared.touchPoint;
    if (KickSession* session = KickSession::instance()) {
        session->isPlayingAni = true;
        session->touchedBigBall = true;
    }
}

void Shoot::start() {
    // With no kept burst, showEffect falls back to a temporary one, so leaving here early does no
    // harm to a strike.
    if (KickSession::isReplay || _effect || !world().hasTemplate(SHOOT_EFFECT)) return;
    _effect = world().instantiate(SHOOT_EFFECT);
    if (_effect) _effect->setActive(false);
}

void Shoot::realShoot(ShootAction type, std::string_view shootAniName) {
    KickSession* session = KickSession::instance();
    if (!session) {
        engine::Log::error("Shoot: a strike without a kick session");
        return;
    }
    // These fields are written before the early returns, so a missed touch also counts in
    // shootedNum and updates the time and place of the last shot.
    session->isFirstBallReady = true;
    session->setPlaying(true);
    session->shootedNum += 1;
    session->shootTime = engine::Time::time();
    session->lastShootPos = transform()->position();
    if (session->isLose() || session->holded || session->willLose()) return;
    // A missed touch ends here, before any impulse is applied: the ball keeps the motion
    // onMissTouchBall gave it.
    if (session->dontCatchBall) {
        resetDataAfterShoot();
        return;
    }
    session->lastShootAni = std::string(shootAniName);

    Ball* ball = getComponent<Ball>();
    // Works on a copy, so _force stays as prepared. The cut needs the ball's radius; without a
    // Ball the radius is 0 and groundCut returns the impulse unchanged.
    Vector3 f = ShootMath::strike(_force, type);
    f = ShootMath::groundCut(f, transform()->position().y, ball ? ball->ballRadius() : 0.0f);
    // The item's push is added after this ratio, so foot skill does not scale it. At the default
    // maxForce it is 0.165 * 0.05 = 0.00825 on each axis.
    f *= SkillUtil::getPowerRatio(shootAniName);
    if (oldTouchPoint.magnitude() <= kPowerItemTouch && BuffUtil::addPower())
        f += Vector3::one * (maxForce * kPowerItemForce);
    launch(f);

    if (ball) {
        // The drop and spin ratios are written after reset(), so this strike's values are the ones
        // that stand.
        ball->reset();
        ball->dropRatio = SkillUtil::getDropRatio(shootAniName);
        ball->spinRatio = SkillUtil::getCurveRatio(shootAniName);
    }
    // The second argument grows with the drag's power, from 0.1 at power 0 through 0.5 at half
    // power to 0.9 at full power.
    KickSound::playSound(SoundManager::kickBallSound, 0.8f * session->powerPercent + 0.1f);
    showEffect(transform()->position());
    session->kickBallEffect = true;
    resetDataAfterShoot();
    // Reads _force, which resetDataAfterShoot leaves alone. An ignore component from an earlier
    // strike is reused and started again through init().
    if (isShootBlocked()) {
        auto* ignore = getComponent<SetBallIgnoreEnemey>();
        if (!ignore) ignore = gameObject()->addComponent<SetBallIgnoreEnemey>();
        ignore->init();
    }
    if (TalentsUtil::isObtained(TalentsID::BALL_DROP)) BallDropTalent::create();
}

// The kept burst starts over where the ball is struck; one still bursting from a strike just before
// goes on, and this strike has one of its own, as every strike had.
void Shoot::showEffect(Vector3 at) {
    engine::GameObject* effect = _effect.get();
    // The temporary burst is destroyed after SHOOT_EFFECT_LIFE; the kept one is not given to
    // destroy, so later strikes can use it.
    if (!effect || effect->activeSelf()) {
        effect = engine::instantiate(SHOOT_EFFECT);
        if (!effect) return;
        engine::destroy(effect, SHOOT_EFFECT_LIFE);
    }
    // Placed before it is activated, so the burst does not begin at its former position.
    effect->transform()->setPosition(at);
    effect->setActive(true);
}

// The ball leaves the boot: free of the ground-only layer, dynamic, lifted clear of the grass, with the
// impulse and the spin of the strike.
void Shoot::launch(Vector3 f) {
    KickSession* session = KickSession::instance();
    if (Ball* ball = getComponent<Ball>()) {
        ball->setOnlyCollideGround(false);
        ball->grounded = false;
    }
    BallBody* body = getComponent<BallBody>();
    if (!body) {
        engine::Log::error("Shoot: the ball has no body");
        return;
    }
    body->setKinematic(false);
    // The old motion is cleared, so an exit on the mass check below leaves the ball at rest,
    // dynamic and lifted, with no leftover speed.
    body->setVelocity(Vector3::zero);
    if (auto* collider = getComponent<engine::Collider>()) collider->setEnabled(true);
    body->setPosition(body->position() + Vector3::up * LIFT_AT_LAUNCH);
    auto* rig = getComponent<engine::Rigidbody>();
    // Without a rigidbody the mass counts as 1 and the impulse is used directly as the velocity.
    const float mass = rig ? rig->mass() : 1.0f;
    if (mass <= 0) {
        engine::Log::error("Shoot: the ball has no mass");
        return;
    }
    // Impulse over mass gives the speed: 0.165 N·s on a mass of 0.01 kg would give 16.5 m/s.
    body->setVelocity(f / mass);
    // The limit is set before the spin. With the default maxTorque a full sideways strike at power
    // 0.8 asks for 50 * 0.4 * 1.2 = 24 rad/s of side spin, more than the 18 allowed.
    if (rig) rig->setMaxAngularVelocity(MAX_ANGULAR_SPEED);
    body->setAngularVelocity(ShootMath::spin(_touchPoint, session ? session->powerPercent : 0.0f, maxTorque));
}

void Shoot::onMissTouchBall() {
    BallBody* body = getComponent<BallBody>();
    KickSession* session = KickSession::instance();
    if (!body || !session) return;
    // The ball is made dynamic again and given the session's recorded velocity; the prepared force
    // plays no part.
    body->setKinematic(false);
    body->setVelocity(session->lastBallVel());
}

void Shoot::resetDataAfterShoot() {
    if (KickSession* session = KickSession::instance()) {
        session->usingHead = false;
        session->playerVelAfterAcceptBall = Vector3::zero;
    }
}

bool Shoot::isShootBlocked() const {
    KickSession* session = KickSession::instance();
    if (!session) return false;
    // On a pass level no opponent is ever ignored. Missing level data does not end the test.
    if (const KickLevelData* data = LevelDataGenerator::data(); data && data->isPass()) return false;
    const Vector3 ballPos = transform()->position();
    if (passesBlocked(ballPos)) return true;
    Vector3 along = flat(_force);
    // The trigger layer has to be queried with Collide, or its triggers could be skipped. A shot
    // whose flat direction meets no danger trigger within 50 m is not treated as a shot at goal,
    // and the tests below are left out.
    if (!Physics::Raycast(ballPos, along, kDangerRay, Layers::maskOf(Layers::DOOR_DANGER_TRIGGER),
                          engine::QueryTriggerInteraction::Collide))
        return false;
    for (const auto& enemey : session->enemeys) {
        APlayer* player = enemey ? enemey->getComponent<APlayer>() : nullptr;
        engine::Transform* at = player && player->armatureTrans ? player->armatureTrans.get()
                                                                : (enemey ? enemey->transform() : nullptr);
        // The line tested runs to the goal's centre, not along the shot. At 120 degrees even an
        // opponent slightly behind the ball counts when within 0.5 m.
        if (at && crowds(ballPos, at->position(), flat(GameConfig::doorPos - ballPos), 120)) return true;
    }
    return goalBlocked(ballPos);
}

// A team-mate the ball could be played to has an opponent right in the way.
bool Shoot::passesBlocked(Vector3 ballPos) const {
    // Used without a null check: isShootBlocked has already made sure of the session, and a new
    // caller must do the same.
    KickSession* session = KickSession::instance();
    for (const auto& mate : session->teamMates) {
        // The last player to hit the ball is no target for a pass.
        if (!mate || mate == session->lastHitBallPlayer) continue;
        const Vector3 toMate = flat(mate->transform()->position() - ballPos);
        for (const auto& enemey : session->enemeys) {
            if (enemey && crowds(ballPos, enemey->transform()->position(), toMate, 90)) return true;
        }
    }
    return false;
}

// Opponents stand across all three lines to the goal: to either post side and to the centre.
bool Shoot::goalBlocked(Vector3 ballPos) const {
    const int enemey = Layers::maskOf(Layers::ENEMEY);
    const float half = GameConfig::doorWidth / 2;
    const std::array<float, 3> xs{GameConfig::doorPos.x - half, GameConfig::doorPos.x + half,
                                  GameConfig::doorPos.x};
    for (float x : xs) {
        const Vector3 dir = Vector3{x, ballPos.y, GameConfig::doorPos.z} - ballPos;
        // The thin ray is tried first. If it misses, a capsule 0.35 m in radius looks for an
        // opponent standing just beside the line. One line clear of both is enough for the goal to
        // count as open.
        if (Physics::Raycast(ballPos, dir, kGoalRay, enemey)) continue;
        if (!Physics::CapsuleCast(ballPos, ballPos + Vector3::up, kGoalCapsuleRadius, dir, kGoalRay, enemey))
            return false;
    }
    return true;
}

void Shoot::takeShotAt(engine::Vector3 target, float powerPercent, engine::Vector2 touchPoint) {
    KickSession* session = KickSession::instance();
    Ball* ball = Ball::instance();
    Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr;
    if (!session || !shoot) return;
    engine::Vector3 dir = target - ball->transform()->position();
    // The target's height is dropped; the lift comes from the touch point alone.
    dir.y = 0;
    session->shootDir = dir.normalized();
    session->powerPercent = powerPercent;
    session->touchPoint = touchPoint;
    session->powerAndDirSelected = true;
    session->choosedTouchPoint = true;
    session->playerControlTime += 1;
    // This prepares the shot without launching it. The session is filled first because the strike
    // reads its power from there.
    shoot->setBallShootData(session->shootDir, powerPercent, touchPoint);
}
