#pragma once
#include <string>

#include "ai/keeper/BaseKeeperAI.h"
#include "core/KickEnums.h"

// The ball has touched him as a save: he decides once whether he catches or parries it. A catch keeps the
// ball in his hands and, once his animation has played, decides the kick: lost, or won when he stands
// holding it inside the goal. A parry knocks the ball away, and on his feet he recovers.
class KeeperHoldBallAI : public BaseKeeperAI {
public:
    std::string flyAniName;  // the save that led here, e.g. "JumpUpFlyTop"; may be empty
    TouchPoint holdPoint = TouchPoint::MIDDLE;
    float holdBallSpdScale = 1;                     // drawn at init in 0.7..1.2
    float holdBallSpd = 15;                         // m/s, the difficulty's at init
    engine::Vector3 expectedPos{0.0f, 0.0f, 0.0f};  // where a dive meant his body to be; zero: none
    engine::Vector3 orgBallVel{0.0f, 0.0f, 0.0f};

    void init() override;
    void update() override;
    bool needAvoidOverlap() const override { return _holded; }

    // The catching animation has reached the hands' hold.
    bool isHolding() const;
    bool canHold() const { return _canHold; }
    bool holded() const { return _holded; }

private:
    bool checkCanHold() const;
    void parry();
    // On the ground with his present animation played out.
    bool finished() const;
    // The longest his catch or parry takes to play out, the landing included: the waits on finished() give
    // up after it.
    float playOutWait() const;
    engine::Routine ballGoWithHand();
    engine::Routine turnBackAfterHoldBall();
    engine::Routine setGameLose();
    void decideCatch();
    engine::Routine resumeFromUnHold();
    engine::Routine handBack();
    engine::Routine playJumpAni();
    engine::Routine playStandAni();
    void releaseBall() const;

    bool _canHold = true;
    float _startTime = 0;
    float _playOutWait = 0;
    engine::RoutineHandle _cor;
    bool _holded = false;
};
