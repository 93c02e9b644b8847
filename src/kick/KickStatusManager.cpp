/*
 * Judges the running kick and hands it to the end handler of its mode. Each late frame first
 * passes guardPasses(), then adds to the time of free play, and every CHECK_EVERY-th counted frame
 * runs check(). There a win is tested before any loss, and the loss rules come in as the free play
 * grows longer. Ending the kick sets isEnd in the session, which closes the guard, so the same
 * kick is not ended twice.
 */
#include "kick/KickStatusManager.h"

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kick/HandleEndOfFirstKick.h"
#include "kick/HandleEndOfKickCoin.h"
#include "kick/HandleEndOfKickDart.h"
#include "kick/HandleEndOfLeagueKick.h"
#include "kick/HandleEndOfTestLeagueKick.h"
#include "kick/HandleEndOfTraining.h"
#include "kick/HandleEndOfTutoKick.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Vector3;

namespace {

constexpr float kMissedTouchAlone = 0.3f;   // seconds
constexpr float kMissedTouchTwoMen = 0.5f;  // seconds
constexpr float kRestingSqrSpeed = 0.01f;   // the missed touch's resting ball
constexpr float kSlowSqrSpeed = 4.0f;       // 2 m/s
constexpr float kOutOfCamAfter = 0.5f;      // seconds of free play
constexpr float kOutOfCamAfterShot = 0.3f;  // seconds
constexpr float kMovingSpeed = 0.03f;       // m/s
constexpr float kPassedDistance = 6.0f;     // metres to the nearest player of either side
// The counters are compared before they are raised, so a limit of 3 answers on the fourth check, 6
// on the seventh and 2 on the third.
constexpr int kPassedChecks = 3;            // checks in a row before the fourth answers
constexpr int kStoppedChecks = 6;
constexpr int kRollingBackChecks = 2;

// Who is near the ball; nobody without the status.
struct Nearest {
    bool allTeamMatesAhead = false;
    bool allEnemeysAhead = false;
    float teamMate = KickPlayersStatus::NOBODY;
    float enemey = KickPlayersStatus::NOBODY;
};

Nearest nearest() {
    const KickPlayersStatus* s = KickPlayersStatus::instance();
    if (!s) return {};
    // The values fill the fields by position, so their order has to follow the struct's. Without a
    // status both flags stay false, which keeps the rule for a ball that everyone has run past
    // from applying.
    return {s->allTeamMatesInfrontOfBall, s->allEnemeysInfrontOfBall, s->nearestTeamMateDis,
            s->nearestEnemeyDis};
}

}  // namespace

void KickStatusManager::start() {
    // A replay leaves before the instance is registered, so it has no referee to be found.
    if (KickSession::isReplay) {
        setEnabled(false);
        return;
    }
    GS = KickSession::instance();
    if (const ObjectsInScene* objects = ObjectsInScene::instance()) {
        if (objects->ball) {
            ballComp = objects->ball;
            ball = objects->ball->gameObject();
            _ballTrans = objects->ball->transform();
            _ballRig = objects->ball->getComponent<BallBody>();
            _orgBallPos = _ballTrans->position();
        }
        if (objects->doorTrans) {
            _doorTrans = objects->doorTrans;
            door = objects->doorTrans->gameObject();
        }
    }
    if (const KickLevelData* data = LevelDataGenerator::data()) _levelData = *data;
    _instance = this;
    registerInstance();
    init();
}

void KickStatusManager::onDestroy() {
    // Clears the entry only if it is still this one; a newer referee may already have taken it.
    if (_instance == this) _instance.reset();
    KickReferee::onDestroy();
}

void KickStatusManager::init() {
    stopTime = 0;
    // Starting at 1 puts the first check after CHECK_EVERY counted frames; from 0 it would fall on
    // the very first.
    _frame = 1;
    passedTime = 0;
}

bool KickStatusManager::guardPasses() const {
    const KickSession* s = GS.get();
    // A kick is judged only after its first shot and while time runs. Playback, the shooting
    // animation and an ended kick all hold the rules back.
    return s && s->playing() && !s->playShootingAni && !KickSession::isReplay && !s->isPlayingBack &&
           !s->isEnd && s->shootedNum != 0 && s->isFirstBallReady && engine::Time::timeScale() != 0;
}

void KickStatusManager::lateUpdate() {
    if (!guardPasses()) return;
    // Receptions and dribble touches are not free play: neither time nor checks count.
    if (GS->isDribble || GS->isAcceptingBall) return;
    // A pause stops the clock only: frames are still counted and the checks go on.
    if (!_paused) passedTime += engine::Time::deltaTime();
    const int f = _frame++;
    if (f % CHECK_EVERY != 0) return;
    check();
}

void KickStatusManager::check() {
    KickSession& s = *GS;
    if (s.isWin()) {
        onGameOver(true);
        return;
    }
    bool lose = s.isLose();
    // A missed touch marks the kick lost; it ends at the next check, since lose was read first.
    if (passedTime > kMissedTouchAlone && s.dontCatchBall && ballSqrSpeed() <= kRestingSqrSpeed &&
        s.teamMates.size() == 1 && s.enemeys.empty() && !s.playShootingAni && !s.isWin())
        s.setIsLose(true);
    // This rule does not wait for the ball to rest; 0.5 seconds of free play after the missed
    // touch are enough.
    if (passedTime > kMissedTouchTwoMen && s.dontCatchBall && isKind(KickType::FREEKICKCOP) &&
        !s.playShootingAni && !s.isWin())
        s.setIsLose(true);
    if (passedTime >= RULES_AFTER) {
        const bool rules = shoudBeLose();
        lose = lose || rules;
    }
    // Squared speeds are compared: 1.5 m/s gives 2.25 and loses, 2.5 m/s gives 6.25 and plays on.
    // A ball without a body reads as 0 and so counts as slow.
    if (passedTime >= SLOW_AFTER) lose = lose || ballSqrSpeed() <= kSlowSqrSpeed;
    if (lose) {
        if (!s.isWin()) s.setIsLose(true);
        onGameOver(false);
        return;
    }
    // Reached only when the kick is neither won nor lost; the wait after the shot gives the camera
    // 0.3 seconds before the ball can count as out of view.
    if (passedTime > kOutOfCamAfter && engine::Time::time() - s.shootTime > kOutOfCamAfterShot)
        checkIsOutOfCam();
}

