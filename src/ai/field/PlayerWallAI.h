#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/core/Routine.h"

// An opponent standing in a free-kick wall: one of four poses facing the ball; when the shot comes his
// way he jumps with a twist, or stays on the ground to evade or block, after a random reaction delay; a
// shot going wide of him soon ends the pose. He recovers afterwards (or becomes a shot defender).
class PlayerWallAI : public BaseAI {
public:
    static constexpr float MAX_JUMP_DELAY = 0.22f;  // s
    static constexpr float WIDE = 60;               // degrees: the ball is not coming his way
    static constexpr float STRAIGHT = 4;            // degrees: it comes straight at him
    static constexpr float LANDED_MARGIN = 0.05f;   // m above his take-off height: on the ground again

    float jumpDelay = 0;
    float recoverTime = 0;
    bool needJump = false;
    std::string _aniName;
    int _aniDex = 1;

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void start() override;
    void update() override;
    void onDone();

    // The pose number of the wall player at index in the opponents' list: seeded by index x 3.
    static int poseOf(int index);

private:
    void playPose();
    engine::Routine watchShot();
    engine::Routine jump();
    void standAndEvade();
};
