#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// An opponent facing his own goal clearing a ball that drops behind his head with a raised foot: it goes
// back over his head, away from the goal.
class EnemeyBicycleSaveAI : public BaseAI {
public:
    static constexpr const char* CLEAR_ANI = "AcceptBallFootUpEnemey_L";

    bool _playerReady = false;

    void init() override;
    void update() override;

private:
    engine::Routine checkOnBallReadyUpFoot();
    engine::Routine onAniDone();
    void playAni();
    bool _aniDoneStarted = false;
};
