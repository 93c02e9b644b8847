#pragma once
#include "core/PlayerAct.h"

// The keeper's act: three move sets, each blended by its own animator bool.
class PlayerActForKeeper : public PlayerAct {
public:
    static constexpr int STAND_MOVE = 1;
    static constexpr int STAND_MOVE_HOR = 2;  // side steps along the goal line
    static constexpr int IDLE_MOVE = 3;
    static constexpr const char* PARAM_HOR_SPEED = "HorSpeed";
    static constexpr const char* MoveHorOrStandBool = "MoveHorOrStandBool";
    static constexpr const char* RunOrIdleBool = "RunOrIdleBool";

    int moveType() const { return _moveType; }
    // A new set takes over the present aniControlBySpeed value.
    void setMoveType(int value);
    bool isHorMove() const { return _moveType == STAND_MOVE_HOR; }

    void start() override { PlayerAct::start(); }
    void calAni() override;
    bool aniControlBySpeed() const override { return _aniControlBySpeed; }
    void setAniControlBySpeed(bool value) override;
    void Reset() override;

private:
    int _moveType = STAND_MOVE;
};

// "HorSpeed" for a side step: 0.5 standing, toward 0 moving right, toward 1 moving left; full at a quarter
// of the top speed. rightSpeed is the velocity along the keeper's right axis.
float keeperHorSpeed(float speed, float rightSpeed, float maxSpd);
