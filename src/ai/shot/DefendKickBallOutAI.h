#pragma once
#include "core/BaseAI.h"
#include "engine/physics/RaycastHit.h"

// A team-mate of the user after the opponents have won the ball: the one nearest it harries the dribbling
// or clearing opponent and may throw in a challenge; the others slow down and watch. The kick is already
// about to be lost, and the challenges are animations that do not change that.
class DefendKickBallOutAI : public BaseAI {
public:
    engine::RaycastHit hitInfo;

    void update() override;
    void lateUpdate() override;
    void onDone();

private:
    bool checkNeedTacleDribble();
    bool checkNeedTaclePlayerWhenShoot();
    bool checkNeedKeepRunning();
    void checkNeedWatchBall();
    // Moves his position straight away from the opponent by 3 m/s.
    void stepAwayFrom(engine::Vector3 opponent);
};
