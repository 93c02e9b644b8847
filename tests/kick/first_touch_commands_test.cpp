// The first-touch shot commands as the field states run them, through the table the kick fills in:
// the AI's own first-time shot by contact time, height and pass, its fields set after the shot state's
// init; the shot armed after a reception by where the ball rests.
#include <gtest/gtest.h>

#include <typeinfo>

#include "KickFlowTest.h"
#include "ai/KickCommands.h"
#include "ai/shot/ShootAI.h"
#include "ai/shot/ShootBicycleAI.h"
#include "ai/shot/ShootDirectLowAI.h"
#include "ai/shot/ShootLowAI.h"
#include "ai/shot/ShootTopAI.h"
#include "ai/shot/ShootVollyAI.h"
#include "controls/FakeMovingBall.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

namespace {

// The running AI must be exactly T: typeid compares the dynamic type, so a class derived from T
// gives false, and so does an empty currentAI. Each instance is a plain function, which lets the
// case tables below hold it as a pointer.
template <class T>
bool runs(const APlayer& p) {
    const BaseAI* ai = p.currentAI.get();
    return ai && typeid(*ai) == typeid(T);
}

class FirstTouchCommands : public KickFlowTest {
protected:
    // The kick is started before the kicker is looked up, because kicker() goes through the
    // session's playerKicker. He is then moved to z = 28, so the contact points below can be given
    // as fixed positions.
    void SetUp() override {
        KickFlowTest::SetUp();
        kick(freeKick(), KickGameMode::TEST_LEAGUE);
        APlayer& p = kicker();
        p.transform()->setPosition({0, 0, 28});
        p.transform()->setRotation(engine::Quaternion::LookRotation({0, 0, 1}));  // facing the goal
    }
    static APlayer& kicker() { return *session().playerKicker->getComponent<APlayer>(); }
};

TEST_F(FirstTouchCommands, TheAIsFirstTimeShotFollowsTimeHeightAndPass) {
    APlayer& p = kicker();
    // The heights in the table only mean something against this height: 2.0 m is over his 1.8 m,
    // while 0.9 m is half of it.
    ASSERT_NEAR(p.playerTall, 1.8f, 1e-3f);
    auto* pass = Ball::instance()->gameObject()->addComponent<FakeMovingBall>();
    // Neighbouring rows differ in little, to show what decides. The first two share the height 2.0
    // and differ in time, 0 against 0.5; the fourth and fifth differ in the pass's direction
    // alone.
    const struct {
        const char* what;
        float t;
        float height;
        bool scripted;
        Vector3 passDir;  // the scripted pass's path
        bool (*expected)(const APlayer&);
    } cases[] = {
        {"at his feet, however high", 0, 2.0f, false, {}, runs<ShootLowAI>},
        {"over his height", 0.5f, 2.0f, false, {}, runs<ShootBicycleAI>},
        {"at 0.9 m", 0.5f, 0.9f, false, {}, runs<ShootVollyAI>},
        {"a scripted pass across him", 0.3f, 0.2f, true, {1, 0, 0}, runs<ShootDirectLowAI>},
        {"a scripted pass along his line", 0.3f, 0.2f, true, {0, 0, -1}, runs<ShootLowAI>},
        {"across him, not scripted", 0.3f, 0.2f, false, {}, runs<ShootLowAI>},
    };
    for (const auto& c : cases) {
        // Play is stopped before each call, so finding it running afterwards shows that the call
        // started it.
        session().setPlaying(false);
        pass->moveDir = c.passDir;
        const Vector3 contact{0, c.height, 28.6f};
        // A null pass stands for a ball that is not scripted; the component itself stays on the
        // ball through all rows.
        KickCommands::setAutoShoot(p, contact, c.t, c.scripted ? pass : nullptr);
        EXPECT_TRUE(c.expected(p)) << c.what;
        const auto* shot = p.currentAIAs<ShootAI>();
        ASSERT_NE(shot, nullptr) << c.what;
        // Exact equality is meant here: time and contact point are handed over unchanged, and a
        // later init of the shot would wipe them.
        EXPECT_EQ(shot->estAcceptBallReachTime, c.t) << c.what;
        EXPECT_EQ(shot->estAcceptBallPos, contact) << c.what;
        EXPECT_TRUE(session().playing()) << c.what;
        EXPECT_GT(session().shootDir.magnitude(), 0) << c.what << ": the shot data is prepared";
    }
}

TEST_F(FirstTouchCommands, AfterAReceptionABallRestingAtTheTopArmsTheHeader) {
    APlayer& p = kicker();
    // The shares are scaled by the collider's height, so 0.9 puts the ball at nine tenths of the
    // body whatever its size. The change from low shot to header lies between 0.7 and 0.9.
    const float tall = p.rootCollider->bounds().size().y;
    const struct {
        float height;  // share of his height
        bool (*expected)(const APlayer&);
    } cases[] = {{0.9f, runs<ShootTopAI>}, {0.7f, runs<ShootLowAI>}, {0.1f, runs<ShootLowAI>}};
    for (const auto& c : cases) {
        Ball::instance()->getComponent<BallBody>()->setPosition({0, c.height * tall, 28.4f});
        // Play is running before this call, the reverse of the test above, so a command that
        // stopped it would show.
        session().setPlaying(true);
        KickCommands::setShootAfterAcceptBall(p);
        EXPECT_TRUE(c.expected(p)) << c.height;
        EXPECT_TRUE(session().playing()) << c.height << ": play is not stopped here";
    }
}

}  // namespace
