/*
 * Turns the ball's physics callbacks into corrected velocity and spin on the body, sounds, and
 * facts written to the KickSession. Enter contacts are sorted by layer and tag and go to one
 * handler per surface; stay contacts do the rolling and the sliding on the net's roof; exit
 * contacts end the grounded state and limit the speed off the keeper. The factors for net, frame,
 * keeper and rolling come from BallContactRules, while the timestamps kept here space out repeated
 * sounds and dampings. Triggers take a separate path that decides between win and loss. In a
 * replay the contact and trigger callbacks return at once.
 */
#include "core/BallCollision.h"

#include <cmath>

#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallContactRules.h"
#include "core/GameConfig.h"
#include "core/K4RReplayManager.h"
#include "core/KeeperHand.h"
#include "core/KickReferee.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/KickSound.h"
#include "core/Layers.h"
#include "core/NetCollider.h"
#include "core/ObjectsInScene.h"
#include "core/UTags.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "services/SoundManager.h"

using engine::GameObject;
using engine::Vector3;
using Rules = BallContactRules;

namespace {

constexpr float kAfterShot = 0.35f;  // deflections this soon after the shot keep their pace
constexpr float kSoundGap = 0.35f;
// Contacts with the net closer together than this are ignored, so one touch is not damped again at
// every contact point.
constexpr float kNetGap = 0.03f;
constexpr float kRollStep = 0.03f;
// Compared with a squared speed: the ball is stopped below about 0.17 m/s.
constexpr float kStopSqrSpeed = 0.03f;
constexpr float kOutOfCamAfterShot = 0.5f;

float now() {
    return engine::Time::time();
}

// Tests the top of the hierarchy, so a collider on a limb counts as the whole figure.
bool rootTagged(GameObject& go, const char* tag) {
    return go.transform()->root()->gameObject()->compareTag(tag);
}

// The member pointer picks the post; the fallback serves when the scene objects or that post are
// not there.
float postX(const engine::Ref<engine::Transform> ObjectsInScene::*post, float fallback) {
    ObjectsInScene* objects = ObjectsInScene::instance();
    return objects && (objects->*post) ? (objects->*post)->position().x : fallback;
}

}  // namespace

void BallCollision::start() {
    ball = getComponent<Ball>();
    _rig = getComponent<BallBody>();
    _myTrans = transform();
    groundLayer = Layers::getLayerMask(Layers::GROUND);
    _startTime = now();
    // Disabling ends the per-frame sampling; the physics callbacks test isReplay for themselves.
    if (KickSession::isReplay) setEnabled(false);
}

void BallCollision::update() {
    // Sampled each frame, because a contact handler may find the body's velocity already changed
    // by the impact. hitDoor hands this value on as the direction before the hit.
    if (_rig) _velocityBeforeCollision = _rig->velocity();
}

// A ball behind the camera projects mirrored into the picture; it is not on screen.
bool BallCollision::isInScreen() const {
    const ACam* gameplay = KickSceneInit::enabledCam();
    engine::Camera* cam = gameplay ? gameplay->cam.get() : nullptr;
    // With no enabled gameplay camera the ball counts as off screen, which also silences
    // hitGround.
    if (!cam) return false;
    Vector3 p = cam->worldToScreenPoint(_myTrans->position());
    return p.z > 0 && p.x > 0 && p.x < static_cast<float>(engine::Screen::width()) && p.y > 0 &&
           p.y < static_cast<float>(engine::Screen::height());
}

void BallCollision::onCollisionEnter(const engine::Collision& collision) {
    if (KickSession::isReplay || !_rig) return;
    // Each contact point is handled on its own, so factors without a time gap multiply when one
    // collision brings several points.
    for (const engine::ContactPoint& point : collision.contacts) {
        if (engine::Collider* other = point.otherCollider.get())
            onContact(*other->gameObject(), collision, point);
    }
}

