/*
 * Runs shot after shot in one coroutine: it resets the ball and the session, announces that the
 * ball was received, waits while the player aims and taps, plays the strike and then logs the
 * flight. KickSession carries the player's choices into the loop, which ends when no session is
 * found at the start of a turn. The ball does not leave with the strike's start but with the
 * animation's contact event, which arrives outside the coroutine. The two sides meet in _struck:
 * the loop clears it before the strike and waits on it, and onContact sets it.
 */
#include "content/ShootTestKicker.h"

#include <algorithm>
#include <cstdio>

#include "controls/BigBall3D.h"
#include "controls/Shoot.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/TrailRenderer.h"

using engine::Vector3;

namespace {

constexpr float kBehind = 0.55f;     // m behind the ball along the shot, to strike
constexpr float kBeside = 0.25f;     // m to its left: the right foot strikes it
constexpr float kWaitBehind = 1.6f;  // m, clear of the camera's view of the ball while the player aims
constexpr float kWaitBeside = 1.1f;

std::string fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

}  // namespace

// Both names must match, so a contact event from another state's clip does not release the ball.
void ShootTestContact::onAnimationEvent(const engine::AnimationEvent& event, const std::string& stateName) {
    if (event.name == "contact" && stateName == ShootTestKicker::STRIKE && kicker) kicker->onContact();
}

void ShootTestKicker::start() {
    _ani = getComponent<AniControler>();
    startRoutine(play());
}

engine::Routine ShootTestKicker::play() {
    // The shot control listens from the end of the scene's first frame.
    co_await engine::nextFrame();
    for (;;) {
        prepare();
        KickSession* session = KickSession::instance();
        if (!session) co_return;
        session->onRecieveBallHandler.invoke();
        // The session is looked up again at each check, as the wait spans many frames. A vanished
        // session also ends the wait, instead of leaving the routine stuck on it.
        co_await engine::until([] {
            KickSession* s = KickSession::instance();
            return !s || s->powerAndDirSelected;
        });
        co_await engine::nextFrame();
        co_await engine::nextFrame();
        logBigBall();
        // Either flag lets the kicker go on, so the strike follows dontCatchBall as well as a tap
        // on the ball.
        co_await engine::until([] {
            KickSession* s = KickSession::instance();
            return !s || s->touchedBigBall || s->dontCatchBall;
        });
        // Cleared before the strike starts. Cleared later, it could wipe out a contact already
        // reported, and the wait below would not end.
        _struck = false;
        if (KickSession* s = KickSession::instance()) placeBehindBall(s->shootDir, kBehind, kBeside);
        if (_ani) _ani->crossFade(STRIKE, 0.05f);
        co_await engine::until([this] { return _struck; });
        co_await watchFlight();
    }
}

// The ball back on its spot and held, the kicker behind it, a fresh kick.
void ShootTestKicker::prepare() {
    KickSession* session = KickSession::instance();
    Ball* ball = Ball::instance();
    BallBody* body = ball ? ball->getComponent<BallBody>() : nullptr;
    // With either one gone nothing is reset, so the session and the ball do not end up half
    // prepared.
    if (!session || !body) return;
    // The fields below are written after revive(), so theirs are the values the kick starts with.
    session->revive();
    session->setPlaying(false);
    session->isFirstBallReady = true;
    session->lastAction = ShootType::FREE_KICK;
    session->setLastBallVel(Vector3::zero);
    // The kicker is his own only team-mate, the last to touch the ball and its holder, so the
    // scene needs no other player.
    session->teamMates = {gameObject()};
    session->playerKicker = gameObject();
    session->lastHitBallPlayer = gameObject();
    session->setHoldingBallTeamMate(gameObject());
    if (ball->tail) {
        if (auto* trail = ball->tail->getComponent<engine::TrailRenderer>()) trail->clear();
    }
    body->setKinematic(true);
    // The centre sits one radius above the ground at y 0, so the ball rests on it. Without a
    // positive radius the height of spot is used.
    body->setPosition({spot.x, ball->ballRadius() > 0 ? ball->ballRadius() : spot.y, spot.z});
    body->setAngularVelocity(Vector3::zero);
    ball->setEnableTail(false);
    // No shot direction is chosen yet, so he lines up with the goal.
    placeBehindBall(MatchHelper::getNoYVec(GameConfig::doorPos - spot), kWaitBehind, kWaitBeside);
    if (_ani) _ani->crossFade("Stand", 0.1f);
}

