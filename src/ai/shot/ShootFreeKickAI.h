#pragma once
#include "ai/shot/ShootLowAI.h"
#include "engine/core/Routine.h"

// The direct free kick: the kicker stands behind the ball while the player aims, his run-up spot following
// the aim (it swings for a curl), then runs up and strikes with the ground shot chosen at the end of the
// run. The replay recorder rests while the kick waits for the player.
class ShootFreeKickAI : public ShootLowAI {
public:
    static constexpr float REACH = 0.65f;          // metres from the ball at which the run ends in the strike
    static constexpr float RUN_ACCELERATION = 20;  // m/s²
    static constexpr float RUN_SPD = 0.9f;         // of his top speed

    bool _running = false;
    engine::Vector3 shootDir{0.0f, 0.0f, -1.0f};  // from his spot to the ball, against the aim
    float nowSpd = 0;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
    void beginShoot() override;
    float getShootEndReactTime() override;
    void setShootAniName() override {}

    // Turns towards the goal centre by a share of the rest of the turn; the run does not use it.
    virtual void adjustMoveRotation();

    // rotY: degrees the spot swings about the ball; isPlayerControl: the spot follows the player's aim
    // and is kept for a revive.
    void updatePos(float rotY, bool isPlayerControl);
    static const char* getStandAni();
    void setPosForCurveShot();
    void startToRun();

protected:
    GroundShotPredicates predicates() const override;

private:
    engine::Routine callOutContorl();
    engine::Routine run();
};
