#pragma once
#include "ai/field/PlayerJumpUpAI.h"

// The team-mate's header at goal: a touch stops the ball at his head and hands the shot to the user,
// whose aim then launches the header.
class FriendJumpUpAI : public PlayerJumpUpAI {
public:
    bool ballForceOnTopOfHead = false;  // a scripted cross: the ball is put on top of his head
    int orgShootNum = 0;

    bool needAvoidOverlap() const override { return true; }
    void init() override;
    void update() override;
    void onDestroy() override;

    bool canTouchBall() override;
    void onHit() override;
    void onMiss() override;
    void setAIBack() override;

    // Where the touch leaves the ball at his head.
    void setBallPos();

private:
    engine::Routine checkShootDataReady();
};
