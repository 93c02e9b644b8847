#pragma once
#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class FakeDribblingBall;

// The ball carrier's touch-by-touch dribble, with the fields its installers set before init. A stand-in
// until the dribble AI is built: its init marks the dribble and makes the first touch (a FakeDribblingBall
// along the forced or the found direction), and the carrier runs after the ball; the later touches and the
// hand-over to the shot come with the real state.
class DribbleAI : public BaseAI, public DribbleAIKind {
public:
    static constexpr float DEFAULT_DURATION = 0.58f;  // s per touch

    engine::Vector3 firstDribbleDir{0.0f, 0.0f, 0.0f};
    engine::Vector3 forceDribbleDir{0.0f, 0.0f, 0.0f};
    bool isFromAcceptBall = false;
    bool isFromRunToBall = false;
    bool isDribbleKeeper = false;
    bool isFrom1v1Pass = false;
    engine::Vector3 ballVelFromRunToBallToShoot{0.0f, 0.0f, 0.0f};
    float maxSpd = -1;  // the body's own
    float duration = DEFAULT_DURATION;

    bool isTurn = false;
    float dribbleProgress = 0;
    engine::Vector3 dribbleDir{0.0f, 0.0f, 0.0f};
    engine::Vector3 targetBallPos{0.0f, 0.0f, 0.0f};

    // Lets ball control start this state (the talent dribble).
    static void registerStarter();

    int dribbledNum() const override { return _dribbledNum; }
    bool needAvoidOverlap() const override { return true; }

    void init() override;
    void update() override;

private:
    void touch(engine::Vector3 dir, float time);

    int _dribbledNum = 0;
    float _touchStart = 0;
    float _touchTime = 0;
    engine::Ref<FakeDribblingBall> _touch;
};
