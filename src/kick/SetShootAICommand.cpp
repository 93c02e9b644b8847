/*
 * Finds how high on the kicker's body the ball is and installs the matching shot state. The height
 * and the ball's direction both come from the virtual ballPos, so a derived command that overrides
 * it moves both tests to its own contact point. Player, facing and touch point are stored before
 * the state's init runs.
 */
#include "kick/SetShootAICommand.h"

#include "ai/shot/ShootBicycleAI.h"
#include "ai/shot/ShootLowAI.h"
#include "ai/shot/ShootTallAI.h"
#include "ai/shot/ShootTopAI.h"
#include "ai/shot/ShootVollyAI.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/physics/CapsuleCollider.h"

using engine::Vector3;

namespace {

// The cosine of 120 degrees: the ball must lie more than 120 degrees off the shot's direction to
// count as behind.
constexpr float kBehindDot = -0.5f;
constexpr float kBehindDis = 0.5f;      // metres
constexpr float kAwayFromGoal = 80.0f;  // degrees

template <class T>
void install(APlayer& player) {
    player.setAI<T>()->init();
}

}  // namespace

// Each limit belongs to the band above it: 0.65 is HIGH and 0.8 is TOP. A ball below his feet
// gives a negative r and so LOW.
TouchPoint touchPointOfHeight(float r) {
    if (r < 0.35f) return TouchPoint::LOW;
    if (r < 0.65f) return TouchPoint::MIDDLE;
    if (r < 0.8f) return TouchPoint::HIGH;
    return TouchPoint::TOP;
}

engine::Transform* SetShootAICommand::ballTrans() const {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    return objects && objects->ball ? objects->ball->transform() : nullptr;
}

Vector3 SetShootAICommand::ballPos() const {
    const engine::Transform* ball = ballTrans();
    return ball ? ball->position() : Vector3::zero;
}

TouchPoint SetShootAICommand::getTouchPoint(const APlayer& player) const {
    const float tall = player.rootCollider ? player.rootCollider->bounds().size().y : 0.0f;
    // Without a collider there is no height to divide by, so the answer is LOW. Otherwise a ball
    // 1.2 m above the origin of a 1.8 m player gives 0.67, which is HIGH.
    if (tall <= 0) return TouchPoint::LOW;
    return touchPointOfHeight((ballPos().y - player.transform()->position().y) / tall);
}

void SetShootAICommand::excute(APlayer& player) {
    if (KickSession* session = KickSession::instance()) session->setPlaying(false);
    _player = &player;
    const engine::Transform& t = *player.transform();
    startForward = t.forward();
    touchPoint = getTouchPoint(player);
    const Vector3 d = MatchHelper::getNoYVec(ballPos() - t.position());
    switch (touchPoint) {
        case TouchPoint::HIGH:
            install<ShootTallAI>(player);
            break;
        case TouchPoint::MIDDLE:
            install<ShootVollyAI>(player);
            break;
        case TouchPoint::LOW:
            install<ShootLowAI>(player);
            break;
        case TouchPoint::TOP: {
            const KickSession* session = KickSession::instance();
            // Without a session the direction is zero, the dot product is 0, and the choice falls
            // to the header.
            const Vector3 shot = session ? session->shootDir.normalized() : Vector3::zero;
            const bool behind = Vector3::Dot(shot, d.normalized()) < kBehindDot && d.magnitude() > kBehindDis;
            const bool facesAway =
                Vector3::Angle(t.forward(), GameConfig::doorPos - t.position()) > kAwayFromGoal;
            if (behind && facesAway)
                install<ShootBicycleAI>(player);
            else
                install<ShootTopAI>(player);
            break;
        }
    }
}
