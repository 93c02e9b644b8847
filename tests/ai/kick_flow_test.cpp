// Whole kicks through the kicker's real states: the set-ups repeat for the same ball spot, and penalty,
// free-kick, pass, run-on and dribble kicks each reach the referee's decision when the player's input is
// scripted (his drag and tap committed whenever the shot input opens), with no body ever at a place or
// speed that is not a number.
#include <gtest/gtest.h>

#include <cmath>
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
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "engine/physics/Rigidbody.h"
#include "kick/HandleEndOfLeagueKick.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"
#include "ui/match/KickEndView.h"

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

    static bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    // The first body whose place or speed is not a number, or empty.
    static std::string firstNaN() {
        const KickSession& s = session();
        for (const auto* list : {&s.teamMates, &s.enemeysAndKeeper})
            for (const auto& go : *list) {
                if (!go) continue;
                const engine::Rigidbody* rig = go->getComponent<engine::Rigidbody>();
                if (!finite(go->transform()->position()) || (rig && !finite(rig->velocity())))
                    return go->name();
            }
        const BallBody* ball = Ball::instance()->getComponent<BallBody>();
        if (!finite(ball->position()) || !finite(ball->velocity())) return "the ball";
        return {};
    }

    // A decided kick's end handler and end screen stay over the kick scene's reloads for its instant
    // replay; the next case is a new kick, so they go first.
    void endWhatTheKickLeft() {
        world->runFrames(2);
        if (HandleEndOfLeagueKick* handler = HandleEndOfLeagueKick::instance())
            engine::destroy(handler->gameObject());
        for (KickEndView* view : world->findObjectsOfType<KickEndView>())
            engine::destroy(view->gameObject());
        world->step();
    }

    // Plays the loaded kick out: whenever the shot input opens (or the kicker waits in a shot state for
    // data), the shot is committed. True when the referee ends the kick within maxFrames; nan names the
    // first body that was not a number.
    bool playOut(int maxFrames, std::string& nan) {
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
            nan = firstNaN();
            if (!nan.empty()) return false;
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

TEST_F(KickFlow, EveryKindOfKickReachesADecisionWithScriptedInputAndNoNaN) {
    const FlowCase cases[] = {
        {"a penalty", KickType::PENALTY, ShootType::FREE_KICK},
        {"a free kick", KickType::FREEKICK, ShootType::FREE_KICK},
        {"a two-man free kick", KickType::FREEKICKCOP, ShootType::FREE_KICK},
        {"a pass to a standing kicker", KickType::PASS, ShootType::WAIT_BALL_TO_SHOOT},
        {"a pass to a running kicker", KickType::PASS, ShootType::RUN_TO_BALL_TO_SHOOT},
        {"a dribble", KickType::DRIBBLE, ShootType::DRIBBLE},
    };
    for (const FlowCase& c : cases) {
        for (const float x : {-0.4f, 0.15f, 0.5f}) {
            KickLevelData d = datum(c.kind, c.shootType);
            d.ballPos.x = x;
            kick(d);
            const std::string at = std::string(c.what) + ", ball at " + std::to_string(x);
            std::string nan;
            EXPECT_TRUE(playOut(60 * 20, nan)) << at << ": the referee did not end the kick";
            EXPECT_TRUE(nan.empty()) << at << ": " << nan << " is not a number";
            EXPECT_GE(session().shootedNum, 1) << at << ": the kicker never struck";
            EXPECT_TRUE(session().isWin() || session().isLose()) << at;
            endWhatTheKickLeft();
        }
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
        const BaseAI* state = kicker->currentAI.get();
        d.state = typeid(*state).name();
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
