/*
 * Judges a kick at a dartboard from two sides: collisions with the board can score and win it, and
 * a check late in each frame loses it when the ball has missed. Both read the session's win and
 * lose state first, so a decided kick is not judged again. The collision path measures the ball's
 * distance from the centre, books the points in the current run, shows the pop-up and then sets
 * the win. A contact with the board outside its scoring face only records a time, which limits
 * later scoring and feeds the miss check.
 */
#include "kick/Dartboard.h"

#include <cmath>

#include "career/K4RSideModeRuns.h"
#include "core/Ball.h"
#include "core/BallCollision.h"
#include "core/HitTrigger.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "services/SoundManager.h"

namespace {

// The pop-up grows until 0.45 s, rises from 0.65 s to 2.15 s and fades from 1.0 s to 1.5 s, so the
// text is gone before the rise ends.
constexpr float kPopUpScale = 2.2f;
constexpr float kPopUpGrow = 0.45f;
constexpr float kPopUpRise = 3.0f;
constexpr float kPopUpRiseTime = 1.5f;
constexpr float kPopUpRiseDelay = 0.65f;
constexpr float kPopUpFade = 0.5f;
constexpr float kPopUpFadeDelay = 1.0f;
constexpr float kLoseAfterHit = 1.0f;
constexpr float kGroundAfterShot = 0.35f;
constexpr float kPassedBoard = 0.5f;

}  // namespace

int Dartboard::pointsAt(float distance, float r0, float r1) {
    if (distance <= r0) return 3;
    if (distance <= r1) return 2;
    return 1;
}

void Dartboard::start() {
    startRoutine(subscribe());
}

engine::Routine Dartboard::subscribe() {
    // The lookups wait a frame, so objects set up during this one can be found. Until then no
    // collision reaches the board and ballTrans is empty.
    co_await engine::nextFrame();
    if (auto* trigger = gameObject()->getComponentInChildren<HitTrigger>())
        trigger->onCollisionEnterHander = [this](const engine::Collision& c) { onBoardCollision(c); };
    if (ACam* cam = KickSceneInit::enabledCam()) _isCornor = cam->isCornorCam();
    if (const ObjectsInScene* objects = ObjectsInScene::instance(); objects && objects->ball)
        ballTrans = objects->ball->transform();
}

void Dartboard::onBoardCollision(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || other->tag() != BALL_TAG || _hittedBall || collision.contacts.empty()) return;
    const float now = engine::Time::time();
    // After a contact with another part at 10.00 s, a face contact at 10.04 s still counts and one
    // at 10.06 s is ignored.
    if (_hitTime > 0 && now - _hitTime > SCORING_WINDOW) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    if (contact.thisCollider && contact.thisCollider->gameObject()->tag() == DART_TAG)
        _hittedBall = true;
    else
        _hitTime = now;
    KickSession* session = KickSession::instance();
    // A contact off the face ends here, with only its time kept. canHitBall then limits the board
    // to one score.
    if (!session || session->isWin() || session->isLose() || !_hittedBall || !canHitBall) return;
    canHitBall = false;
    engine::Vector3 d =
        other->transform()->position() - (centerTrans ? centerTrans->position() : transform()->position());
    // Drops the offset along the board's normal, so only the distance within its plane counts. For
    // a flat board, (0.3, 0.1, 0.4) becomes (0.3, 0, 0.4), length 0.5, which gives 2 points with
    // the default radii.
    if (isUp)
        d.y = 0;
    else
        d.z = 0;
    const int points = pointsAt(d.magnitude(), radius0, radius1);
    engine::GameObject* effect = points == 3 ? p3Effect.get() : points == 2 ? p2Effect.get() : p1Effect.get();
    if (points == 3) {
        if (K4RKickDartMatch* run = K4RKickDartMatch::instance()) run->usedChances -= 1;
        SoundManager::playSound(SoundManager::hitBullEye, 0, 1, 1);
    } else {
        SoundManager::playSound(SoundManager::tutoGoalSound, 0, 1, 1);
    }
    // The points are booked before the win is set, so code that reacts to the win finds them in
    // the run.
    onHitBall(points);
    popUp(effect, contact.point);
    if (hitEffect) {
        engine::Vector3 ball = other->transform()->position();
        hitEffect->transform()->setPosition({ball.x, ball.y, transform()->position().z});
        hitEffect->setActive(true);
    }
    if (!session->isLose()) session->setIsWin(true);
}

void Dartboard::onHitBall(int points) {
    if (K4RKickDartMatch* run = K4RKickDartMatch::instance()) {
        run->points += points;
        run->invalidate();
    }
    engine::Log::warning("hit dart " + std::to_string(points));
}

void Dartboard::popUp(engine::GameObject* effect, engine::Vector3 contact) {
    if (!effect) return;
    const engine::Vector3 centre = centerTrans ? centerTrans->position() : transform()->position();
    engine::Transform* t = effect->transform();
    t->setParent(nullptr, true);
    effect->setActive(true);
    // Lifts the pop-up clear of the board: 1.2 above a flat one, or 0.25 towards lower z on an
    // upright one, the side the ball comes from.
    t->setPosition(isUp ? engine::Vector3{contact.x, centre.y + 1.2f, contact.z}
                        : engine::Vector3{contact.x, contact.y, centre.z - 0.25f});
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::Vector3 away = t->position() - cam->transform()->position();
        // Turns the pop-up about the vertical only. With the camera straight above or below, no
        // direction is left to normalise and the rotation stays as it was.
        away.y = 0;
        if (away.sqrMagnitude() > 1e-6f) t->setForward(away.normalized());
    }
    t->setLocalScale({0.01f, 0.01f, 0.01f});
    engine::Tween::scale(t, {kPopUpScale, kPopUpScale, kPopUpScale}, kPopUpGrow)
        ->setEase(engine::Ease::OutBack);
    engine::Tween::move(t, t->position() + engine::Vector3{0, kPopUpRise, 0}, kPopUpRiseTime)
        ->setDelay(kPopUpRiseDelay);
    if (auto* text = effect->getComponentInChildren<engine::TextMesh>()) {
        // The tween can outlast the text, so its callbacks hold a Ref and test it before each use.
        engine::Ref<engine::TextMesh> label = text;
        engine::Tween::to(
            text, [label] { return label ? label->color.a : 0.0f; },
            [label](float a) {
                if (label) label->color.a = a;
            },
            0.0f, kPopUpFade)
            ->setDelay(kPopUpFadeDelay);
    }
}

void Dartboard::lateUpdate() {
    ++f;
    KickSession* session = KickSession::instance();
    // No miss is judged in the first five frames or before the player's control time is above
    // zero.
    if (f <= 5 || !session || session->playerControlTime <= 0 || session->isWin() || session->isLose())
        return;
    if (!isUp) {
        // Passed the board, or glanced off its frame and not on to the face within a second.
        bool passed = ballTrans && ballTrans->position().z >= transform()->position().z + kPassedBoard;
        bool glanced = _hitTime > 0 && engine::Time::time() - _hitTime > kLoseAfterHit;
        if (passed || glanced) session->setIsLose(true);
        return;
    }
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const BallCollision* ball =
        objects && objects->ball ? objects->ball->getComponent<BallCollision>() : nullptr;
    // A flat board loses the kick on a ground contact at least 0.35 s after the shot: for a shot
    // at 20.0 s, one at 20.2 s is ignored and one at 20.4 s loses. Zero means no ground contact
    // yet.
    if (ball && ball->lastHitGroundTime != 0 &&
        ball->lastHitGroundTime >= session->shootTime + kGroundAfterShot)
        session->setIsLose(true);
}
