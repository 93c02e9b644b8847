// The team-mates' default loop on a real kick scene: before a free kick is taken they stand with their
// animation detached from their speed, and the shot gives it back; the second nearest asks for the ball
// with a raised hand while the striker receives, and then decides at once; in a pass kick a team-mate
// other than the striker who takes the ball wins the kick.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/AcceptBallAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/FriendPlayerPassAI.h"
#include "ai/field/HandUpAI.h"
#include "core/AniControler.h"
#include "core/PlayerAct.h"
#include "engine/animation/Animator.h"

using engine::Vector3;

namespace {

class TeamMates : public FieldScene {};

TEST_F(TeamMates, BeforeAFreeKickTheyStandAndTheShotSetsThemGoing) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    seconds(0.5f);
    ASSERT_EQ(session().lastAction, ShootType::FREE_KICK);
    ASSERT_EQ(session().shootedNum, 0);
    for (std::size_t i = 1; i < session().teamMates.size(); ++i) {
        const APlayer& p = mate(i);
        ASSERT_TRUE(runs<FriendPlayerAI>(p)) << stateName(p);
        EXPECT_EQ(p.ani->animator()->currentStateName(), "Stand") << i;
        EXPECT_FALSE(p.getComponent<PlayerAct>()->aniControlBySpeed()) << i;
    }
    strike(ballPos(), {0, 3, 20});
    // Their first decision after the shot comes once the reaction time (0.2 s) has run.
    seconds(0.2f);
    world->step();
    for (std::size_t i = 1; i < session().teamMates.size(); ++i)
        EXPECT_TRUE(mate(i).getComponent<PlayerAct>()->aniControlBySpeed()) << i;
}

TEST_F(TeamMates, TheSecondNearestAsksForTheBallWhileTheStrikerReceives) {
    // A striker with no state of his own: his set-up would script a pass and move the ball.
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    ASSERT_EQ(session().teamMates.size(), 3u);
    const Vector3 b = ballPos();
    place(mate(0), {b.x, 0, b.z - 0.5f});
    place(mate(1), {b.x + 14, 0, b.z}, {-1, 0, 0});  // 14 m off, facing the ball
    place(mate(2), {b.x - 25, 0, b.z}, {1, 0, 0});
    session().setPlaying(true);
    session().isAcceptingBall = true;
    session().shootedNum = 0;
    const bool asked = runUntil([&] { return runs<HandUpAI>(mate(1)); }, 15);
    ASSERT_TRUE(asked) << stateName(mate(1));
    EXPECT_FALSE(runs<HandUpAI>(mate(2))) << "only the second nearest";
    const bool back = runUntil([&] { return runs<FriendPlayerAI>(mate(1)); }, 5 * kFps);
    ASSERT_TRUE(back) << stateName(mate(1));
    EXPECT_EQ(mate(1).currentAIAs<FriendPlayerAI>()->reactTimeMultiper, 0);
}

TEST_F(TeamMates, InAPassKickATeamMateOtherThanTheStrikerWhoTakesTheBallWinsIt) {
    const struct {
        std::size_t who;
        bool wins;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        kick(normalKick(KickType::PASS, ShootType::ACCEPET_BALL), KickGameMode::TEST_LEAGUE);
        APlayer& p = mate(c.who);
        auto* pass = p.setAI<FriendPlayerPassAI>();
        pass->init();
        world->step();
        const Vector3 at = p.transform()->position() + p.transform()->forward() * 0.4f;
        strike({at.x, 0.11f, at.z}, {0, 0, 0});
        pass->onAccepttedBall();
        EXPECT_TRUE(p.currentAIAs<AcceptBallAI>() != nullptr) << c.who << ": " << stateName(p);
        EXPECT_EQ(session().isWin(), c.wins) << c.who;
    }
}

}  // namespace
