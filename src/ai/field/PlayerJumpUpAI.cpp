/*
 * Carries a jumping player from the wait for the ball through take-off, contact and landing. init
 * starts the jump routine, which times itself by the field time, sets a ballistic velocity and
 * calls onReach; that leads to onHit or onMiss, and both start drop. After landing, onDropped
 * schedules the change to PlayerRestoreAI. Neighbouring jumpers affect each other through
 * ballHitByOther, which drop reads to choose the landing.
 */
#include "ai/field/PlayerJumpUpAI.h"

#include <algorithm>

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/keeper/KeeperFlyHorAI.h"
#include "ai/keeper/KeeperJumpUpAI.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BasePlayer.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "core/StateNames.h"
#include "core/ToAniWithTransApply.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

namespace {

constexpr float kTurnTime = 0.35f;      // s
constexpr float kHalfG = 4.905f;        // m/s², half of gravity
constexpr float kNearJumper = 0.8f;     // m
constexpr float kNearFlyingKeeper = 1;  // m
constexpr float kFastLanding = 1.8f;    // m/s along the ground
constexpr float kKeepAway = 0.5f;       // m
constexpr float kKeepAwaySpd = 3;       // m/s

// Tells a standing body from one that is tilted or lying down.
bool upright(const engine::GameObject& go) {
    return Vector3::Approximately(go.transform()->up(), Vector3::up, 1e-3f);
}

}  // namespace

void PlayerJumpUpAI::init() {
    BaseAI::init();
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (myRig) {
        myRig->setVelocity(Vector3::zero);
        myRig->setUseGravity(true);
    }
    const Vector3 to = flat(targetPos - myTrans->position());
    // A target straight above or below gives no direction to turn to.
    if (to.sqrMagnitude() > 0)
        engine::Tween::rotate(myTrans.get(), engine::Quaternion::LookRotation(to), kTurnTime);
    startRoutine(jump());
}

void PlayerJumpUpAI::update() {
    checkPaused();
}

Vector3 PlayerJumpUpAI::getDelta() const {
    return basePlayer ? basePlayer->jumpUpDetal : Vector3::zero;
}

Vector3 PlayerJumpUpAI::headPoint() const {
    return myTrans->position() + getDelta();
}

Vector3 PlayerJumpUpAI::shootDir() const {
    const KickSession* s = fieldai::session();
    return s ? s->shootDir : Vector3::zero;
}

// Waits until take-off is due, plays the crouch-to-jump animation, launches after jumpAniTime and
// reaches the ball when the rest of the time is used up.
engine::Routine PlayerJumpUpAI::jump() {
    const float t0 = engine::Time::time();
    for (;;) {
        const float remaining = time - (engine::Time::time() - t0);
        if (remaining <= TAKE_OFF_LEAD) {
            // From here on, time holds what was left at take-off, and the later waits and
            // calJumpVel count from it. A jump begun late passes straight through the loop.
            time = remaining;
            break;
        }
        if (playerAct && ballTrans)
            playerAct->lookAt(playerAct->bodyTrans.get(), playerAct->headTrans.get(), ballTrans->position(),
                              3, true);
        co_await engine::nextFrame();
    }
    if (playerAct) playerAct->setAniControlBySpeed(false);
    if (player && player->ani) player->ani->play("JumpUp");
    co_await engine::seconds(jumpAniTime);
    if (_replaced) co_return;
    const KickSession* s = fieldai::session();
    // If the ball is held or the kick is being lost he just hops upright instead of aiming at the
    // target.
    _jumpVel = s && (s->holded || s->willLose()) ? Vector3{0, HOP_SPD, 0} : calJumpVel(time - jumpAniTime);
    if (myRig) myRig->setVelocity(_jumpVel);
    co_await engine::seconds(time - jumpAniTime);
    if (_replaced) co_return;
    onReach();
}

