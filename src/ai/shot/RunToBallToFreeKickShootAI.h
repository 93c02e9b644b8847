#pragma once
#include "ai/field/RunToBallToAcceptAI.h"

// The kicker of a two-man free kick: he runs onto his partner's lay-off and strikes it first time; the
// player aims during the lay-off and the scene freezes at the contact for his tap.
class RunToBallToFreeKickShootAI : public RunToBallToAcceptAI {
public:
    static constexpr float CALL_DELAY = 0.03f;  // seconds before the shot input opens

    float aniTime = 0.2f;  // the first-time shot's lead time

    void start() override;
    // A run cut short gives the body back its collider and gravity.
    void onReplace() override;

    float getBallComeTime() override { return 0.6f; }
    float getRunTime() override { return getBallComeTime() - aniTime; }
    int getBallYType() override;
    engine::Vector3 getBallMoveDir() override;
    engine::Vector3 getBallTargetPos() override;
    float getBallMoveDis() override { return 2; }
    float getRunSpd() override;
    void initPlayer() override;
    void onHitBall() override;
    bool checkCanDribble() override { return false; }

private:
    void shoot();
    // The body's collider and gravity, off for the run.
    void useBodyPhysics(bool on);

    bool _bodyPhysicsOff = false;
};
