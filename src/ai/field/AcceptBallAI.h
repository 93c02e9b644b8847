#pragma once
#include <string>

#include "core/BaseAI.h"
#include "core/KickEnums.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A player just touched by the ball brings it under control: where it should come to rest, the first
// touch, a receiving animation by the ball's height and side, the ball settled before his feet, then the
// next action (a dribble, a turn, an AI first-time shot or, usually, the user's shot). A ball over his
// head is headed at goal or killed on a raised foot. Everything runs in init, an animation callback and
// routines: the state never freezes.
class AcceptBallAI : public BaseAI {
public:
    static constexpr float RUN_FORWARD_SQR_SPD = 3;  // (m/s)²: he was running
    static constexpr float SETTLE_TIME = 0.2f;       // s for the settling's slow-down
    static constexpr float SETTLE_LIMIT = 1.5f;      // s: the settling always ends by then
    static constexpr float OVER_BALL_REACH = 1.5f;   // m from the armature

    engine::Vector3 _targetDir{0.0f, 0.0f, 0.0f};  // where the ball comes to rest; zero: just stopped
    engine::Vector3 stopBallVel{0.0f, 0.0f, 0.0f};
    float stopBallDis = 0.6f;  // m in front of him
    float ballNeedMoveDis = 0;
    engine::Vector3 initBallVel{0.0f, 0.0f, 0.0f};
    bool _isBallOver = false;
    engine::Vector3 _orgMyRight{0.0f, 0.0f, 0.0f};
    engine::Vector3 _orgMyVel{0.0f, 0.0f, 0.0f};
    bool _playerReady = false;
    bool _canHoldBall = true;
    bool forceUseHighAcceptAni = false;
    bool _isRunForwardAcceptBall = false;
    bool _aniDone = false;
    float _beginTime = 0;

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void onReplace() override;

    virtual bool canGetOverBall() const { return true; }
    virtual void stopBall();
    virtual void checkCanHoldBall() { _canHoldBall = true; }
    virtual void playAcceptAni();
    virtual std::string acceptBallFootUpAni() const { return "AcceptBallFootUp_L"; }
    virtual bool checkNeedDribbleBeforeAccpetBall() { return false; }
    virtual bool needFinishAcceptNow() const;
    virtual float getAcceptedBallY() const { return 1; }
    virtual engine::Routine checkOnBallReadyUpFoot();
    virtual bool canAcceptOverBall() const;
    virtual engine::Routine checkOnLoseBall();
    virtual void onMissOverBall() {}
    virtual void onAcceptBallComplete();

    // The band of his body the ball is in now.
    TouchPoint touchPoint() const;
    // An opponent just before him (a team-mate near him, for an opponent).
    bool isEnemeyNear() const;
    const std::string& aniName() const { return _aniName; }

protected:
    void setTargetDir();
    // Cross-fades to the receiving animation; its end (or the way out) starts the end routine.
    void playReceiving(const std::string& name, float fade);
    engine::Routine onAniEnd();
    engine::Routine checkOnBallReadyNormal();
    engine::Routine restore();
    // The ball's velocity, as its body has it now.
    engine::Vector3 ballVelocity() const;
    engine::Vector3 ballPos() const;
    void setBallPos(engine::Vector3 p);
    void setBallVelocity(engine::Vector3 v);
    float ballDisNoY() const;
    // The end routine runs once, from the animation's end.
    void startAniEnd();

    std::string _aniName;

private:
    // One settling pass; true when it handed over.
    bool settlePass(float t0);
    bool _aniEndStarted = false;
};