// Spreads the ground distance over t, capped at MAX_HOR_SPD, and solves the rise over the whole
// remaining time. The lower bounds on both times prevent division by zero.
Vector3 PlayerJumpUpAI::calJumpVel(float t) const {
    const float flight = std::max(t, MIN_FLIGHT);
    const float whole = std::max(time, MIN_FLIGHT);
    Vector3 hor = flat(targetPos - myTrans->position()) / flight;
    if (hor.magnitude() > MAX_HOR_SPD) hor = hor.normalized() * MAX_HOR_SPD;
    // From rise = v * T - g * T² / 2. For a rise of 0.6 m in 0.5 s that is (0.6 + 1.226) / 0.5,
    // about 3.65 m/s before the clamp.
    const float up = (targetPos.y - myTrans->position().y - getDelta().y + kHalfG * whole * whole) / whole;
    return hor + Vector3::up * std::clamp(up, MIN_UP_SPD, MAX_UP_SPD);
}

void PlayerJumpUpAI::onReach() {
    const KickSession* s = fieldai::session();
    // The kick may have changed during the flight, so the state is read again; he then lands
    // without a header.
    if (s && (s->holded || s->willLose())) {
        startRoutine(drop());
        return;
    }
    if (canTouchBall())
        onHit();
    else
        onMiss();
}

bool PlayerJumpUpAI::canTouchBall() {
    const KickSession* s = fieldai::session();
    if (!s || !ballTrans || s->holded || s->willLose() || s->isLose()) return false;
    const Vector3 head = headPoint();
    const Vector3 b = ballTrans->position();
    const float d = flat(b - head).magnitude();
    const float h = b.y - head.y;
    if (engine::Time::time() - s->shootTime < 0.3f) return false;
    // A ball above the head point must be within 0.65 m along the ground, one level or below
    // within 0.8 m. The height window runs from 0.5 m below up to missDis above.
    const bool reach = h > 0 ? d <= 0.65f : d <= 0.8f;
    return reach && h > -0.5f && h < missDis && !s->holded && !s->willLose();
}

void PlayerJumpUpAI::onHit() {
    startRoutine(drop());
    letNearJumpPlayersFall();
}

void PlayerJumpUpAI::onMiss() {
    startRoutine(drop());
}

// Marks other bodies still in the air near him, so that their own landing shows the collision.
// Those on the ground and the caller himself are skipped.
void PlayerJumpUpAI::letFall(const std::vector<engine::Ref<engine::GameObject>>& list, float keeperJumpDis) {
    const Vector3 me = myTrans->position();
    for (const auto& go : list) {
        if (!go || go.get() == gameObject()) continue;
        const APlayer* body = go->getComponent<APlayer>();
        auto* jumper = body ? body->currentAIAs<PlayerJumpUpAI>() : nullptr;
        if (!jumper || body->grounded) continue;
        if (flat(go->transform()->position() - me).magnitude() < kNearJumper) jumper->ballHitByOther = true;
    }
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const engine::GameObject* keeper = objects ? objects->keeper.get() : nullptr;
    const APlayer* body = keeper ? keeper->getComponent<APlayer>() : nullptr;
    if (!body || body->grounded) return;
    const float d = flat(keeper->transform()->position() - me).magnitude();
    if (auto* jumpUp = body->currentAIAs<KeeperJumpUpAI>(); jumpUp && d < keeperJumpDis)
        jumpUp->ballHitByOther = true;
    // A keeper in a flying save is marked within 1 m, and not while he still needs to rotate.
    if (auto* fly = body->currentAIAs<KeeperFlyHorAI>(); fly && !fly->needRotate() && d < kNearFlyingKeeper)
        fly->ballHitByOther = true;
}

void PlayerJumpUpAI::letNearJumpPlayersFall() {
    if (const KickSession* s = fieldai::session()) letFall(s->enemeys, 1.65f);
}

