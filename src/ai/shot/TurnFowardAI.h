#pragma once
#include "ai/shot/DribbleAI.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

// A carrier who has just received the ball with his back half to the goal turns with it to face the goal
// (one animated turn), then dribbles on in a fresh dribble or stops for the player's shot.
class TurnFowardAI : public DribbleAI {
public:
    engine::Tween::Ptr _tween;
    engine::Vector3 _endBallPos{0.0f, 0.0f, 0.0f};
    bool _aniDone = false;
    bool _turnDone = false;

    void init() override;
    void nextDribble() override;
    void letBallKeepMoving() override { rollOn(0.7f); }
    void onNeedDribbleAgain() override;
    void onPause() override;
    void onResume() override;

private:
    engine::Routine checkOnDone();

    engine::Tween::Ptr _moveTween;
};