void BallCollision::onContact(GameObject& other, const engine::Collision& collision,
                              const engine::ContactPoint& point) {
    // The ground test stands outside the tag chain: a board on the ground layer gets both, and its
    // spin is cut by 0.95 and then by 0.5.
    if (other.layer() == groundLayer) hitGround(other, collision.relativeVelocity);
    float r = Rules::hitStrength(collision.relativeVelocity);
    if (other.compareTag(biilboardTag)) {
        damp(0.5f, 0.5f);
    } else if (other.compareTag(UTags::DOOR)) {
        hitDoor(r);
    } else if (rootTagged(other, UTags::PLAYER)) {
        hitPlayer(other, r);
    } else if (other.compareTag(UTags::KEEPER)) {
        hitKeeper(other, r);
    } else if (other.compareTag(UTags::NET)) {
        hitNet(other, point.point, r);
    } else if (other.compareTag(UTags::WALL)) {
        hitWall(other, r);
    }
    // Also outside the chain, so a part of the keeper that lacks his tag itself still tells the
    // session of the touch, though only the tagged branch above damps the ball.
    if (rootTagged(other, UTags::KEEPER)) {
        if (KickSession* session = KickSession::instance()) {
            session->hitDoorOrKeeperTime = now();
            session->hitKeeper = true;
        }
    }
}

void BallCollision::hitGround(GameObject& other, Vector3 relativeVelocity) {
    if (ball) ball->grounded = true;
    _rig->setAngularVelocity(_rig->angularVelocity() * 0.95f);
    // Only the sound depends on the screen; the grounded flag and the spin loss are already
    // applied.
    if (!isInScreen()) return;
    if (other.compareTag(biilboardTag))
        KickSound::playSound(SoundManager::modelHitBallSound, Rules::boardHitVolume(relativeVelocity));
    else
        KickSound::playSound(SoundManager::groundHitBallSound, Rules::groundHitVolume(relativeVelocity));
}

void BallCollision::hitDoor(float r) {
    // The frame sounds only while the ball is less than 0.65 m past the goal line; the counting
    // and damping below happen regardless.
    if (_myTrans->position().z - GameConfig::doorPos.z < 0.65f)
        startRoutine(postSound(r, _velocityBeforeCollision));
    if (KickSession* session = KickSession::instance()) {
        session->hitPostNum += 1;
        session->hitDoor = true;
        // This time is shared with keeper touches, which onContact writes too; hitDoorTime belongs
        // to the frame alone.
        session->hitDoorOrKeeperTime = now();
        session->hitDoorTime = now();
    }
    _rig->setAngularVelocity(_rig->angularVelocity() * 0.95f);
    _rig->setVelocity(Rules::afterDoor(_rig->velocity()));
}

void BallCollision::hitPlayer(GameObject& other, float r) {
    KickSession* session = KickSession::instance();
    // Without a session the shot time is taken as 0, so the whole game clock counts as time since
    // the shot.
    float sinceShot = now() - (session ? session->shootTime : 0.0f);
    if (sinceShot > kAfterShot) damp(0.3f, 0.8f);
    // The time is stored before playing, so further contact points of the same collision stay
    // silent. A deflection within 0.35 s of the shot makes no body sound at all.
    if (now() - _hitBodyTime > kSoundGap && sinceShot > kAfterShot) {
        _hitBodyTime = now();
        KickSound::playSound(SoundManager::bodyHitBallSound, 0.5f * r);
    }
    // A limb is a child of the body: the player is found up the hierarchy.
    APlayer* player = other.getComponentInParent<APlayer>();
    if (session && player && !player->isFriend()) {
        session->hitPlayer = true;
        session->lastHitBallPlayer = player->gameObject();
    }
}

