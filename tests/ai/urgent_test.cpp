// The urgent first touch: the pushed-on ball never slower than 1.8 m/s (1.44 m/s for a raised foot before
// its lift), up to 4 m/s more with the armature right at the ball; and on a real kick scene the reach at
// contact, the ball's push, the first-time shot and the miss with its stumble.
#include <gtest/gtest.h>

#include "EmptyKickFixture.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/UrgentAcceptBallAI.h"
#include "ai/shot/WatchBallAI.h"
#include "content/BallTemplate.h"
#include "core/AniControler.h"
#include "core/BallBody.h"
#include "core/BasePlayer.h"
#include "core/Keeper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {

TEST(UrgentPush, ThePushedOnBallHasAFloorAndGainsNearTheArmature) {
    const struct {
        const char* what;
        float d, draw, extra;
        bool up;
        float armature;
        float speed;  // m/s
    } cases[] = {
        {"no draws, far armature: the floor", 0, 0, 0, false, 2, 1.8f},
        {"a raised foot: the floor less a fifth", 0, 0, 0, true, 2, 1.44f},
        {"above the floor", 0.6f, 1, 2, false, 2, 1 + 3 * 0.6f / 5.5f + 3},
        {"the armature at the ball", 0, 0, 0, false, 0, 1.8f + 4},
        {"the armature half a metre off", 0, 0, 0, false, 0.5f, 1.8f + 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(UrgentPush::speed(c.d, c.draw, c.extra, c.up, c.armature), c.speed, 1e-4f) << c.what;
}

// On a real kick scene: a kicker (the user's side), one opponent and the keeper.
class UrgentTouch : public EmptyKickFixture {
protected:
    void shape(KickLevelData& d) override { d.enemeys = {{0.9f, 0, 0.9f}}; }

    APlayer& opponent() { return *session().enemeys.at(0)->getComponent<APlayer>(); }

    static Vector3 leftShoe(const APlayer& p) {
        const auto* body = p.getComponent<BasePlayer>();
        return body->playerLegs.at(0)->transform()->parent()->find("ShoesBottom")->position();
    }

    // p standing at `at` facing up the pitch stretches for a ball met at height metAt, the ball lying at
    // rest `off` metres to the left of his left shoe. His animator stands still until the contact, so the
    // shoe is where the reach measures from. Returns the state, run to its contact.
    UrgentAcceptBallAI* reach(APlayer& p, Vector3 at, float metAt, float off) {
        session().setPlaying(true);
        session().isFirstBallReady = false;
        p.transform()->setPosition(at);
        p.transform()->setForward(Vector3::forward);
        p.rig->setVelocity(Vector3::zero);
        BallBody& b = *ball->getComponent<BallBody>();
        b.setKinematic(false);
        b.setVelocity(Vector3::zero);
        b.setAngularVelocity(Vector3::zero);
        auto* state = p.setAI<UrgentAcceptBallAI>();
        state->estPos = at + Vector3{-0.5f, metAt, 0.3f};
        state->init();
        const double contactAt = world->timeState().time + UrgentAcceptBallAI::CONTACT_AFTER;
        p.ani->animator()->setSpeed(0);
        shoe = leftShoe(p);
        ballAt = shoe - p.transform()->right() * off;
        ballAt.y = BallTemplate::radius;
        b.setPosition(ballAt);
        // The contact comes with the delayed calls of the first frame at its time.
        while (world->timeState().time + 1e-6 < contactAt)
            world->step();
        p.ani->animator()->setSpeed(1);
        return state;
    }

    Vector3 shoe;
    Vector3 ballAt;
};

// The reach at contact: 0.66 m from the shoe for the user's side, 0.55 m for an opponent, 0.8 m for a
// raised foot. A ball within it is moved a quarter of the way to just before the foot and pushed on up
// the pitch; a low ball out of reach is missed and he stumbles; a raised one missed changes nothing else.
TEST_F(UrgentTouch, TheReachAtContactDecidesBetweenPushAndStumble) {
    const struct {
        const char* what;
        bool friendSide;
        float metAt;  // m, the installer's meeting height
        float off;    // m from the shoe
        bool got;
        bool stumbles;
    } cases[] = {
        {"a team-mate, low ball 0.6 m off", true, 0.3f, 0.6f, true, false},
        {"a team-mate, low ball 0.7 m off", true, 0.3f, 0.7f, false, true},
        {"an opponent, low ball 0.5 m off", false, 0.3f, 0.5f, true, false},
        {"an opponent, low ball 0.6 m off", false, 0.3f, 0.6f, false, true},
        {"a raised foot, 0.75 m off", true, 0.7f, 0.75f, true, false},
        {"a raised foot, 0.85 m off", true, 0.7f, 0.85f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        APlayer& p = c.friendSide ? *kicker : opponent();
        const UrgentAcceptBallAI* state =
            reach(p, c.friendSide ? Vector3{-4, 0, 20} : Vector3{4, 0, 20}, c.metAt, c.off);
        ASSERT_EQ(p.currentAI.get(), state);
        EXPECT_EQ(state->_aniName,
                  c.metAt >= UrgentAcceptBallAI::UP_HEIGHT ? "AcceptBallFootUp_L" : "UrgentAcceptBall_L");
        EXPECT_EQ(state->_gotBall, c.got);
        const BallBody& b = *ball->getComponent<BallBody>();
        if (c.got) {
            const Vector3 ahead = shoe + Vector3::forward * 0.35f;
            const Vector3 moved = Vector3::Lerp(ballAt, {ahead.x, ballAt.y, ahead.z}, 0.25f);
            EXPECT_LT((b.position() - moved).magnitude(), 0.02f);
            const Vector3 v = b.velocity();
            EXPECT_GE(fieldai::flat(v).magnitude(), c.metAt >= UrgentAcceptBallAI::UP_HEIGHT ? 1.44f : 1.8f);
            EXPECT_LE(Vector3::Angle(fieldai::flat(v), Vector3::forward), 10.5f);
            if (c.metAt >= UrgentAcceptBallAI::UP_HEIGHT) {
                EXPECT_NEAR(v.y, 2, 0.2f) << "a raised foot lifts it";
            }
        } else {
            EXPECT_LT((b.position() - ballAt).magnitude(), 0.02f) << "untouched";
        }
        bool stumbled = false;
        const bool over = runUntil(
            [&] {
                const engine::Animator& a = *p.ani->animator();
                stumbled = stumbled || a.currentStateName().rfind("RunStagger2_", 0) == 0 ||
                           a.nextStateName().rfind("RunStagger2_", 0) == 0;
                return p.currentAI.get() != state;
            },
            4 * 60);
        ASSERT_TRUE(over) << "the reach ends";
        EXPECT_EQ(stumbled, c.stumbles);
        if (c.got) {
            EXPECT_TRUE(c.friendSide ? p.currentAIAs<FriendPlayerAI>() != nullptr
                                     : p.currentAIAs<EnemeyPlayerAI>() != nullptr)
                << "back to his default state";
        } else {
            EXPECT_TRUE(p.currentAIAs<WatchBallAI>() != nullptr) << "the ball aside, he watches it";
        }
    }
}

// The team-mate's first-time shot from the touch: facing the goal within a goal width of its centre line
// and under 8 m from its line, and with nobody within 5 m closer still, under 6.65 m.
TEST_F(UrgentTouch, AFirstTimeShotNeedsTheGoalInFrontAndNear) {
    const struct {
        const char* what;
        Vector3 at;
        float facing;        // degrees off the world forward, to the right
        Vector3 nearestFoe;  // the opponent's place; the keeper is put far off
        bool shoots;
    } cases[] = {
        {"6 m out, alone", {0, 0, 34}, 0, {12, 0, 20}, true},
        {"7 m out, alone", {0, 0, 33}, 0, {12, 0, 20}, false},
        {"7 m out, an opponent 3 m away", {0, 0, 33}, 0, {3, 0, 33}, true},
        {"8.5 m out, an opponent 3 m away", {0, 0, 31.5f}, 0, {3, 0, 31.5f}, false},
        {"6 m out, facing across", {0, 0, 34}, 90, {12, 0, 20}, false},
        {"6 m out, beyond a goal width aside", {7.6f, 0, 34}, -40, {12, 0, 20}, false},
    };
    const UrgentAcceptBallAI* state = kicker->setAI<UrgentAcceptBallAI>();
    for (const auto& c : cases) {
        kicker->transform()->setPosition(c.at);
        kicker->transform()->setRotation(engine::Quaternion::Euler(0, c.facing, 0));
        opponent().transform()->setPosition(c.nearestFoe);
        find<Keeper>()->transform()->setPosition({-12, 0, 20});
        EXPECT_EQ(state->canShootDirect(), c.shoots) << c.what;
    }
}

// Meeting a ball he may shoot, he shoots it at goal first time: a real strike, no ball of his own.
TEST_F(UrgentTouch, WithTheGoalBeforeHimTheTouchIsAShot) {
    const int shots = session().shootedNum;
    const UrgentAcceptBallAI* state = reach(*kicker, {0, 0, 34}, 0.3f, 0.3f);
    EXPECT_EQ(session().shootedNum, shots + 1);
    EXPECT_FALSE(state->_gotBall);
    EXPECT_FALSE(session().playShootingAni);
    EXPECT_EQ(session().HoldingBallTeamMate(), kicker->gameObject());
    const Vector3 v = ball->getComponent<BallBody>()->velocity();
    EXPECT_GT(v.z, 5) << "at the goal";
}

}  // namespace
