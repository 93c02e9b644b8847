// Jumping headers on a real kick scene: the launch is clamped along the ground and upwards, never NaN;
// the head reaches the ball by its offset and the time since the shot; the take-off starts inside init
// when the ball is half a second away; a header that is the kick's first shot stops the ball at the head
// and hands the aim to the user.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/EnemeyJumpUpAI.h"
#include "ai/field/FriendJumpUpAI.h"
#include "ai/field/PlayerJumpUpAI.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "engine/animation/Animator.h"

using engine::Vector3;

namespace {

class Header : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        kick(normalKick(), KickGameMode::TEST_LEAGUE);
    }
};

TEST_F(Header, TheLaunchIsClampedAlongTheGroundAndUpwardsAndNeverNaN) {
    APlayer& p = mate(1);
    place(p, {0, 0, 20});
    const float deltaY = p.getComponent<BasePlayer>()->jumpUpDetal.y;
    auto* jump = p.setAI<PlayerJumpUpAI>();  // fields only: the launch is asked for directly
    const struct {
        Vector3 target;
        float time;  // the state's remaining time; the flight is 0.16 s less
        float hor;   // expected speed along the ground
        float up;    // expected upward speed
    } cases[] = {
        {{0, deltaY + 0.3f, 20.6f},
         0.5f,
         0.6f / 0.34f,
         (0.3f + 4.905f * 0.25f) / 0.5f},                                   // within both limits
        {{5, deltaY + 0.3f, 20}, 0.5f, 3, (0.3f + 4.905f * 0.25f) / 0.5f},  // 14.7 m/s capped at 3
        {{0, deltaY - 3, 20.1f}, 0.5f, 0.1f / 0.34f, 0.55f},                // below: raised to 0.55
        {{0, deltaY + 3, 20.1f}, 0.5f, 0.1f / 0.34f, 4},                    // above: cut to 4
        {{0.5f, deltaY + 0.4f, 20}, 0, 3, 4},  // the ball is due now: no time left, still a finite launch
    };
    for (const auto& c : cases) {
        jump->targetPos = c.target;
        jump->time = c.time;
        const Vector3 v = jump->calJumpVel(c.time - jump->jumpAniTime);
        ASSERT_TRUE(finite(v)) << c.target.x << " " << c.target.y;
        EXPECT_NEAR((Vector3{v.x, 0, v.z}).magnitude(), c.hor, 1e-3f) << c.target.x << " " << c.target.y;
        EXPECT_NEAR(v.y, c.up, 1e-3f) << c.target.x << " " << c.target.y;
    }
}

TEST_F(Header, TheHeadReachesTheBallByItsOffsetAndTheTimeSinceTheShot) {
    session().setPlaying(true);
    session().shootedNum = 1;
    APlayer& mateBody = mate(1);
    APlayer& enemeyBody = enemey(0);
    place(mateBody, {0, 0, 20});
    place(enemeyBody, {5, 0, 20});
    auto* base = mateBody.setAI<PlayerJumpUpAI>();  // fields only: the touch test is asked directly
    auto* opp = enemeyBody.setAI<EnemeyJumpUpAI>();
    const struct {
        const char* what;
        PlayerJumpUpAI* jumper;
        float d, h;     // the ball from the head point: along the ground, and up
        float shotAgo;  // s
        bool touches;
    } cases[] = {
        {"0.7 m off and 0.1 m below", base, 0.7f, -0.1f, 1, true},
        {"0.7 m off and 0.1 m above", base, 0.7f, 0.1f, 1, false},
        {"just under missDis above", base, 0.3f, 0.49f, 1, true},
        {"just over missDis above", base, 0.3f, 0.51f, 1, false},
        {"0.5 m below", base, 0.3f, -0.5f, 1, false},
        {"within 0.3 s of the shot", base, 0.2f, 0, 0.25f, false},
        {"an opponent, 0.6 m off, 0.36 m up", opp, 0.6f, 0.36f, 1, true},
        {"an opponent, 0.37 m up", opp, 0.3f, 0.37f, 1, false},
        {"an opponent, 0.37 m below", opp, 0.3f, -0.37f, 1, false},
        {"an opponent, 0.61 m off", opp, 0.61f, 0, 1, false},
        {"an opponent within 0.3 s of the shot", opp, 0.2f, 0, 0.25f, false},
    };
    for (const auto& c : cases) {
        const Vector3 at = c.jumper->myTrans->position() + c.jumper->getDelta() + Vector3{c.d, c.h, 0};
        ballBody().setPosition(at);
        Ball::instance()->transform()->setPosition(at);
        session().shootTime = engine::Time::time() - c.shotAgo;
        EXPECT_EQ(c.jumper->canTouchBall(), c.touches) << c.what;
    }
}