// Works on the ground plane, so he stands upright at y 0 whatever the height of dir. With spot (0,
// 0, 20), dir along +z, behind 0.55 and beside 0.25, right is +x and he stands at (-0.25, 0,
// 19.45). A dir with no length on the ground falls back to the world's forward.
void ShootTestKicker::placeBehindBall(Vector3 dir, float behind, float beside) {
    Vector3 forward = MatchHelper::getNoYVec(dir).normalized();
    if (forward == Vector3::zero) forward = Vector3::forward;
    const Vector3 right = Vector3::Cross(Vector3::up, forward);
    const Vector3 ground{spot.x, 0, spot.z};
    transform()->setPositionAndRotation(ground - forward * behind - right * beside,
                                        engine::Quaternion::LookRotation(forward));
}

// Where the magnified ball rests on the screen, for scripted taps.
void ShootTestKicker::logBigBall() {
    BigBall3D* big = engine::World::current()->findObjectOfType<BigBall3D>();
    if (!big || !big->cam) return;
    const Vector3 centre = big->cam->worldToScreenPoint(big->transform()->position());
    // A point one radius above the centre is projected too; the difference in y is the radius on
    // the screen.
    const Vector3 top =
        big->cam->worldToScreenPoint(big->transform()->position() + Vector3::up * big->ballRadius);
    engine::Log::debug("ShootTest big ball at " + fixed(centre.x) + " " + fixed(centre.y) + " radius " +
                       fixed(top.y - centre.y));
}

void ShootTestKicker::onContact() {
    // One strike gives one shot: further contacts are ignored until the loop clears the flag.
    if (_struck) return;
    Ball* ball = Ball::instance();
    Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr;
    if (!shoot) return;
    _struck = true;
    ++_shots;
    shoot->realShoot(ShootAction::NORMAL, STRIKE);
}

// Follows the ball until it reaches the goal line, stops or the time is up, and logs how it flew.
engine::Routine ShootTestKicker::watchFlight() {
    Ball* ball = Ball::instance();
    BallBody* body = ball ? ball->getComponent<BallBody>() : nullptr;
    KickSession* session = KickSession::instance();
    if (!body || !session) co_return;
    // Touch point and start are copied at the strike, so the log still describes this shot if the
    // session changes during the flight.
    const engine::Vector2 touch = session->touchPoint;
    const Vector3 from = body->position();
    co_await engine::nextFrame();
    // The ball's heading one frame after the strike is the straight line against which the curl is
    // measured.
    const Vector3 line = MatchHelper::getNoYVec(body->velocity()).normalized();
    const Vector3 right = Vector3::Cross(Vector3::up, line);
    float side = 0;
    float peak = from.y;
    const float began = engine::Time::time();
    // Runs for the whole flightTime, even after the ball has crossed the line.
    while (engine::Time::time() - began < flightTime) {
        const Vector3 p = body->position();
        peak = std::max(peak, p.y);
        // Only samples short of the goal line count for side, while peak takes them all. For a
        // line along +z, a ball 1.5 m towards +x of it gives side 1.5.
        if (p.z < GameConfig::doorPos.z) side = Vector3::Dot(MatchHelper::getNoYVec(p - from), right);
        co_await engine::nextFrame();
    }
    const bool goal = session->isWin();
    engine::Log::debug("ShootTest shot " + std::to_string(_shots) + ": touch " + fixed(touch.x) + " " +
                       fixed(touch.y) + " side " + fixed(side) + " peak " + fixed(peak) +
                       (goal ? " goal" : " no goal"));
}
