/*
 * Runs the close-up in which the player taps a magnified ball, and passes the result to the ball's
 * Shoot. start swaps the cameras, hides players in the way and then opens the big ball for input.
 * From there either onClicked records a tap or update finds that the ball has left the view, and
 * both routes destroy the panel. onDestroy brings back the cameras and renderers, so each exit
 * ends in the same clean-up. KickSession carries direction, power and touch point between these
 * steps.
 */
#include "controls/TouchBallPanel.h"

#include "career/BuffUtil.h"
#include "career/Cookie.h"
#include "controls/ClickBallTuto.h"
#include "controls/RepeatLastShoot.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/DelayCall.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/UICamera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "platform/Vibration.h"
#include "services/SoundManager.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool inEditor() {
    return engine::World::current()->developerMode();
}

Shoot* ballShoot() {
    Ball* ball = Ball::instance();
    return ball ? ball->getComponent<Shoot>() : nullptr;
}

engine::Transform* realBall() {
    Ball* ball = Ball::instance();
    return ball ? ball->transform() : nullptr;
}

float flatDistance(Vector3 a, Vector3 b) {
    return MatchHelper::getNoYVec(a - b).magnitude();
}

}  // namespace

void TouchBallPanel::awake() {
    if (engine::Transform* hitPoint = transform()->find("hitPoint")) hitPoint->gameObject()->setActive(false);
    clickedBall = false;
}

void TouchBallPanel::start() {
    if (engine::Transform* cam = transform()->find("pitchCam"))
        _pitchCam = cam->gameObject()->getComponent<engine::Camera>();
    bigBall = getComponentInChildren<BigBall3D>(true);
    KickSession* session = KickSession::instance();
    if (bigBall) {
        bigBall->isHeadBall = session && session->usingHead;
        bigBall->distance = toBallDisNoY;
    }
    // The miss test in update counts its frames from here.
    _startFrame = engine::Time::frameCount();
    // The close-up camera must be in place before hidePlayers runs, since that measures distances
    // from it.
    switchCameras();
    hidePlayers();
    if (_pitchCam) _pitchCam->render();
    if (bigBall) {
        // The handler checks its reference to the panel, so a click reported after the panel is
        // gone does nothing.
        engine::Ref<TouchBallPanel> self(this);
        bigBall->onClickHandler = [self](Vector2 p) {
            if (self) self->onClicked(p);
        };
        bigBall->init();
    }
    if (session) session->onTouchBigBallStart.invoke();
    if (bigBall) ClickBallTuto::tryCreate(bigBall->gameObject());
}

void TouchBallPanel::switchCameras() {
    if (ACam* acam = KickSceneInit::enabledCam(); acam && acam->cam) {
        // Both switched-off cameras are remembered, as restore turns on just those it finds here.
        // In developer mode the UI camera stays on.
        _gameCam = acam->cam;
        _gameCam->setEnabled(false);
    }
    if (!inEditor()) {
        if (UICamera* ui = UICamera::Instance(); ui && ui->camera()) {
            _uiCam = ui->camera();
            _uiCam->setEnabled(false);
        }
    }
    if (!_pitchCam) return;
    _pitchCam->setEnabled(true);
    engine::Transform* cam = _pitchCam->transform();
    KickSession* session = KickSession::instance();
    const Vector3 dir = MatchHelper::getNoYVec(session ? session->shootDir : Vector3::forward).normalized();
    cam->setRotation(engine::Quaternion::LookRotation(dir));
    const Vector3 forward = cam->forward();
    // A header uses a fixed height; otherwise the camera keeps the height it already has.
    const float height = session && session->usingHead ? HEADER_CAM_HEIGHT : cam->position().y;
    engine::Transform* ball = realBall();
    Vector3 ground = ball ? MatchHelper::getNoYVec(ball->position()) : Vector3::zero;
    // The camera backs off along the shot direction. With the ball at z = 10 and a shot toward
    // positive z, it stands at z = 9.35.
    Vector3 at = ground - forward * toBallDisNoY;
    at.y = height;
    cam->setPosition(at);
}

void TouchBallPanel::hidePlayers() {
    KickSession* session = KickSession::instance();
    engine::Transform* ball = realBall();
    if (!session || !ball || !_pitchCam) return;
    const Vector3 ballPos = ball->position();
    const Vector3 camPos = _pitchCam->transform()->position();
    // The armature's position is preferred to the player's root when there is one. Being near the
    // ball or near the camera is enough, and height is ignored.
    auto nearView = [&](engine::GameObject& player) {
        auto* body = player.getComponent<APlayer>();
        const engine::Transform* at =
            body && body->armatureTrans ? body->armatureTrans.get() : player.transform();
        return flatDistance(at->position(), ballPos) < HIDE_NEAR ||
               flatDistance(at->position(), camPos) < HIDE_NEAR;
    };
    engine::GameObject* holder = session->HoldingBallTeamMate();
    for (const auto* list : {&session->teamMates, &session->enemeysAndKeeper}) {
        for (const auto& player : *list) {
            if (player && (player.get() == holder || nearView(*player))) hide(*player);
        }
    }
    // Covers a holder found in neither list; if already hidden above, hide returns at once.
    if (holder) hide(*holder);
}