TEST_F(Header, ATeamMatesHeaderConnectsBeforeAnyShotAndNeverAfterAnotherOne) {
    APlayer& p = mate(1);
    place(p, {0, 0, 20});
    session().setPlaying(true);
    session().shootedNum = 0;
    auto* jump = p.setAI<FriendJumpUpAI>();
    jump->targetPos = {0, 2.2f, 21};
    jump->time = 1;
    jump->init();
    ballBody().setPosition({8, 0.11f, 30});  // nowhere near his head
    Ball::instance()->transform()->setPosition({8, 0.11f, 30});
    EXPECT_TRUE(jump->canTouchBall()) << "the kick's first shot is the header";
    session().shootedNum = 1;
    jump->orgShootNum = 1;
    const Vector3 head = p.transform()->position() + jump->getDelta();
    Ball::instance()->transform()->setPosition(head + Vector3{0.2f, 0, 0});
    session().shootTime = engine::Time::time() - 1;
    EXPECT_TRUE(jump->canTouchBall()) << "at his head, no shot since the jump";
    session().shootedNum = 2;
    EXPECT_FALSE(jump->canTouchBall()) << "another shot since the jump began";
}

TEST_F(Header, WithHalfASecondLeftTheTakeOffStartsInsideInit) {
    APlayer& p = mate(1);
    place(p, {0, 0, 20});
    auto* jump = p.setAI<PlayerJumpUpAI>();
    jump->targetPos = {0, 2.2f, 21};
    jump->time = 0.5f;
    jump->init();
    EXPECT_EQ(p.ani->animator()->currentStateName(), "JumpUp");

    APlayer& q = mate(2);
    place(q, {4, 0, 20});
    auto* later = q.setAI<PlayerJumpUpAI>();
    later->targetPos = {4, 2.2f, 21};
    later->time = 1.0f;
    later->init();
    EXPECT_NE(q.ani->animator()->currentStateName(), "JumpUp");
    seconds(0.45f);
    EXPECT_NE(q.ani->animator()->currentStateName(), "JumpUp") << "the head follows the ball first";
    seconds(0.1f);
    EXPECT_EQ(q.ani->animator()->currentStateName(), "JumpUp");
}

TEST_F(Header, AHeaderThatIsTheKicksFirstShotStopsTheBallAtTheHeadAndHandsTheAimToTheUser) {
    APlayer& p = mate(1);
    place(p, {0, 0, 25});
    int handed = 0;
    session().onRecieveBallHandler.add([&] { ++handed; });
    session().setPlaying(true);
    session().isFirstBallReady = false;
    session().shootedNum = 0;
    // A cross dropping onto him from his left, due at head height in 0.5 s.
    const Vector3 head = Vector3{0, 0, 25} + p.getComponent<BasePlayer>()->jumpUpDetal;
    auto* jump = p.setAI<FriendJumpUpAI>();
    jump->targetPos = head;
    jump->time = 0.5f;
    jump->init();
    BallBody& b = ballBody();
    b.setKinematic(false);
    b.setPosition(head + Vector3{-6, 1.5f, 0});
    b.setVelocity({12, 0, 0});
    const bool touched = runUntil([&] { return handed > 0; }, 60);
    ASSERT_TRUE(touched) << stateName(p);
    EXPECT_FALSE(session().playing()) << "the scene freezes while the user aims";
    EXPECT_TRUE(session().usingHead);
    EXPECT_EQ(session().HoldingBallTeamMate(), p.gameObject());
    EXPECT_EQ(b.velocity(), Vector3::zero);
    EXPECT_TRUE(finite(ballPos()));
}

}  // namespace