void BallCollision::hitKeeper(GameObject& other, float r) {
    // Taken before this contact's damping; onCollisionExit uses it as the limit for the speed at
    // which the ball leaves the keeper.
    _ballEnterKeeperVel = _rig->velocity();
    KickSession* session = KickSession::instance();
    // Once the session has ended the keeper no longer damps the ball, but the sound below still
    // plays.
    if (!session || !session->isEnd) {
        bool upright = Vector3::Dot(other.transform()->up(), Vector3::up) >= 0.98f;
        // A glove or a boot; the relays on his body parts count as his body.
        const KeeperHand* relay = other.getComponent<KeeperHand>();
        Rules::Damping d = Rules::keeperDamping(relay && !relay->isBody, upright);
        damp(d.angular, d.linear);
    }
    if (now() - hitKeeperTime > kSoundGap) {
        hitKeeperTime = now();
        KickSound::playSound(SoundManager::keeperHitBallSound, 0.8f * r);
    }
}

void BallCollision::hitNet(GameObject& other, Vector3 point, float r) {
    Vector3 pos = _myTrans->position();
    // Only a ball beyond the goal line is treated as being in the net; touches from the pitch side
    // change nothing.
    if (!(now() - _hitNetTime > kNetGap && pos.z > GameConfig::doorPos.z)) return;
    Vector3 v = _rig->velocity();
    // The cosine between the flight direction and the direction to the contact: 1 is head-on, 0 is
    // sliding along the net. It is measured first, as the steps below change the velocity.
    float u = std::fabs(Vector3::Dot((point - pos).normalized(), v.normalized()));
    damp(0.9f, 0.8f);
    if (auto* net = other.getComponent<NetCollider>()) {
        // afterNet expects the velocity already slowed by damp: a ball at 20 m/s enters the rule
        // at 16 m/s.
        _rig->setVelocity(
            Rules::afterNet(net->type, _rig->velocity(), pos,
                            postX(&ObjectsInScene::leftPostTrans, -GameConfig::doorWidth * 0.5f),
                            postX(&ObjectsInScene::rightPostTrans, GameConfig::doorWidth * 0.5f)));
    }
    _hitNetTime = now();
    // A touch that only slides along the net is damped but makes no sound.
    if (u > 0.1f) {
        float s = Rules::netSound(r, u);
        KickSound::playSound(SoundManager::netHitBallSound, 0.35f * s, SoundManager::netHitBallSound,
                             0.25f * s);
    }
}

void BallCollision::hitWall(GameObject& other, float r) {
    if (KickSession* session = KickSession::instance()) session->hitWall = true;
    // The wall sounds only when its own body moves faster than 0.1 m/s; the session's flag is set
    // either way.
    auto* body = other.getComponent<engine::Rigidbody>();
    // The replay knows no wall sound.
    if (body && body->velocity().magnitude() > 0.1f)
        KickSound::playSound(SoundManager::hitWall, r, SoundManager::modelHitBallSound, r);
}

void BallCollision::damp(float angular, float linear) {
    _rig->setAngularVelocity(_rig->angularVelocity() * angular);
    _rig->setVelocity(_rig->velocity() * linear);
}

// Waits a frame so that the velocity shows the rebound, then compares directions. The earlier
// velocity is passed by value because update may overwrite the member meanwhile, and the body is
// tested again because it may be gone after the wait.
engine::Routine BallCollision::postSound(float r, Vector3 before) {
    co_await engine::nextFrame();
    if (!_rig) co_return;
    float strength = Rules::postSound(r, before, _rig->velocity());
    if (strength > 0)
        KickSound::playSound(SoundManager::barHitBallSound, strength, SoundManager::barHitBallSound,
                             0.6f * strength);
}

