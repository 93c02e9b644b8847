#pragma once
#include <optional>

#include "ai/field/BallFigures.h"
#include "controls/ChaseBallControler.h"
#include "core/BaseAI.h"
#include "core/KickEnums.h"
#include "core/KickLevelData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BallTrigger;

// The default state of every outfield opponent. Once a frame a fixed priority list of checks runs; the
// first that acts ends the frame's decision: blocking a shot when play freezes, giving way when the kick
// is decided, standing before a free kick, a reaction time after each shot by the match's difficulty,
// interceptions and tackles of an arriving ball, being pushed aside or staggered by the user's runners,
// headers, defending against the user's dribble, clearing a ball at his feet, chasing the ball, running
// back goal-side and otherwise watching. Touches of his sensor or body run a further decision.
class EnemeyPlayerAI : public BaseAI, public BallFigures {
public:
    float reactTime = 0.35f;  // s, from the match's difficulty at start
    std::optional<KickLevelData> levelData;
    float reactTimeMultiper = 1;
    ChaseBallControler _chaseControler;
    float chaseBallDis = 6;    // m, scaled by the difficulty at start
    float chaseBallDelay = 2;  // s a far opponent waits after the pass of a pass kick
    float _startTime = 0;
    float moveCompInitSpd = 0;
    // Installed by his recovery while the keeper holds the ball: he has given way for this hold already.
    bool restoredForHold = false;

    bool _randomWatchedBall = false;
    bool _hitTrigger = false;

    bool needAvoidOverlap() const override { return true; }
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onReplace() override;

    virtual bool needUrgentAcceptBall();
    virtual bool needUrgentAcceptBallForFakeMovingBall();
    virtual bool isNearEnough() const;
    virtual bool checkCanDirectKickOut();

    void preCalData();
    bool checkNeedDefenceShoot();
    bool checkIsGameEnd();
    bool checkWaitFreeKick();
    bool checkNeedReact() const;
    bool checkCanBePushAway();
    bool checkNeedDefendDribble();
    bool checkNeedRunStagger();
    bool checkNeedChaseBall();
    void chaseBall();
    bool checkNeedRunForward();
    bool checkNeedWatchBall();
    bool isEnemeyNear() const;
    engine::Transform* watchBallTrans() const { return ballTrans.get(); }
    bool otherPlayerJumpingNearMe() const;
    bool isMostNearBallThanFowards(float sqrtDisToBall) const;
    void dontCollideWithForwards();
    float getNearestEnemeyPlayerDis() const;
    engine::Vector3 getFirstBallDropPoint();
    void lookAtBallX();

    bool checkNeedTacleBallBack();
    bool checkNeedTacleBall();
    bool checkNeedJump();
    bool checkNeedBicycleSave();
    void onHitBallTrigger(BallTrigger& p, TouchPoint touchPoint);
    void onHitBallCollider();
    void onAccepttedBall();

protected:
    bool isPass() const { return levelData && levelData->isPass(); }
    int nearBallOrder() const;
    int enemeyCount() const;
    engine::Vector3 ballVel() const;
    engine::Vector3 p1() const;
    engine::Vector3 p3() const;
    engine::Vector3 p5() const;
    // A ray from the ball along its path hits a player of layer within 1.5 m.
    bool layerInBallPath(const char* layer) const;
    void moveTo(engine::Vector3 target, float spd, float keepDis);
    void stagger(engine::Vector3 towards);
};
