#pragma once
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// The scorer's celebration: he picks a free direction, sprints 1.5 s, drops into a knee slide that runs
// out over 1.8 s, and leaves two grass trails behind his boots. Players he brushes early in the run make
// him stagger once. It never freezes.
class SlideCeleAI : public BaseAI {
public:
    static constexpr float RUN_DIS = 20;             // m to the run's end point
    static constexpr float RUN_TIME = 1.5f;          // s before the slide
    static constexpr float SLIDE_TIME = 1.8f;        // s for the slide to run out
    static constexpr float TRAIL_AFTER = 0.15f;      // s into the slide
    static constexpr float STAGGER_WINDOW = 0.8f;    // s into the run
    static constexpr float CORNOR_X_RANGE = 24.44f;  // m either side of the goal's centre

    engine::Vector3 runDir{0.0f, 0.0f, 0.0f};
    bool _staggered = false;
    float celebrateTime = 0;
    engine::Vector3 celebratePos{0.0f, 0.0f, 0.0f};
    bool _canMove = true;
    engine::Vector3 slideStartVel{0.0f, 0.0f, 0.0f};
    float slideStartTime = 0;

    bool isSlide() const { return _isSlide; }

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void slide();
    void createTrail();

    // The run's direction: d, then d turned -35 to +35 degrees in nine steps, the first one a swept capsule
    // finds free of players (none towards +z under a corner camera); d when none is.
    engine::Vector3 chooseRunDir(engine::Vector3 d, bool cornorCam) const;

private:
    engine::Routine checkStagger();
    bool _isSlide = false;
};
