#pragma once
#include "ai/keeper/KeeperAI.h"

// The home state on a free kick with a wall: a longer reaction that grows with the curl of the shot, and
// one early look for a reflex save at a shot past the wall.
class KeeperAIForFreeKick : public KeeperAI {
public:
    bool isChecked = false;  // the early reflex look has been made

    bool checkNeedReact() override;

    // The wait after the shot: 1.5 r + f + the curl the touch point gives (up to 0.4 s at the ball's side).
    static float freeKickWait(float reactTime, float freeKickReactTime, float touchPointX);

private:
    bool checkEarlyUrgentSave();

    int _waitShot = -1;  // the shot the wait below was drawn for
    float _wait = 0;
};
