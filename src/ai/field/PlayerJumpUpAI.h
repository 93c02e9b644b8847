#pragma once
#include <string>

#include "controls/AIStateKinds.h"
#include "core/BaseAI.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

// A jump for a high ball: the player turns to where the ball will be, waits until it is half a second
// away, takes off on a path that puts his head there when it arrives, touches or misses it, and lands.
// The team-mate's and the opponent's states decide what a touch means.
class PlayerJumpUpAI : public BaseAI, public PlayerJumpUpAIKind {
public:
    static constexpr float TAKE_OFF_LEAD = 0.5f;  // s before the ball: the take-off begins
    static constexpr float MAX_HOR_SPD = 3;       // m/s
    static constexpr float MIN_UP_SPD = 0.55f;    // m/s
    static constexpr float MAX_UP_SPD = 4;        // m/s
    static constexpr float HOP_SPD = 3;           // m/s straight up, when the ball is gone
    // The shortest flight a launch is reckoned for: a due ball leaves no time at all.
    static constexpr float MIN_FLIGHT = 0.02f;  // s

    engine::Vector3 targetPos{0.0f, 0.0f, 0.0f};  // where the head meets the ball
    float time = 0;                               // s until the ball is there
    bool ballHitByOther = false;
    float jumpAniTime = 0.16f;  // s of the take-off animation before the body leaves the ground
    engine::Vector3 _jumpVel{0.0f, 0.0f, 0.0f};
    float missDis = 0.5f;  // m the ball may be above the head point
    bool dropped = false;
    bool _isBackHead = false;

    void init() override;
    void update() override;

    virtual void onReach();
    virtual bool canTouchBall();
    virtual void onHit();
    virtual void onMiss();
    virtual void letNearJumpPlayersFall();
    virtual float getRecoverTime() const;
    virtual void setAIBack();
    virtual engine::Vector3 getDelta() const;
    virtual std::string getShootAniName();
    virtual engine::Vector3 shootDir() const;

    // The launch velocity for a flight of t seconds to targetPos.
    engine::Vector3 calJumpVel(float t) const;

protected:
    engine::Routine jump();
    engine::Routine drop();
    void onDropped();
    // Every other airborne jumper of list within dis, and the airborne keeper near enough, fall on landing.
    void letFall(const std::vector<engine::Ref<engine::GameObject>>& list, float keeperJumpDis);
    // Moves away from an upright player within 0.5 m: this player (away from him) or him (away from this).
    void keepAwayFrom(const engine::GameObject& other, bool moveOther);
    engine::Vector3 headPoint() const;
};
