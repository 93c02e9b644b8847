// Whole kicks through the kicker's real states: the set-ups repeat for the same ball spot, and penalty,
// free-kick, pass, run-on and dribble kicks each reach the referee's decision when the player's input is
// scripted (his drag and tap committed whenever the shot input opens).
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "ai/shot/RunToBallToShootAI.h"
#include "ai/shot/ShootAI.h"
#include "ai/shot/WaitBallToShootAI.h"
#include "career/SeasonFixture.h"
#include "controls/FakeMovingBall.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"

using engine::Vector3;

namespace {

class KickFlow : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        startCareer(5);
        std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
        ASSERT_TRUE(f);
        LeagueMatchStart::create(*f, {});
    }

    static KickLevelData datum(KickType k, ShootType s) {
        KickLevelData d = freeKick();
        d.kickType = k;
        d.shootType = s;
        d.playerWallNum = k == KickType::FREEKICK ? -1 : 0;
        d.ballPos = {0.15f, 0, 0.45f};
        return d;
    }

    // The player's drag and tap: a firm shot inside the far post.
    static void commitShot() {
        KickSession& s = session();
        Ball* ball = Ball::instance();
        Vector3 dir = GameConfig::doorPos + Vector3{2.5f, 0, 0} - ball->transform()->position();
        dir.y = 0;
        s.shootDir = dir.normalized();
        s.powerPercent = 0.75f;
        s.touchPoint = {0, -0.2f};
        s.powerAndDirSelected = true;
        s.choosedTouchPoint = true;
        s.playerControlTime += 1;
        ball->getComponent<Shoot>()->setBallShootData(s.shootDir, s.powerPercent, s.touchPoint);
    }

    // Plays the loaded kick out: whenever the shot input opens (or the kicker waits in a shot state for
    // data), the shot is committed. True when the referee ends the kick within maxFrames.
    bool playOut(int maxFrames) {
        bool open = false;
        session().onRecieveBallHandler.add([&open] { open = true; });
        for (int i = 0; i < maxFrames; ++i) {
            const APlayer* kicker = session().playerKicker->getComponent<APlayer>();
            const bool waiting = kicker && kicker->currentAIAs<ShootAI>() && !session().touchedBigBall &&
                                 session().shootedNum == 0;
            if (open || waiting) {
                commitShot();
                open = false;
            }
            world->step();
            if (session().isEnd) return true;
        }
        return false;
    }
};

struct FlowCase {
    const char* what;
    KickType kind;
    ShootType shootType;
};

TEST_F(KickFlow, EveryKindOfKickReachesADecisionWithScriptedInput) {
    const FlowCase cases[] = {
        {"a penalty", KickType::PENALTY, ShootType::FREE_KICK},
        {"a free kick", KickType::FREEKICK, ShootType::FREE_KICK},
        {"a two-man free kick", KickType::FREEKICKCOP, ShootType::FREE_KICK},
        {"a pass to a standing kicker", KickType::PASS, ShootType::WAIT_BALL_TO_SHOOT},
        {"a pass to a running kicker", KickType::PASS, ShootType::RUN_TO_BALL_TO_SHOOT},
        {"a dribble", KickType::DRIBBLE, ShootType::DRIBBLE},
    };
    for (const FlowCase& c : cases) {
        kick(datum(c.kind, c.shootType));
        EXPECT_TRUE(playOut(60 * 20)) << c.what << ": the referee did not end the kick";
        EXPECT_GE(session().shootedNum, 1) << c.what << ": the kicker never struck";
        EXPECT_TRUE(session().isWin() || session().isLose()) << c.what;
    }
}

TEST_F(KickFlow, TheSetUpsRepeatForTheSameBallSpot) {
    struct Drawn {
        std::string state;
        Vector3 kicker, passDir, passTarget;
    };
    const auto draw = [&](ShootType s) {
        kick(datum(KickType::PASS, s));
        Drawn d;
        const APlayer* kicker = session().playerKicker->getComponent<APlayer>();
        d.state = typeid(*kicker->currentAI.get()).name();
        d.kicker = kicker->transform()->position();
        if (const FakeMovingBall* pass = Ball::instance()->getComponent<FakeMovingBall>()) {
            d.passDir = pass->moveDir;
            d.passTarget = pass->targetPos;
        }
        return d;
    };
    for (ShootType s : {ShootType::WAIT_BALL_TO_SHOOT, ShootType::RUN_TO_BALL_TO_SHOOT}) {
        const Drawn a = draw(s);
        const Drawn b = draw(s);
        EXPECT_EQ(a.state, b.state);
        EXPECT_TRUE(Vector3::Approximately(a.kicker, b.kicker, 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(a.passDir, b.passDir, 1e-5f));
        EXPECT_TRUE(Vector3::Approximately(a.passTarget, b.passTarget, 1e-5f));
        EXPECT_GT(a.passDir.magnitude(), 0.5f) << "a pass was scripted";
    }
}

}  // namespace
