// The talents that act during the ball's flight: bullet time on the magnified ball and the ball drop.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/BallDropTalent.h"
#include "controls/BigBall3D.h"
#include "controls/BulletTimeTallentControler.h"
#include "controls/ControlsFixture.h"
#include "engine/input/Input.h"

using engine::Vector3;

namespace {

class BulletTimeTest : public ControlsTest {
protected:
    BigBall3D* bigBall() { return world.createObject("BigBall3D")->addComponent<BigBall3D>(); }
};

TEST_F(BulletTimeTest, TheBigBallSlowsToAFifthThenSnapsBackToFullPace) {
    BigBall3D* big = bigBall();
    BulletTimeTallentControler* c = BulletTimeTallentControler::create(big);
    c->duration = 1;
    world.step();
    EXPECT_EQ(sounds->count(SoundManager::bulletTime), 1);
    EXPECT_FLOAT_EQ(sounds->played.back().second, 0.8f);
    // A frame closes 8/60 of the gap to 0.2, so after 50 frames the first gap of 0.8 is below
    // 0.001.
    world.runFrames(50);
    EXPECT_NEAR(big->timeScale, 0.2f, 0.01f);
    EXPECT_TRUE(world.find(BulletTimeTallentControler::OBJECT_NAME));
    world.runFrames(11);  // to the end of the second
    float last = big->timeScale;
    bool sawBetween = false;
    // The count bounds the loop should the talent not end. From 0.2 the climb passes 0.9 in about
    // a dozen frames.
    for (int i = 0; i < 60 && world.find(BulletTimeTallentControler::OBJECT_NAME); ++i) {
        world.step();
        EXPECT_GE(big->timeScale, last);
        // Latched over the whole climb, so that a single frame strictly between 0.9 and 1 is
        // enough to fail the test.
        sawBetween |= big->timeScale > 0.9f && big->timeScale < 1;
        last = big->timeScale;
    }
    EXPECT_FALSE(world.find(BulletTimeTallentControler::OBJECT_NAME));
    EXPECT_EQ(big->timeScale, 1);
    EXPECT_FALSE(sawBetween);
}

TEST_F(BulletTimeTest, ItEndsWithItsBallAndWithNoLengthItOnlyRecovers) {
    BigBall3D* big = bigBall();
    BulletTimeTallentControler::create(big);
    world.runFrames(3);
    engine::destroy(big->gameObject());
    world.runFrames(2);
    EXPECT_FALSE(world.find(BulletTimeTallentControler::OBJECT_NAME));

    big = bigBall();
    big->timeScale = 0.5f;
    // With no slow phase the gap of 0.5 loses a sixth per frame and falls under 0.1 on the ninth,
    // where the pace jumps to 1; 20 frames cover that.
    BulletTimeTallentControler::create(big)->duration = 0;
    world.runFrames(20);
    EXPECT_EQ(big->timeScale, 1);
    EXPECT_FALSE(world.find(BulletTimeTallentControler::OBJECT_NAME));
}

TEST(BulletTimeStep, EachFrameClosesPartOfTheGap) {
    struct Case {
        float from;
        bool slowing;
        float dt;
        float to;
    };
    // Slowing closes 8 * dt of the gap to 0.2 and recovery 10 * dt of the gap to 1, capped at the
    // whole gap: 8 * 0.5 is 4 and counts as 1. From 0.89 a sixth of 0.11 gives 0.908, hence 1;
    // from 0.85 the result is 0.875, which stays.
    const Case cases[] = {
        {1, true, 1.0f / 60, 1 - 0.8f * 8 / 60},
        {1, true, 0.5f, 0.2f},  // a long frame closes it all
        {0.2f, false, 1.0f / 60, 0.2f + 0.8f / 6},
        {0.89f, false, 1.0f / 60, 1},  // past 0.9: full pace at once
        {0.85f, false, 1.0f / 60, 0.875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BulletTimeTallentControler::step(c.from, c.slowing, c.dt), c.to, 1e-5f) << c.from;
}

class BallDropTest : public ControlsTest {
protected:
    // The grounded flag and the playing state are set by hand, as either of them in the wrong
    // state stops the dip whatever the ball's height and speed.
    void inFlight() {
        placeBall({0, 3, 20}, {0, 6, 15});
        ball->grounded = false;
        session->setPlaying(true);
    }
    void finger(bool down) {
        if (down) {
            engine::Input::state().press(engine::MouseButton::Primary, {500, 500});
        } else {
            engine::Input::state().release(engine::MouseButton::Primary);
        }
    }
    engine::GameObject* effect() { return world.find("BallDropEffect"); }
};

TEST_F(BallDropTest, TheBallDipsWhileTheFingerIsDownAndNotOnceItIsUp) {
    inFlight();
    BallDropTalent::create();
    world.step();
    EXPECT_EQ(ball->dropRatioByTalent, 0);
    finger(true);
    world.step();
    EXPECT_FLOAT_EQ(ball->dropRatioByTalent, BallDropTalent::DROP);
    ASSERT_TRUE(effect());
    // One more frame, to see the effect follow. The ball covers about 0.27 m a frame at its
    // starting speed, so the 0.5 m allowed is less than two frames' travel.
    world.step();
    EXPECT_TRUE(Vector3::Approximately(effect()->transform()->position(), body->position(), 0.5f));
    finger(false);
    world.step();
    EXPECT_EQ(ball->dropRatioByTalent, 0);
    EXPECT_FALSE(effect());  // hidden (inactive objects are not found)
    finger(true);
    world.step();
    EXPECT_FLOAT_EQ(ball->dropRatioByTalent, BallDropTalent::DROP);
    // Taking the ball only suspends it.
    session->isAcceptingBall = true;
    world.step();
    EXPECT_EQ(ball->dropRatioByTalent, 0);
    EXPECT_TRUE(world.find(BallDropTalent::OBJECT_NAME));
    session->isAcceptingBall = false;
    world.step();
    EXPECT_FLOAT_EQ(ball->dropRatioByTalent, BallDropTalent::DROP);
    // Low or grounded, no dip.
    ball->grounded = true;
    // The finger is still down, so the grounded flag alone takes the dip away.
    world.step();
    EXPECT_EQ(ball->dropRatioByTalent, 0);
}

TEST_F(BallDropTest, TheKicksEndTheKeepersHoldOrADribbleEndItForGood) {
    struct Case {
        const char* name;
        void (*end)(KickSession&);
    };
    const Case cases[] = {
        {"the keeper holds it", [](KickSession& s) { s.holded = true; }},
        {"the keeper is about to", [](KickSession& s) { s.willHolded = true; }},
        {"a team-mate dribbles", [](KickSession& s) { s.isDribble = true; }},
        {"an opponent dribbles", [](KickSession& s) { s.isEnemeyDribble = true; }},
        {"won", [](KickSession& s) { s.setIsWin(true); }},
        {"lost", [](KickSession& s) { s.setIsLose(true); }},
        {"about to be lost", [](KickSession& s) { s.setWillLose(true); }},
        {"play stopped", [](KickSession& s) { s.setPlaying(false); }},
    };
    // The press stays in the shared input state until it is released, so this one call holds the
    // finger down through all the cases.
    finger(true);
    for (const Case& c : cases) {
        // Each case gets a fresh session, since the flag set by the case before would end the new
        // talent too. The fixture's pointer has to be renewed with it, because inFlight() writes
        // through it.
        engine::destroy(session->gameObject());
        world.step();
        session = world.createObject("KickSession")->addComponent<KickSession>();
        inFlight();
        BallDropTalent::create();
        world.runFrames(2);
        // The dip must be acting first, or the zero checked afterwards would prove nothing.
        ASSERT_FLOAT_EQ(ball->dropRatioByTalent, BallDropTalent::DROP) << c.name;
        c.end(*session);
        world.runFrames(2);
        EXPECT_FALSE(world.find(BallDropTalent::OBJECT_NAME)) << c.name;
        EXPECT_EQ(ball->dropRatioByTalent, 0) << c.name;
        EXPECT_FALSE(effect()) << c.name;
    }
}

}  // namespace
