/*
 * Films a replay by moving the camera a share of the way each tick towards a viewpoint worked out
 * from the kicker, the ball and the replay's current frame. On start it looks up the transforms,
 * turns the recorded kick and win into frame limits and jumps to the first view; each update then
 * eases on from there. Reaching the goal frame destroys this object and creates the celebration
 * camera.
 */
#include "kick/cam/MontageCam.h"

#include <limits>

#include "core/Ball.h"
#include "core/K4RReplayEventData.h"
#include "core/K4RReplayManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "kick/FiledLoader.h"
#include "kick/cam/CeleCam.h"
#include "services/SoundManager.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Stands for an event that was not recorded: the replay frame stays below it, so the view that
// waits for the event goes on.
constexpr int kNever = std::numeric_limits<int>::max();

}  // namespace

MontageCam* MontageCam::create() {
    engine::World* world = engine::World::current();
    engine::GameObject* rig = world ? world->instantiate(kTemplate) : nullptr;
    return rig ? rig->getComponent<MontageCam>() : nullptr;
}

void MontageCam::start() {
    if (FiledLoader::filed) FiledLoader::filed->setActive(true);
    _startTime = engine::Time::time();
    if (Ball* ball = Ball::instance()) ballTrans = ball->transform();
    if (const auto* camera = getComponentInChildren<engine::Camera>()) camTrans = camera->transform();
    const K4RReplayManager* replay = K4RReplayManager::instance();
    if (replay && !replay->friendsForReplay.empty()) playerTrans = replay->friendsForReplay.front();
    // The side view stands on the kicker's side away from the ball: with the ball at x = 1 and the
    // kicker at x = 3, dir is right.
    if (ballTrans && playerTrans)
        dir = ballTrans->position().x < playerTrans->position().x ? Vector3::right : Vector3::left;
    // A recording without the kick stays on the kicker; one without the win stays on the ball.
    const int kick = replay ? replay->firstEventFrame(K4RReplayEventData::KICK_EFFECT) : -1;
    const int win = replay ? replay->firstEventFrame(K4RReplayEventData::WIN) : -1;
    shootFrame = kick >= 0 ? kick : kNever;
    goalFrame = win >= 0 ? win + kFramesAfterWin : kNever;
    // Needs the transforms and limits set above. Without this jump the camera would glide in from
    // the template's pose.
    tick(false);
    SoundManager::playSound(SoundManager::audience, 0, 0.4f, 1);
}

void MontageCam::tick(bool ease) {
    if (!camTrans || !playerTrans || !ballTrans) return;
    // This counts camera ticks, while f is the replay's frame. A kick recorded early enough
    // therefore skips the view from behind.
    ++_frame;
    const K4RReplayManager* replay = K4RReplayManager::instance();
    const int f = replay ? replay->currentFrame() : 0;
    if (f >= goalFrame) {
        engine::destroy(gameObject());
        CeleCam::create();
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The share of the remaining gap closed this tick: rate 5 at dt = 0.02 closes 10 percent, and
    // without easing the whole gap.
    auto fraction = [&](float rate) { return ease ? dt * rate : 1.0f; };
    const Vector3 up = Vector3::up * height;
    const Vector3 ball = ballTrans->position();
    Vector3 to;
    Vector3 look = ball;
    float moveRate = 2;
    float turnRate = 3;
    if (f < shootFrame && _frame < kRearViewTick) {
        to = playerTrans->position() + up + dir * dis;
        moveRate = 5;
        turnRate = 10;
    } else if (f < shootFrame) {
        to = playerTrans->position() + up + Vector3::back * (dis * 0.5f);
        look = ball + Vector3::up;
        turnRate = 5;
    } else {
        to = ball + up + Vector3::back * (dis * 0.3f);
    }
    engine::Transform& t = *camTrans;
    t.setPosition(Vector3::Lerp(t.position(), to, fraction(moveRate)));
    // Aimed from the position just reached, so the move has to come before the turn.
    const Quaternion aim = Quaternion::LookRotation(look - t.position());
    t.setRotation(Quaternion::Lerp(t.rotation(), aim, fraction(turnRate)));
}