// Waits for the ground, at most LANDING_WAIT, then plays a landing and blends it to the standing
// pose.
engine::Routine PlayerJumpUpAI::drop() {
    // Frozen time does not count: a body held in the air while the user aims is no lost landing.
    for (float waited = 0; player && !player->grounded;) {
        if (waited > fieldai::LANDING_WAIT) {
            engine::Log::warning(name() + ": never landed; landing where he is");
            break;
        }
        co_await engine::nextFrame();
        if (_replaced) co_return;
        if (!_paused) waited += engine::Time::deltaTime();
    }
    const char* landing = "JumpUpGround";
    // A fast landing takes precedence over a collision: with 2 m/s along the ground he plays
    // JumpUpGround2 even when marked. A back header skips that case.
    if (!_isBackHead && flat(_jumpVel).magnitude() > kFastLanding)
        landing = "JumpUpGround2";
    else if (ballHitByOther)
        landing = "JumpUpGroundDown";
    AniControler* ani = player ? player->ani.get() : nullptr;
    if (!ani) co_return;
    const Vector3 facing = player->armatureTrans ? player->armatureTrans->forward() : myTrans->forward();
    ani->play(landing);
    // The root takes over the direction the skeleton faces, so he does not snap round when the
    // landing plays.
    if (flat(facing).sqrMagnitude() > 0) myTrans->setForward(flat(facing));
    co_await engine::nextFrame();
    if (_replaced) co_return;
    auto done = fieldai::endOnce(
        *this, [this] { onDropped(); }, fieldai::aniLength(*this, landing) + fieldai::ANI_END_MARGIN,
        "the end of ", landing);
    ToAniWithTransApply::create(myTrans.get(), ani->animator(), landing, StateNames::STAND, done, 0);
}

void PlayerJumpUpAI::onDropped() {
    dropped = true;
    invoke(
        "setAIBack", [this] { setAIBack(); }, getRecoverTime());
}

// Once the kick is decided he recovers without delay; otherwise he stays down 0.1 s more.
float PlayerJumpUpAI::getRecoverTime() const {
    const KickSession* s = fieldai::session();
    return s && (s->isWin() || s->isLose()) ? 0.0f : 0.1f;
}

void PlayerJumpUpAI::setAIBack() {
    if (!_replaced && player) fieldai::install<PlayerRestoreAI>(*player);
}

// Picks the animation by the smallest angle to the shot. For a shot 30 degrees to the right the
// angles are 30 ahead, 120 left, 60 right and 150 back, so he heads forward. Ties go to the
// earlier entry.
std::string PlayerJumpUpAI::getShootAniName() {
    const Vector3 dir = shootDir();
    const Vector3 f = myTrans->forward();
    const Vector3 r = myTrans->right();
    const float angles[4] = {angle(dir, f), angle(dir, -r), angle(dir, r), angle(dir, -f)};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (angles[i] < angles[best]) best = i;
    switch (best) {
        case 0:
            return "JumpUpHead";
        case 1:
            return "JumpUpHead_L";
        case 2:
            return "JumpUpHead_R";
        default:
            // Remembered for drop, so call this before landing.
            _isBackHead = true;
            return Vector3::Dot(flat(ballTrans->position() - myTrans->position()), dir) > 0
                       ? "JumpUpHeadBack_R"
                       : "JumpUpHeadBack_L";
    }
}

// Pushes one of the two bodies apart along the ground while they are within 0.5 m. Each call moves
// it by one frame's share of 3 m/s, 6 cm at 0.02 s, so it has to be called every frame to separate
// them.
void PlayerJumpUpAI::keepAwayFrom(const engine::GameObject& other, bool moveOther) {
    if (!upright(other)) return;
    engine::Transform* moved = moveOther ? other.transform() : myTrans.get();
    const Vector3 from = moveOther ? myTrans->position() : other.transform()->position();
    const Vector3 away = flat(moved->position() - from);
    if (away.sqrMagnitude() > kKeepAway * kKeepAway) return;
    moved->setPosition(moved->position() + away.normalized() * (kKeepAwaySpd * engine::Time::deltaTime()));
}