void BallCollision::onCollisionStay(const engine::Collision& collision) {
    if (KickSession::isReplay || !_rig || collision.contacts.empty()) return;
    // Only the first contact point decides which surface the ball is resting on.
    engine::Collider* otherCollider = collision.contacts.front().otherCollider.get();
    if (!otherCollider) return;
    GameObject& other = *otherCollider->gameObject();
    if (other.layer() == groundLayer) {
        // Set again while the contact lasts, so that leaving one ground collider while still lying
        // on another does not keep the flag false.
        if (ball) ball->grounded = true;
        lastHitGroundTime = now();
        rollOnGround();
        return;
    }
    auto* net = other.getComponent<NetCollider>();
    if (other.compareTag(UTags::NET) && net && net->type == NetCollider::NET_TYPE_TOP) {
        _rig->setVelocity(Rules::onTopNet(_rig->velocity()));
        Vector3 w = _rig->angularVelocity();
        _rig->setAngularVelocity({w.x, 0.95f * w.y, w.z});
    }
}

// A fast ball rolls almost freely, a slow one loses 2 % a step until it stops.
void BallCollision::rollOnGround() {
    // Limits the loss to once per 0.03 s, since the factors are meant per such step and not per
    // physics callback.
    if (now() - _lastDccTime < kRollStep) return;
    _lastDccTime = now();
    Vector3 v = _rig->velocity();
    float k = Rules::rollFactor(v);
    v = {v.x * k, v.y, v.z * k};
    // The vertical speed counts as well, so a ball that is still bouncing is not frozen.
    bool stopped = v.sqrMagnitude() < kStopSqrSpeed;
    if (stopped) v = Vector3::zero;
    _rig->setVelocity(v);
    Vector3 w = _rig->angularVelocity();
    w.y *= 0.98f;
    if (stopped) w *= 0.5f;
    _rig->setAngularVelocity(w);
}

void BallCollision::onCollisionExit(const engine::Collision& collision) {
    if (KickSession::isReplay || !_rig || !collision.collider) return;
    GameObject& other = *collision.collider->gameObject();
    if (other.layer() == groundLayer && ball) ball->grounded = false;
    // The limit applies on leaving, when the physics engine has already added its rebound to the
    // damped velocity.
    if (other.compareTag(UTags::KEEPER))
        _rig->setVelocity(Rules::leavingKeeper(_rig->velocity(), _ballEnterKeeperVel));
}

void BallCollision::onTriggerEnter(engine::Collider& other) {
    KickSession* session = KickSession::instance();
    if (KickSession::isReplay || !session) return;
    // The camera check waits half a second after the shot and runs before the goal and boundary
    // tests below.
    if (session->playerControlTime > 0 && now() - session->shootTime > kOutOfCamAfterShot &&
        session->playing() && !session->playShootingAni) {
        if (KickReferee* referee = KickReferee::instance()) referee->checkIsOutOfCam();
    }
    if (!goal(other, *session)) leavePitch(other, *session);
}

// True when the trigger is the goal's and the player has shot: the rest of the triggers wait.
bool BallCollision::goal(engine::Collider& other, KickSession& session) {
    if (!other.compareTag(UTags::GOAL) || session.playerControlTime <= 0) return false;
    // The kick is already decided: the trigger is consumed, and the first result stands.
    if (session.isLose() || session.isWin()) return true;
    session.holded = false;
    session.setWillLose(false);
    session.setIsWin(true);
    if (K4RReplayManager* recorder = K4RReplayManager::instance())
        recorder->setGoalFrame(recorder->lastFrame());
    return true;
}

void BallCollision::leavePitch(engine::Collider& other, KickSession& session) {
    if (!session.playing() || !other.compareTag(UTags::BOUNDARY) || session.isWin() || session.isLose())
        return;
    // Before the player has had control, leaving the pitch loses the kick only when dontCatchBall
    // is set.
    if (session.playerControlTime <= 0 && !session.dontCatchBall) return;
    Vector3 pos = _myTrans->position();
    if (pos.z > GameConfig::doorPos.z) {
        // Stored before setIsLose, so that whatever reacts to the loss finds the place where the
        // ball went out.
        session.isOutBaseLine = true;
        session.outBaseLinePos = pos;
    }
    session.setIsLose(true);
}
