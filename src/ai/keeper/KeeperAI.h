#pragma once
#include "ai/StandStillAI.h"
#include "controls/AIStateKinds.h"
#include "engine/math/Vector3.h"

// The keeper's main state in open play. A stand-in until the keeper AI is built: he stands and watches
// the ball, and the rules that ask (dribbling round him) learn that he runs it; his stand point, which
// the scene set-up places him by, is the real one.
class KeeperAI : public StandStillAI, public KeeperAIKind {
public:
    // On the line from the goal centre towards the ball, as far out as the keeper stood when first
    // asked; shifted sideways by ratio x half the goal width x the ball's angle off the goal axis / 90
    // (towards the ball's side for a positive ratio), and at least 0.5 m in front of the goal line.
    engine::Vector3 getStandPoint(float ratio);

    bool needAvoidOverlap() const override { return true; }

private:
    float _standDis = -1;  // metres; measured on the first call
};
