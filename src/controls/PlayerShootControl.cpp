/*
 * Connects the session's ball-received event to the aim input and writes the chosen aim back to
 * the session. start launches subscribe, which registers setControl for the event; setControl then
 * creates one of two inputs with a callback. The drag's callback stores direction and power and
 * opens the touch panel, whereas the arrow's callback also sets a zero touch point and passes the
 * shot straight to the ball's Shoot. The session is the shared state between these steps.
 */
#include "controls/PlayerShootControl.h"

#include "career/BuffUtil.h"
#include "career/TalentsUtil.h"
#include "controls/AIStateKinds.h"
#include "controls/AimLine.h"
#include "controls/ChooseDirAndPower.h"
#include "controls/DragBallDirtection.h"
#include "controls/DragBallTuto.h"
#include "controls/DribbleTalent.h"
#include "controls/Shoot.h"
#include "controls/TouchBallPanel.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

void PlayerShootControl::start() {
    startRoutine(subscribe());
}

engine::Routine PlayerShootControl::subscribe() {
    // The checks below wait until the end of the frame, so level data and session set up during
    // this frame are seen.
    co_await engine::endOfFrame();
    const KickLevelData* data = LevelDataGenerator::data();
    KickSession* session = KickSession::instance();
    if (KickSession::isReplay || (data && data->isDribble()) || !session) {
        // Replays and dribble levels take no aim here: the whole object is switched off and
        // nothing is subscribed.
        gameObject()->setActive(false);
        co_return;
    }
    // The handler holds a Ref and tests it, so a call after this component has gone does nothing.
    engine::Ref<PlayerShootControl> self(this);
    _token = session->onRecieveBallHandler.add([self] {
        if (self) self->setControl();
    });
}

void PlayerShootControl::onDestroy() {
    if (KickSession* session = KickSession::instance()) session->onRecieveBallHandler.remove(_token);
}

void PlayerShootControl::setControl() {
    engine::Ref<PlayerShootControl> self(this);
    if (!usingDragControl) {
        ChooseDirAndPower* input = ChooseDirAndPower::create([self](Vector3 dir, float power) {
            if (self) self->onChooseDirAndPowerAndTouchPoint(dir, power);
        });
        if (!input) return;
        if (ObjectsInScene* objects = ObjectsInScene::instance()) {
            input->leftPoint = objects->leftPostTrans;
            input->rightPoint = objects->rightPostTrans;
            if (objects->ball) input->startPoint = objects->ball->transform();
        }
        input->rotSpd = ARROW_SWEEP;
        return;
    }
    DragBallDirtection* drag = DragBallDirtection::create([self](Vector3 dir, float power) {
        if (self) self->onChooseDirAndPower(dir, power);
    });
    if (!drag) return;
    // Must follow create, because setRestrain looks the drag up through its instance.
    setRestrain();
    DragBallTuto::tryCreate();
    // A drag that already carries an AimLine does not get a second one.
    if (BuffUtil::isAimLine() && !drag->getComponent<AimLine>()) drag->gameObject()->addComponent<AimLine>();
    if (TalentsUtil::isObtained(TalentsID::DIRBBLE_EXPERT)) DribbleTalent::tryCreate(drag);
}

// A first-time shot at an incoming ball, a shot that asks for it and a lone striker keep to the goal
// sector; a header never does.
void PlayerShootControl::setRestrain() {
    DragBallDirtection* drag = DragBallDirtection::instance();
    KickSession* session = KickSession::instance();
    if (!drag || !session) return;
    engine::GameObject* holderObject = session->HoldingBallTeamMate();
    APlayer* holder = holderObject ? holderObject->getComponent<APlayer>() : nullptr;
    // The first matching case decides. A lone striker in a shooting state with needRestrainAngle
    // false and a reach time of 0 is therefore left unrestrained, although the last branch would
    // restrain him. With several team-mates and neither state, the drag keeps its own setting.
    if (auto* shot = holder ? holder->currentAIAs<ShootAIKind>() : nullptr) {
        drag->restrainToShootDir = shot->needRestrainAngle || shot->estAcceptBallReachTime != 0;
    } else if (holder && dynamic_cast<const PlayerJumpUpAIKind*>(holder->currentAI.get())) {
        drag->restrainToShootDir = false;
    } else if (session->teamMates.size() == 1) {
        drag->restrainToShootDir = true;
    }
}

void PlayerShootControl::onChooseDirAndPower(Vector3 shootDir, float powerPercent) {
    KickSession* session = KickSession::instance();
    if (!session) return;
    session->shootDir = shootDir;
    session->powerPercent = powerPercent;
    session->powerAndDirSelected = true;
    // The shot is not passed to Shoot here; only direction and power are settled at this point.
    engine::instantiate(TouchBallPanel::TEMPLATE);
}

void PlayerShootControl::onChooseDirAndPowerAndTouchPoint(Vector3 shootDir, float powerPercent) {
    KickSession* session = KickSession::instance();
    if (!session) return;
    session->shootDir = shootDir;
    session->powerPercent = powerPercent;
    session->powerAndDirSelected = true;
    session->touchPoint = engine::Vector2::zero;
    Ball* ball = Ball::instance();
    if (Shoot* shoot = ball ? ball->getComponent<Shoot>() : nullptr)
        shoot->setBallShootData(shootDir, powerPercent, engine::Vector2::zero);
}
