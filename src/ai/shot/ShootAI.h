#pragma once
#include <optional>
#include <string>

#include "ai/shot/GroundShotRules.h"
#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"
#include "core/KickEnums.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// The base of the kicker's strikes. It ties three clocks together: the committed shot data, the ball's
// arrival at the foot and the shot animation, which starts so that the boot meets the ball at the
// animation's contact time; there it calls Shoot.realShoot. A ball still coming freezes the scene at the
// contact for the player's own aim and tap (the strike was prepared with automatic shot data). Derived
// states choose the animation, its contact time, the turn, where the ball is put and the strike kind.
class KickSession;

class ShootAI : public BaseAI, public ShootAIKind {
public:
    static constexpr float DEFAULT_CROSS_FADE = 0.2f;  // seconds
    static constexpr float MISSED_TAP_DELAY = 0.15f;   // seconds the strike waits after a missed tap
    static constexpr float KNOCK_ASIDE_SPD = 6;        // m/s of a ball at rest the boot misses

    std::string _shootAniName;
    engine::Vector3 startForward{0.0f, 0.0f, 1.0f};
    engine::Vector3 startRight{1.0f, 0.0f, 0.0f};
    float _startTime = 0;
    int _orgShootedNum = 0;
    bool _reactFaster = false;
    float corssAniTime = DEFAULT_CROSS_FADE;
    bool _destroyed = false;
    bool _missedTap = false;  // the player let the magnified ball pass at this strike

    void start() override;
    void update() override;
    void onReplace() override;
    void onDestroy() override;
    bool needAvoidOverlap() const override { return true; }

    virtual void onStartPrepare();
    virtual void goShootState();
    virtual engine::Routine waitBallCome();
    virtual void beginShoot();
    virtual void initForward();
    virtual float getShootTime() { return 0.15f; }
    virtual float getShootEndReactTime();
    virtual void showShootAni();
    virtual void setShootAniName() {}
    virtual engine::Routine realShoot();
    virtual void onBallArriveFoot() {}
    virtual bool checkCanTouchBall();
    virtual void onGameSessionReset() {}
    virtual ShootAction getShootAction() { return ShootAction::NORMAL; }

    engine::Transform* hittedBallTrans() const;

protected:
    // This strike's shot count against the session's.
    ShotContactFacts shotCountFacts(const KickSession& s) const;
    // The shot-count gate of the strikes that check it before their reach: a verdict, or none to go on.
    std::optional<bool> shotCountVerdict(const KickSession& s) const;

    engine::Routine checkPlayerControlDone();
    engine::Routine onShootAniDone();
    engine::Routine waitPlayerControlForAcceptBall();
    engine::Routine switchAIBack();
    void onMiss();
    // Strikes through Shoot.realShoot and, after a missed tap, knocks the ball aside or lets it go on.
    void strike();
    // The base contact test: the kick not held, lost, about to be lost or won.
    bool baseCanTouchBall() const;
    // The common first-frame steps before the wait for the shot data.
    void beginState();
};
