/*
 * Runs a wall player from his pose to his reaction. init draws whether and how late he reacts,
 * starts watchShot and plays the pose; watchShot waits for a real shot, measures how directly it
 * comes at him, and branches into an early end, jump or standAndEvade. These paths finish in
 * onDone, which installs the restore state, except when he turns into a shot defender. The delay
 * is drawn once, so pose and reaction share one set of random choices.
 */
#include "ai/field/PlayerWallAI.h"

#include <algorithm>

#include "ai/field/FieldAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/shot/DefendShootAI.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "core/PlayerMove.h"
#include "core/Randomor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

using engine::Vector3;
using fieldai::angle;
using fieldai::flat;

int PlayerWallAI::poseOf(int index) {
    // The seed depends on the index alone, so a player gets the same pose whenever this is asked:
    // index 2 seeds with 6 each time.
    Randomor rng(index * 3);
    return rng.Range(1, 5);
}

void PlayerWallAI::init() {
    BaseAI::init();
    needJump = engine::Random::value() < 0.5f;
    jumpDelay = engine::Random::Range(0.0f, MAX_JUMP_DELAY);
    startRoutine(watchShot());
    playPose();
}

void PlayerWallAI::playPose() {
    const KickSession* s = fieldai::session();
    int index = 0;
    if (s) {
        const auto it = std::find_if(
            s->enemeys.begin(), s->enemeys.end(),
            [this](const engine::Ref<engine::GameObject>& e) { return e.get() == gameObject(); });
        // A player who is not in the list keeps index 0 and so takes that pose.
        if (it != s->enemeys.end()) index = static_cast<int>(it - s->enemeys.begin());
    }
    _aniDex = poseOf(index);
    _aniName = "Wall" + std::to_string(_aniDex);
    if (player && player->ani) player->ani->play(_aniName);
}

void PlayerWallAI::start() {
    BaseAI::start();
    if (moveComp && ballTrans) moveComp->rotateTo(ballTrans->position(), -1);
}

void PlayerWallAI::update() {
    checkPaused();
}

engine::Routine PlayerWallAI::watchShot() {
    co_await engine::nextFrame();
    for (;;) {
        const KickSession* s = fieldai::session();
        if (s && s->playing() && !s->playShootingAni && s->isFirstBallReady && s->shootedNum > 0) break;
        co_await engine::nextFrame();
    }
    if (_replaced || !ballTrans || !ballRig) co_return;
    // Compares, on the ground plane, where the ball is heading with where he stands as seen from
    // the ball; 0 degrees means straight at him.
    const float a = angle(flat(ballRig->velocity()), flat(myTrans->position() - ballTrans->position()));
    if (a > WIDE) {
        // A wide shot still holds the pose for twice his delay, at most 0.44 s.
        invoke(
            "onDone", [this] { onDone(); }, jumpDelay * 2);
        co_return;
    }
    // A second draw applies to straight shots: half the players want to jump and 60% of those keep
    // to it, so about 30% jump.
    if (a < STRAIGHT && needJump) needJump = engine::Random::value() <= 0.6f;
    co_await engine::seconds(jumpDelay);
    if (_replaced) co_return;
    if (needJump)
        startRoutine(jump());
    else
        standAndEvade();
}

engine::Routine PlayerWallAI::jump() {
    if (!myRig || !player) co_return;
    // Tipping over is locked on X and Z, while Y stays free for the twist set below.
    myRig->setConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                          engine::RigidbodyConstraints::FreezeRotationZ);
    const float takeOffY = myTrans->position().y;
    const Vector3 v = myRig->velocity();
    // Horizontal speed is kept and the upward speed scales with his top speed: with maxSpd 5 it
    // lies between 3.5 and 5.5 m/s.
    myRig->setVelocity({v.x, player->maxSpd * engine::Random::Range(0.7f, 1.1f), v.z});
    const float spin = engine::Random::Range(1.0f, 2.0f);
    myRig->setAngularVelocity({0, _aniDex % 2 == 0 ? -spin : spin, 0});
    if (player->ani) player->ani->play("WallJump" + std::to_string(_aniDex));
    // Gives the body time to rise; tested at once, the landing condition below could already hold
    // at take-off.
    co_await engine::seconds(0.1f);
    // The wall stands just above the pitch: one who takes off before he has touched it keeps the flag
    // from before, so his height tells the landing too. Frozen time does not count against it.
    for (float waited = 0; !player->grounded || myTrans->position().y > takeOffY + LANDED_MARGIN;) {
        if (waited > fieldai::LANDING_WAIT) {
            engine::Log::warning(name() + ": never landed; landing where he is");
            break;
        }
        co_await engine::nextFrame();
        if (_replaced) co_return;
        if (!_paused) waited += engine::Time::deltaTime();
    }
    myRig->setAngularVelocity(Vector3::zero);
    fieldai::playThen(*this, "WallJumpGround", [this] { onDone(); });
}

void PlayerWallAI::standAndEvade() {
    if (engine::Random::value() >= 0.5f) {
        fieldai::install<DefendShootAI>(*player);
        return;
    }
    fieldai::playThen(*this, "WallEvade" + std::to_string(_aniDex), [this] { onDone(); });
}

void PlayerWallAI::onDone() {
    if (!_replaced && player) fieldai::install<PlayerRestoreAI>(*player);
}
