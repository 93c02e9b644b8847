/*
 * Gathers the session, body, ball and level into one set of facts and lets the ground shot rules
 * choose from it. The chosen name then drives the rest: the strike's length, the turn before it
 * and the shoe that meets the ball, so setShootAniName must come before them. Subclasses change
 * the choice through predicates() alone. Facts are gathered anew for each question, so an answer
 * can change as the players and the ball move.
 */
#include "ai/shot/ShootLowAI.h"

#include "ai/KickCommands.h"
#include "ai/shot/StateUtil.h"
#include "core/APlayer.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

// Without a session, ball, level or keeper the matching facts keep their defaults or turn false,
// so the rules can still be asked.
GroundShotFacts ShootLowAI::facts() const {
    GroundShotFacts f;
    const KickSession* s = KickSession::instance();
    if (s) {
        f.shootDir = StateUtil::flat(s->shootDir);
        f.powerPercent = s->powerPercent;
        f.touchPoint = s->touchPoint;
        f.lastAction = s->lastAction;
        f.playerVelAfterAcceptBall = s->playerVelAfterAcceptBall;
        f.lastBallVel = s->lastBallVel();
        f.opponentWithin1_25 = MatchHelper::isPlayerNear(*myTrans, s->enemeys, 1.25f);
    }
    f.startForward = StateUtil::flat(startForward);
    f.startRight = StateUtil::flat(startRight);
    f.bodyForward = StateUtil::flat(myTrans->forward());
    f.bodyRight = StateUtil::flat(myTrans->right());
    f.bodyPos = myTrans->position();
    if (ballTrans) f.ballPos = ballTrans->position();
    f.estAcceptBallReachTime = estAcceptBallReachTime;
    const KickLevelData* level = LevelDataGenerator::data();
    f.freeKick = level && level->isFreeKick();
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const engine::GameObject* keeper = objects ? objects->keeper.get() : nullptr;
    // 30.25 is 5.5 squared, which spares the square root; height counts in this distance.
    f.keeperWithin5_5 = keeper && (keeper->transform()->position() - f.bodyPos).sqrMagnitude() <= 30.25f;
    return f;
}

void ShootLowAI::setShootAniName() {
    const GroundShotChoice choice = chooseGroundShot(facts(), predicates());
    _shootAniName = choice.name;
    corssAniTime = choice.crossFade;
}

void ShootLowAI::initForward() {
    const KickSession* s = KickSession::instance();
    if (!s) return;
    const GroundShotTurn t =
        groundShotTurn(_shootAniName, StateUtil::flat(s->shootDir), StateUtil::flat(startForward),
                       StateUtil::flat(myTrans->forward()));
    if (t.turn) StateUtil::faceTween(myTrans.get(), t.facing, t.duration, t.delay);
    // The step waits for the strike's length, then takes 0.3 s to carry him half of startForward,
    // which is half a metre when that vector has length 1.
    if (t.stepForward) {
        const Vector3 to = myTrans->position() + StateUtil::flat(startForward) * 0.5f;
        engine::Tween::move(myTrans.get(), to, 0.3f)->setDelay(getShootTime());
    }
}

void ShootLowAI::onBallArriveFoot() {
    // With no arrival time estimated, the ball stays where it is at the contact.
    if (estAcceptBallReachTime != 0)
        invoke(
            "setBallPos", [this] { setBallPos(); }, 0.01f);
}

void ShootLowAI::setBallPos() {
    engine::Transform* foot = StateUtil::kickingShoe(basePlayer.get(), _shootAniName);
    if (!foot || !ballRig || !ballTrans) return;
    Vector3 target = foot->position() + (GameConfig::doorPos - myTrans->position()).normalized() * 0.45f;
    // Matches the start of the name, so both the left and right clips qualify. For them the target
    // lies 0.35 m along the armature's forward instead of goalwards, provided the armature exists.
    const bool side = _shootAniName.rfind("ShootSideLow", 0) == 0;
    if (side && player && player->armatureTrans)
        target = foot->position() + player->armatureTrans->forward() * 0.35f;
    // Keeps 30 percent of the ball's own position and takes 70 percent of the target. Heights of
    // 0.2 for the ball and 0.1 for the target give 0.13, which the next line lifts to 0.175.
    Vector3 at = Vector3::LerpUnclamped(target, ballTrans->position(), 0.3f);
    at.y = engine::Mathf::Max(at.y, 0.175f);
    ballRig->setPosition(at);
    KickCommands::showGetBallEffect(at);
}

bool ShootLowAI::checkCanTouchBall() {
    const KickSession* s = KickSession::instance();
    if (!s || !ballTrans) return false;
    // Starts from the session's shot count facts and adds the geometry; the rule weighs them
    // together.
    ShotContactFacts f = shotCountFacts(*s);
    const Vector3 toBall = StateUtil::flat(ballTrans->position() - myTrans->position());
    f.flatDis = toBall.magnitude();
    f.ballHeight = ballTrans->position().y;
    f.angleToShot = Vector3::Angle(toBall, StateUtil::flat(s->shootDir));
    f.estAcceptBallReachTime = estAcceptBallReachTime;
    // baseCanTouchBall() is an argument, so it runs before the rule decides, even when the rule
    // goes on to refuse.
    return groundShotCanTouch(f, baseCanTouchBall());
}

bool ShootLowAI::isPass() const {
    const KickSession* s = KickSession::instance();
    if (!s || s->teamMates.size() <= 1 || !ballTrans) return false;
    // A shot at the goal is ruled out first, so a team-mate standing in its line does not make it
    // a pass.
    if (MatchHelper::isBallInDangerTrigger(*ballTrans, StateUtil::flat(s->shootDir), 100)) return false;
    for (const auto& mate : s->teamMates) {
        // The list may hold the kicker himself, who must not count as his own receiver.
        if (!mate || mate.get() == gameObject()) continue;
        const Vector3 to = StateUtil::flat(mate->transform()->position() - ballTrans->position());
        if (Vector3::Angle(to, s->shootDir) <= 30) return true;
    }
    return false;
}

bool ShootLowAI::isEnemeyNear() const {
    const KickSession* s = KickSession::instance();
    if (s && MatchHelper::isPlayerNear(*myTrans, s->enemeys, 2)) return true;
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const engine::GameObject* keeper = objects ? objects->keeper.get() : nullptr;
    return keeper && Vector3::Distance(keeper->transform()->position(), myTrans->position()) <= 4;
}
