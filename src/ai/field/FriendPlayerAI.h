#pragma once
#include <optional>

#include "ai/field/BallFigures.h"
#include "controls/AIStateKinds.h"
#include "controls/ChaseBallControler.h"
#include "core/BaseAI.h"
#include "core/KickEnums.h"
#include "core/KickLevelData.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BallTrigger;

// The default state of every AI team-mate of the user's striker (and of the striker between actions).
// Once a frame a fixed priority list of checks runs; the first that acts ends the frame's decision,
// mostly by installing the next state: giving way when the kick is decided, a reaction delay after each
// shot, standing before a free kick, a dribbling opponent, first-time shots, headers and urgent touches
// on an arriving ball, a tackle behind him, chasing the ball, making room for the user's dribble, asking
// for the ball, and otherwise watching. A touch of the ball runs a further decision.
class FriendPlayerAI : public BaseAI, public FriendPlayerAIKind, public BallFigures {
public:
    float maxSpd = 5;  // m/s for the chase
    float _playerTall = 0;
    float reactTime = 0.2f;  // s after each shot
    float reactTimeMultiper = 1;
    float teammateChaseBallDis = 11;  // m
    float _startTime = 0;
    engine::Ref<Ball> ballCom;
    ChaseBallControler _chaseControler;
    float beginChaseBallTime = 2.5f;  // s after a shot a far team-mate holds back
    std::optional<KickLevelData> levelData;

    bool _randomWatchedBall = false;
    bool _hitTrigger = false;

    bool needAvoidOverlap() const override { return true; }
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onReplace() override;

    virtual bool checkNeedChaseBall();
    virtual bool checkCanVollyShoot();
    virtual bool checkCanDirectLowShoot();
    virtual bool checkCanDirectNearShoot();
    virtual bool checkNeedJump();
    virtual bool checkNeedUrgentShoot();
    virtual bool checkNeedUrgentAcceptBall();
    virtual void onHitBallTrigger(BallTrigger& p, TouchPoint touchPoint);
    virtual void onAccepttedBall();

    void preCalData();
    bool checkIsGameEnd();
    bool checkIsReact() const;
    bool checkWaitFreeKick();
    bool checkNeedDefend();
    bool checkNeedTacleBallBack();
    bool checkAvoidDribblingBall();
    bool checkNeedHandUp();
    bool checkNeedWatchBall();
    void moveToBallPos();
    bool isEnemeyNear() const;
    bool isFaceDoor() const;
    void lookAtBallX();
    engine::Vector3 ballVel() const;

protected:
    bool isPass() const { return levelData && levelData->isPass(); }
    // The first ball is in play and nobody of the user's side dribbles, receives or strikes.
    bool ballFree() const;
    // The ball was struck under 0.8 s ago and is still within 3 m of where (not in a pass kick).
    bool freshKick() const;
    // A ray from the ball along its path hits a player of the user's side within 1.5 m.
    bool friendInBallPath() const;
    engine::Vector3 p1() const;
    engine::Vector3 p3() const;
    engine::Vector3 p5() const;
    // The goal post on the player's side.
    engine::Vector3 nearPost() const;
};
