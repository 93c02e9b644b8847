#pragma once
#include <string>

#include "core/BaseAI.h"
#include "engine/math/Vector3.h"

// Plays one named animation, then returns the player to his default state. A stand-in until the
// field-player AI is built: the end is the animation's own (or, without resumeWhenAniDone, the kick
// playing again with no shot animation running).
class PlayerPlayAniAI : public BaseAI {
public:
    std::string aniName;
    bool stopMove = true;  // stopped and kinematic while it plays
    engine::Vector3 targetDir{0.0f, 0.0f, 0.0f};
    bool resumeWhenAniDone = true;
    bool watchBall = false;

    void init() override;
    void update() override;
    void lateUpdate() override;

private:
    void finish();

    bool _done = false;
};