// The player's renderers go dark until the panel closes; the ones already dark stay so.
void TouchBallPanel::hide(engine::GameObject& player) {
    for (const auto& hidden : hiddenPlayers) {
        if (hidden.get() == &player) return;
    }
    hiddenPlayers.emplace_back(&player);
    for (engine::Drawable* d : player.getComponentsInChildren<engine::Drawable>(true)) {
        // Only renderers switched off here are recorded, so restore cannot light up one that was
        // dark before.
        if (!d->enabled()) continue;
        d->setEnabled(false);
        _hiddenRenderers.emplace_back(d);
    }
}

void TouchBallPanel::onClicked(Vector2 p) {
    // The first tap counts alone, and a ball already out of view is left to update as a miss.
    if (clickedBall || !bigBall || bigBall->isOut) return;
    bigBall->setEnabled(false);
    clickedBall = true;
    KickSession* session = KickSession::instance();
    if (session) {
        session->touchPoint = p;
        session->choosedTouchPoint = true;
    }
    const bool vibration = Cookie::vibrationOn();
    // The panel goes 0.1 s before the shot data is set: 0.35 and 0.45 s with vibration, 0.5 and
    // 0.6 s without. The gameplay view is therefore back by then.
    const Timing t = timing(vibration);
    engine::destroy(gameObject(), t.destroyAfter);
    // Read now rather than in the delayed call, so a strike in between cannot change the answer.
    const bool saveForRepeat = inEditor() && session && session->shootedNum == 0;
    // The call outlives the panel, so it captures plain values and no pointer to it. The session
    // and the ball are looked up again because either may have gone in the meantime.
    DelayCall::call(
        [p, saveForRepeat] {
            KickSession* s = KickSession::instance();
            if (!s) return;
            s->playerControlTime += 1;
            if (saveForRepeat) RepeatLastShoot::saveData(s->shootDir, s->powerPercent, p);
            if (Shoot* shoot = ballShoot()) shoot->setBallShootData(s->shootDir, s->powerPercent, p);
        },
        t.shotDataAfter);
    showHitEffect(vibration);
}

void TouchBallPanel::showHitEffect(bool isVibration) {
    const Timing t = timing(isVibration);
    if (hitEffect) playEffect(*hitEffect, t.effectTime);
    // The second effect needs both the power item and a tap within 0.28 of the centre.
    if (hitEffect2 && BuffUtil::addPower() && bigBall && bigBall->_touchPoint.magnitude() <= POWER_ITEM_TOUCH)
        playEffect(*hitEffect2, 0.3f);
    if (isVibration) {
        platform::Vibration::vibrate(TAP_VIBRATION_MS);
    } else {
        SoundManager::playSound(SoundManager::clickBall, 0, 1, 1);
    }
}

// The effect's mark springs from the tap and fades.
void TouchBallPanel::playEffect(engine::GameObject& effect, float duration) {
    effect.setActive(true);
    engine::Transform* mark = effect.transform()->childCount() > 0 ? effect.transform()->child(0) : nullptr;
    // The effect is already active here; without a child, camera or big ball it just gets no
    // placement or animation.
    if (!mark || !_pitchCam || !bigBall) return;
    Vector3 at = bigBall->mousePos;
    // screenToWorldPoint takes z as the depth before the camera, so the mark lies 0.4 m in front
    // of the view.
    at.z = HIT_EFFECT_DEPTH;
    mark->setPosition(_pitchCam->screenToWorldPoint(at));
    mark->setRotation(_pitchCam->transform()->rotation());
    engine::Tween::scale(mark, Vector3::one * HIT_EFFECT_SCALE, duration);
    for (engine::SpriteRenderer* sprite : effect.getComponentsInChildren<engine::SpriteRenderer>()) {
        // The tween may still run when the panel and its sprites are destroyed, so both functions
        // check the reference.
        engine::Ref<engine::SpriteRenderer> s(sprite);
        engine::Tween::to(
            sprite, [s] { return s ? s->color.a : 0.0f; },
            [s](float a) {
                if (s) s->color.a = a;
            },
            0, duration);
    }
}

void TouchBallPanel::update() {
    KickSession* session = KickSession::instance();
    if (!session || !bigBall || clickedBall) return;
    // The first five frames are left out, so a big ball still settling in is not taken for a miss.
    // A miss already recorded is not handled twice.
    if (engine::Time::frameCount() - _startFrame < MISS_AFTER_FRAMES || !bigBall->isOut ||
        session->dontCatchBall)
        return;
    session->playerControlTime += 1;
    // This flag makes realShoot clear its data and return without a launch.
    session->dontCatchBall = true;
    Shoot* shoot = ballShoot();
    // The zero power is not struck, as realShoot stops at the flag; the call still sets the
    // session's animation and touch flags.
    if (shoot) shoot->setBallShootData(session->shootDir, 0, {0, 0});
    engine::destroy(gameObject());
    // The Shoot belongs to the real ball, so it stays usable after the panel has been given to
    // destroy.
    if (shoot) shoot->onMissTouchBall();
}

void TouchBallPanel::onDestroy() {
    // The view is restored before the end event goes out, so its listeners find the gameplay
    // cameras on again.
    restore();
    if (KickSession* session = KickSession::instance()) session->onTouchBigBallEnd.invoke();
}

void TouchBallPanel::restore() {
    if (_uiCam && !inEditor()) _uiCam->setEnabled(true);
    if (_gameCam) _gameCam->setEnabled(true);
    for (const auto& d : _hiddenRenderers) {
        // A renderer may have been destroyed while the panel was open, so each reference is
        // checked.
        if (d) d->setEnabled(true);
    }
    _hiddenRenderers.clear();
    hiddenPlayers.clear();
}
