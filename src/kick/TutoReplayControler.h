#pragma once

// The first-run step: grades the device and plays the built-in replay before the tutorial. A stand-in
// until the replay player exists: there is no replay to play and the grade stays as saved, so it only
// marks the step done and returns to the router.
class TutoReplayControler {
public:
    static void create();
};
