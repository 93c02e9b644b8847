#pragma once
#include <string>

#include "ai/keeper/BaseKeeperAI.h"
#include "core/BallDropPoint.h"
#include "engine/math/Plane.h"
#include "engine/tween/Tween.h"

// The prepared save at a ball crossing his plane out of reach on foot: a short crouch, then a ballistic
// launch that brings the chosen pose's hand onto the crossing at its time. Mostly a sideways dive rolling
// about the goal-to-pitch axis; for a ball close and high, nearly straight above him, an upright jump.
// After the launch: the roll carried on and limited, the extra fall, the landing slide and, lying on his
// side, the press onto a loose ball or the get-up. A diving hand never catches: it turns the ball; only
// the upright jump hands a ball to the catch.
class KeeperFlyHorAI : public BaseKeeperAI {
public:
    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};
    float time = 0.01f;         // s from the launch to the crossing
    BallDropPoint targetPoint;  // set by the installer
    std::string flyAniName;
    std::string dropAniName;
    bool ballHitByOther = false;  // a heading player ran into him in the air
    engine::Vector3 initFoward{0.0f, 0.0f, 0.0f};
    int orgShootNum = 0;
    float prepareTime = 0.1f;
    engine::Vector3 explectedPos{0.0f, 0.0f, 0.0f};  // his origin at the crossing, the hand on the target
    engine::Vector3 flyRotSpd{0.0f, 0.0f, 0.0f};     // rad/s: the roll after its tween
    engine::Vector3 ballHitHandVel{0.0f, 0.0f, 0.0f};

    void init() override;
    void update() override { checkPaused(); }
    void onPause() override;
    void onResume() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    // Other players keep off a jumping keeper, not a diving one.
    bool needAvoidOverlap() const override { return !_needRotate; }

    bool needRotate() const { return _needRotate; }
    bool preparing() const { return _preparing; }
    bool launched() const { return _launched; }
    bool hitted() const { return _hitted; }
    engine::Vector3 flyVel() const { return _flyVel; }
    // The upright plane through him facing along his forward axis.
    engine::Plane getPlane() const;

protected:
    virtual void initForward();

private:
    engine::Routine prepareFly();
    void launch();
    void setAni();
    void setCollider();
    void flyNow(engine::Vector3 attitude, float flyTime, engine::Vector3 velocity);
    void rotPlayerTransToFlyDir();
    void onRollComplete();

    engine::Routine restrictFlyRot(float minSpin);
    engine::Routine playDropAni();
    engine::Routine cancelShortCollider();
    engine::Routine checkHitGround();
    engine::Routine checkFlyHorEnd();
    engine::Routine checkFlyUpEnd();
    void playHitGroundAni();
    bool checkCanPressBall() const;

    void onHitBall(TouchPoint touchPoint);
    void onHitBallByHand(KeeperHand& hand);
    void onHitBallExitByHand(KeeperHand& hand);

    float rollAngle() const;
    // 0 lying exactly on his side.
    float lyingAngle() const;
    bool mirrored() const;

    bool _preparing = false;
    bool _needRotate = false;
    engine::Tween::Ptr _rotTween;
    engine::Vector3 _flyVel{0.0f, 0.0f, 0.0f};
    bool _startRotating = false;
    engine::Tween::Ptr _tween;
    bool _reachedTargetPoint = false;
    bool _hitted = false;
    bool _hittedGround = false;
    bool _hitGroundAniPlayed = false;
    bool _launched = false;
};
