#pragma once
#include "ai/keeper/BaseKeeperAI.h"
#include "ai/keeper/KeeperDecision.h"
#include "controls/AIStateKinds.h"
#include "core/BallDropPoint.h"
#include "core/KeeperMove.h"
#include "engine/math/Vector3.h"

// The keeper's home state. Every late step it works out where the ball crosses two upright planes
// through him (one facing the pitch, one facing the ball's path), waits out his reaction after a shot,
// then tries in turn a reflex save, the wait, closing down a dribble, a dive and a jump, and when none
// applies positions himself: under a dropping ball, toward a dribbler, onto a loose ball, across to the
// crossing, or back to his stand point between ball and goal.
class KeeperAI : public BaseKeeperAI, public KeeperAIKind {
public:
    float reactScale = 1;  // 0 reacts at once
    engine::Ref<KeeperMove> keeperMoveComp;
    float reactDelay = 0.1f;  // replaced at init by the keeper's own

    void init() override;
    void start() override;
    void lateUpdate() override;
    void onReplace() override;
    bool needAvoidOverlap() const override { return true; }

    // The reaction delay grown with the distance to the ball.
    float realReactDelay() const;
    // The crossing he plays this frame.
    const BallDropPoint& getGoodCollidePoint(bool considerPost) const;
    // True while he must not act yet.
    virtual bool checkNeedReact();
    // The ball in his body's sensor.
    virtual void onHitBallHandler(TouchPoint touchPoint);

    // The stand point for a ratio (the kick's set-up places him by it too); the first call fixes how far
    // from the goal centre it lies: as far as he stands then.
    engine::Vector3 getStandPoint(float ratio);

protected:
    // The frame's figures, worked out before any test reads them.
    void calFrameData();
    bool checkIsEnd();
    bool checkWaitFreeKick();
    bool checkNeedUrgentSave();
    bool checkWasDribblePass();
    bool checkNeedFly();
    bool checkNeedJumpUp();

    // Positioning, tried in this order once no save applies.
    void dontThroghtDoorNet();
    bool checkNeedMoveToDropPoint();
    bool checkNeedMoveToDribbleBall();
    void lookAtBallX();
    bool checkNeedChaseBall();
    bool checkNeedMoveToCollidePoint();
    bool checkNeedRunToStandPoint();

    float sinceShot() const;
    bool ballInFront() const;

    float _startTime = 0;
    bool _isBallInDangerTrigger = false;
    float _urgentSaveDelay = 0;
    engine::Vector3 _meToBallDeltaPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 _meToBallDeltaPosNoY{0.0f, 0.0f, 0.0f};
    float _meToBallDis = 0;
    float _meToBallDisNoY = 0;
    engine::Vector3 _ballVelNoY{0.0f, 0.0f, 0.0f};
    float _ballVelMag = 0;
    float _ballVelMagNoY = 0;
    BallDropPoint _collidePlanePointVer;  // the plane facing the ball's path
    BallDropPoint _collidePlanePoint;     // the plane facing the pitch
    engine::Vector3 _lastStandPoint{0.0f, 0.0f, 0.0f};
    bool _standTriggerd = false;
    float _standPointToDoorDis = 0;
    bool _hitBall = false;

private:
    // The team-mates' effect on a dive: one between ball and keeper, or one running onto it first.
    KeeperDecision::Block diveBlock() const;
    bool teamMateFirst() const;
};