float KickStatusManager::ballSqrSpeed() const {
    return _ballRig ? _ballRig->velocity().sqrMagnitude() : 0.0f;
}

bool KickStatusManager::shoudBeLose() {
    if (!_ballRig || !_ballTrans || !GS) return false;
    const Vector3 v = _ballRig->velocity();
    const float m = v.magnitude();
    const Vector3 pos = _ballTrans->position();
    if (v.z > 1) return false;
    // A ball still moving this close to the goal may yet go in, so no rule is asked.
    if (m > kMovingSpeed && MatchHelper::isInSmallPenaltyArea(pos)) return false;
    const Nearest n = nearest();
    if (n.allTeamMatesAhead && n.allEnemeysAhead && n.teamMate > kPassedDistance &&
        n.enemey > kPassedDistance && v.z < 0) {
        // Four checks in a row are needed: the counter reads 0, 1, 2 and then 3, which answers.
        if (frontTime++ >= kPassedChecks) return true;
    } else {
        frontTime = 0;
    }
    if (restingOrRollingBack(v, m, pos)) return true;
    return kickKindLoses(v, pos);
}

// The two rules that wait for checks in a row share stopTime; the rolling-back one resets it only when
// the ball is not resting, or the resting one could never count up to its answer.
bool KickStatusManager::restingOrRollingBack(Vector3 v, float m, Vector3 pos) {
    const KickSession& s = *GS;
    // A lone team mate with no opponents and a ball slower than 0.03 m/s loses on the seventh
    // check in a row.
    if (m < kMovingSpeed && s.enemeys.empty() && s.teamMates.size() == 1) return stopTime++ >= kStoppedChecks;
    // A free kick's ball rolling back more than 8 m before the goal, with the nearest opponent
    // over 4.5 m away, loses on the third check in a row.
    if (v.z < 0 && isKind(KickType::FREEKICK) && nearest().enemey > 4.5f &&
        !MatchHelper::isInSmallPenaltyArea(pos) && pos.z < GameConfig::doorPos.z - 8) {
        return stopTime++ >= kRollingBackChecks;
    }
    stopTime = 0;
    return false;
}

// These rules answer on a single check, without counting. The caller has already let go a ball
// that moves towards the goal faster than 1 m/s.
bool KickStatusManager::kickKindLoses(Vector3 v, Vector3 pos) const {
    const KickSession& s = *GS;
    const float doorZ = _doorTrans ? _doorTrans->position().z : GameConfig::doorPos.z;
    const bool backFromGoal = v.z < 0 && pos.z < doorZ - 5;
    // After hitting the wall the number of team mates does not matter; the next rule needs fewer
    // than two of them.
    if (s.hitWall && s.enemeys.empty() && backFromGoal) return true;
    if (backFromGoal && s.enemeys.empty() && s.teamMates.size() < 2) return true;
    // The only team mate is more than 5 m beyond the ball, so he would have to come back for it,
    // and no opponent within 6 m is there to play it on.
    if (s.teamMates.size() == 1 && s.teamMates.front() &&
        s.teamMates.front()->transform()->position().z > pos.z + 5 && nearest().enemey > kPassedDistance &&
        pos.z < GameConfig::doorPos.z - 8)
        return true;
    if (isKind(KickType::PENALTY)) return v.z < 0 && pos.z < GameConfig::doorPos.z - 4.5f;
    if (isKind(KickType::FREEKICK)) {
        const engine::GameObject* kicker = s.playerKicker.get();
        // The ball has come back to less than 5.075 m ahead of the kicker: with him at z 20, a
        // ball returning at z 25 loses and one at z 26 does not yet.
        return v.z < 0 && kicker && pos.z - kicker->transform()->position().z < 5.075f &&
               s.teamMates.size() < 2;
    }
    return false;
}

void KickStatusManager::onGameOver(bool win) {
    // Set before the handler is made, so the next frames stop at guardPasses() and create no
    // second one.
    if (GS) GS->isEnd = true;
    engine::Log::debug(std::string("IS WIN ") + (win ? "True" : "False"));
    // League, cup, event and free-kick matches share one handler, so they are sorted out before
    // the switch. The result passed in is only logged here.
    if (isCareerMatch(KickSession::mode)) {
        HandleEndOfLeagueKick::create();
        return;
    }
    switch (KickSession::mode) {
        case KickGameMode::TUTO:
            HandleEndOfTutoKick::create();
            break;
        case KickGameMode::DART_KICK:
            HandleEndOfKickDart::create();
            break;
        case KickGameMode::COIN_KICK:
            HandleEndOfKickCoin::create();
            break;
        case KickGameMode::FIRST_KICK:
            HandleEndOfFirstKick::create();
            break;
        case KickGameMode::TRAINING:
            HandleEndOfTraining::create();
            break;
        default:
            HandleEndOfTestLeagueKick::create();
            break;
    }
}
