/*
 * Runs the demonstration on a tutorial kick: start blocks the controls, shows an alert where one
 * is due, and hands over to beiginTuto, which gives the controls back and starts the repeating
 * tick. Each tick replays the finger's stroke as a routine, while update swaps finger and aim
 * marker on press and release. Finger and marker both take their geometry from strokeOf, so they
 * agree on the shot. The object destroys itself once power and direction are selected.
 */
#include "controls/DragBallTuto.h"

#include <string>

#include "controls/DragBallDirtection.h"
#include "controls/ShotTuto.h"
#include "core/Ball.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/TutoScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/Input.h"
#include "services/LM.h"

using engine::Vector3;

namespace {

constexpr float kIntroAfter = 0.35f;
constexpr float kFirstTextAfter = 0.7f;
constexpr float kFingerHeight = 0.1f;
constexpr float kFingerPause = 0.5f;
constexpr float kFingerTravel = 1.8f;
constexpr float kFingerRate = 0.5f;  // of the way per second: the finger covers 90 % of it
// strokeOf divides by FINGER_REACH to make up for the part of the stroke the finger doesn't cover.
// Changing the travel time or rate alone would make the finger show the wrong power, so the build
// stops here.
static_assert(kFingerTravel * kFingerRate == DragBallTuto::FINGER_REACH);

engine::GameObject* objectOf(const engine::Ref<engine::Transform>& t) {
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// Each step's stroke is the drag its kick needs: a firm straight shot at the open goal; a firm shot
// angled past the wall into the right of the goal; a soft one straight on, for the chip over the keeper.
DragBallTuto::Step DragBallTuto::stepOf(int tuto) {
    switch (tuto) {
        case 1:
            return {{0, 0, -5}, Vector3::back, 4, 0.65f};
        case 2:
            return {{3, 0, -4}, Vector3{-0.45f, 0, -1}.normalized(), 4, 0.7f, 2.6f};
        case 3:
            return {{1.1f, 0, -1.5f}, Vector3::back, 2.5f, 0.3f};
        case 200:
            return {{2, 0, -2}, Vector3{0.25f, 0, -1}.normalized(), 4};
        default:
            return {Vector3::zero, Vector3::back, 4};
    }
}

DragBallTuto::Stroke DragBallTuto::strokeOf(int tuto, Vector3 ball, float maxDragDis) {
    const Step s = stepOf(tuto);
    Vector3 dir = s.dragDir;
    // A goal target replaces the step's fixed direction, so the shot still points at that spot
    // when the ball stands elsewhere. The fixed direction remains only if the ball is exactly on
    // the target.
    if (s.goalX) {
        const Vector3 toGoal = MatchHelper::getNoYVec(Vector3{*s.goalX, 0, GameConfig::doorPos.z} - ball);
        if (toGoal != Vector3::zero) dir = -toGoal.normalized();
    }
    // With power 0.65 and a full-power drag of 4 m the stroke is 0.65 * 4 / 0.9 = 2.89 m; the
    // finger covers 90 % of it, 2.6 m, which is 65 % of 4. A step without power, or an unmeasured
    // maxDragDis of 0, uses its fixed length.
    const float length = s.power > 0 && maxDragDis > 0 ? s.power * maxDragDis / FINGER_REACH : s.dragLength;
    Vector3 aim = ball - dir * length;
    // The shot's line meets the goal line ahead of the ball: the aim stands there, in the goal.
    const float ahead = GameConfig::doorPos.z - ball.z;
    const float forward = -dir.z;
    if (forward > 0.01f && ahead > 0) aim = ball - dir * (ahead / forward);
    aim.y = 0;
    return {ball + s.fingerStart, dir, length, aim};
}

DragBallTuto::Stroke DragBallTuto::stroke() const {
    const DragBallDirtection* drag = DragBallDirtection::instance();
    // Without a drag input the length is measured from the view directly, so the stroke can be
    // worked out either way.
    const float longest = drag ? drag->maxDragDis : DragBallDirtection::getMaxDragDis();
    return strokeOf(_step, ball ? ball->position() : Vector3::zero, longest);
}

DragBallTuto* DragBallTuto::tryCreate() {
    if (!ShotTuto::isTutoKick()) return nullptr;
    engine::GameObject* go = engine::instantiate(TEMPLATE);
    if (!go) return nullptr;
    auto* tuto = go->getComponent<DragBallTuto>();
    return tuto ? tuto : go->addComponent<DragBallTuto>();
}

void DragBallTuto::start() {
    _step = ShotTuto::step();
    KickSession* session = KickSession::instance();
    if (_step == 0 || KickSession::isReplay || !session) {
        engine::destroy(gameObject());
        return;
    }
    _finger = transform()->find("TutoFinger");
    _aim = transform()->find("aim");
    if (_aim) {
        if (auto* text = _aim->gameObject()->getComponentInChildren<engine::TextMesh>(true))
            text->text = LM::getText("aimHere");
    }
    if (auto* f = objectOf(_finger)) f->setActive(false);
    if (auto* a = objectOf(_aim)) a->setActive(false);
    // Both branches below end in beiginTuto, which turns control on again. Until then update does
    // nothing, as isWorking is false.
    session->isControlEnable = false;
    isWorking = false;
    // A kick rebuilt after a miss says so first, whatever the step.
    const bool retry = KickSession::mode == KickGameMode::TUTO && session->reviveTime > 0;
    if (_step == 1 || retry) {
        // The delay and the alert can both outlast this object, so each callback checks the
        // reference before using it.
        engine::Ref<DragBallTuto> self(this);
        const char* key = retry ? MISSED_KEY : "tutoIntro";
        DelayCall::call(
            [self, key] {
                if (!self) return;
                TutoScreens::showAlert(LM::getText(key), [self] {
                    if (self) self->beiginTuto();
                });
            },
            kIntroAfter);
    } else {
        beiginTuto();
    }
}

void DragBallTuto::beiginTuto() {
    KickSession* session = KickSession::instance();
    if (!session) return;
    if ((KickSession::mode == KickGameMode::TUTO && session->reviveTime > 1) ||
        engine::World::current()->developerMode())
        TutoScreens::showSkip();
    isWorking = true;
    session->isControlEnable = true;
    if (auto* f = objectOf(_finger)) f->setActive(true);
    if (auto* a = objectOf(_aim)) a->setActive(true);
    if (Ball* b = Ball::instance()) ball = b->transform();
    invokeRepeating(
        "tick", [this] { tick(); }, TICK_FIRST, TICK_EVERY);
    // Hides the sprites until the first tick, 0.2 s later, puts the finger in place.
    showFingerSprite(-1);
    if (auto* a = objectOf(_aim)) a->setActive(false);
    // Presses are measured from here: one within PRESS_AFTER leaves the finger showing.
    _startTime = engine::Time::time();
    const std::string key = "dragTuto" + std::to_string(_step);
    if (_step == 3) {
        _view = TutoScreens::showText(LM::getText(key));
    } else if (_step == 1) {
        invoke(
            "text", [this, key] { _view = TutoScreens::showText(LM::getText(key)); }, kFirstTextAfter);
    }
}

void DragBallTuto::showFingerSprite(int n) {
    if (!_finger) return;
    const std::string wanted = "sprite" + std::to_string(n);
    for (engine::Transform* child : _finger->children()) {
        const std::string& name = child->gameObject()->name();
        // Children whose names don't begin with "sprite" keep their state.
        if (name.rfind("sprite", 0) == 0) child->gameObject()->setActive(name == wanted);
    }
}

void DragBallTuto::tick() {
    // A pass lasts about 3.3 s (three pauses of 0.5 s and 1.8 s of travel) against a 4.5 s period.
    // Stopping the old one still matters after a long frame, as two routines would pull the finger
    // to different places.
    if (_moving) stopRoutine(_moving);
    _moving = startRoutine(fingerMove());
}

engine::Routine DragBallTuto::fingerMove() {
    if (!_finger || !ball) co_return;
    // Taken once per pass, so a ball that moves meanwhile shifts only the next stroke.
    const Stroke s = stroke();
    Vector3 start = s.start;
    _finger->setPosition(start);
    showFingerSprite(0);
    co_await engine::seconds(kFingerPause);
    showFingerSprite(2);
    Vector3 end = start + s.dir * s.length;
    start.y = kFingerHeight;
    end.y = kFingerHeight;
    co_await engine::seconds(kFingerPause);
    const float began = engine::Time::time();
    while (engine::Time::time() - began < kFingerTravel) {
        if (_finger)
            _finger->setPosition(Vector3::Lerp(start, end, (engine::Time::time() - began) * kFingerRate));
        co_await engine::nextFrame();
    }
    co_await engine::seconds(kFingerPause);
    showFingerSprite(0);
}

void DragBallTuto::update() {
    KickSession* session = KickSession::instance();
    if (!isWorking || !session) return;
    if (session->powerAndDirSelected) {
        engine::destroy(gameObject());
        return;
    }
    engine::GameObject* finger = objectOf(_finger);
    engine::GameObject* aim = objectOf(_aim);
    if (engine::Input::getMouseButtonDown(0) && engine::Time::time() - _startTime > PRESS_AFTER) {
        if (finger) finger->setActive(false);
        if (aim && ball) {
            aim->transform()->setPosition(stroke().aim);
            aim->setActive(true);
        }
    } else if (engine::Input::getMouseButtonUp(0) && finger && !finger->activeSelf()) {
        // Reached only when an accepted press has hidden the finger, so an ignored early press
        // needs no undoing.
        finger->setActive(true);
        if (aim) aim->setActive(false);
    }
}

void DragBallTuto::onDestroy() {
    _destroyed = true;
    // The text is an object of its own and would stay on screen after this one is gone.
    if (_view) engine::destroy(_view.get());
}
