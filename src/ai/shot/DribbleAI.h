#pragma once
#include <vector>

#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

struct DribbleTouchFacts;

// The ball carrier's touch-by-touch dribble: each touch rolls the ball a few metres ahead on a scripted
// path while the carrier runs to his own target; at its end he touches again or stops with the ball and,
// on the user's side, the scene freezes and the player's shot input opens. While it runs the ball meets
// only the ground, so challenges on him are animations that cannot take it.
class DribbleAI : public BaseAI, public DribbleAIKind {
public:
    static constexpr float DEFAULT_DURATION = 0.58f;  // s per touch
    static constexpr float REFUSED_DELAY = 0.03f;     // s before a refused direction ends the dribble
    static constexpr float KEEP_ROLLING = 1.35f;      // m/s of the ball when the dribble ends

    bool isTurn = false;
    engine::Vector3 ballVelFromRunToBallToShoot{0.0f, 0.0f, 0.0f};
    bool isFromDribbleBall = false;
    bool isFromAcceptBall = false;
    bool isFromRunToBall = false;
    bool isFrom1v1Pass = false;
    bool isDribbleKeeper = false;
    float maxSpd = -1;  // the first touch's cap when positive
    float dribbleDis = 5.5f;
    float duration = DEFAULT_DURATION;
    bool jumped = false;
    bool staggered = false;
    engine::Vector3 _playerTargetPos{0.0f, 0.0f, 0.0f};
    bool isJumpRun = false;
    bool _isSuddenChangeDir = false;
    float _lastDribbleSpd = 0;
    engine::Vector3 forceDribbleDir{0.0f, 0.0f, 0.0f};
    float dribbleProgress = 0;
    float rotSpd = 10;
    int _maxDribbleNum = 3;
    int _dribbledNum = 0;
    engine::Vector3 firstDribbleDir{0.0f, 0.0f, 0.0f};
    engine::Vector3 dribbleDir{0.0f, 0.0f, 0.0f};
    engine::Vector3 targetBallPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 startPos{0.0f, 0.0f, 0.0f};

    // Lets ball control start this state (the talent dribble).
    static void registerStarter();

    int dribbledNum() const override { return _dribbledNum; }
    bool isLastDribbleNum() const { return _maxDribbleNum == _dribbledNum + 1; }

    void init() override;
    void update() override { checkPaused(); }
    bool needAvoidOverlap() const override { return true; }

    virtual float dribbleSpd() const { return 3.8f; }
    virtual void nextDribble();
    virtual const std::vector<engine::Ref<engine::GameObject>>& opponents() const;
    virtual bool canBoostJump() const { return true; }
    virtual float targetPosOffset() const { return 0.5f; }
    virtual void setDribbleDir();
    virtual void OnReachBall();
    virtual void letBallKeepMoving();
    virtual void onNeedDribbleAgain() { nextDribble(); }

protected:
    engine::Routine runToBall(float runTotalTime);
    // The carrier's collider and gravity, off during a touch.
    void useBodyPhysics(bool on);
    // The ball rolls on at speed along the dribble and keeps rolling.
    void rollOn(float speed);
    void setTrigger(const char* name);

    engine::RoutineHandle _cor;

private:
    bool isEnableDir() const;
    DribbleTouchFacts touchFacts() const;
    void rollBall(float time, float upSpeed, bool bigTurn);
    void firstTouchAnimation();
    void refuse();
};
