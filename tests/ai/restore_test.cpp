// Recovery on a real kick scene: the opponent nearest the ball goes to clear it even after a goal, at
// once, when he is within 3 m of it and the goal is under a second old, in a kick that is not a pass
// kick; otherwise he first slows down. A player restored while play is frozen waits for it.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "core/KickPlayersStatus.h"
#include "kick/KickStatusManager.h"

namespace {

class Restore : public FieldScene {};

TEST_F(Restore, TheNearestOpponentClearsEvenAfterAGoalOnlyWhenCloseAndSoon) {
    const struct {
        const char* what;
        KickType kind;
        float dis;      // m from the ball
        float goalAgo;  // s
        bool clears;
    } cases[] = {
        {"2.8 m, just scored", KickType::NORMAL, 2.8f, 0, true},
        {"3.2 m", KickType::NORMAL, 3.2f, 0, false},
        {"a pass kick", KickType::PASS, 2.8f, 0, false},
        {"1.2 s after the goal", KickType::NORMAL, 2.8f, 1.2f, false},
    };
    for (const auto& c : cases) {
        kick(normalKick(c.kind), KickGameMode::TEST_LEAGUE);
        referee().setEnabled(false);  // the kick's end handler would hand out the reactions
        strike({0, 0.11f, 39}, {0, 0, 0});
        place(enemey(0), {c.dis, 0, 39});
        for (std::size_t i = 1; i < session().enemeys.size(); ++i)
            place(enemey(i), {-12.0f + 3.0f * static_cast<float>(i), 0, 25});
        world->runFrames(11);  // the nearest-to-ball lists are sorted every tenth frame
        ASSERT_EQ(KickPlayersStatus::instance()->getNearBallEnemeyOrder(enemey(0).gameObject()), 0) << c.what;
        session().setIsWin(true);
        session().winTime = engine::Time::time() - c.goalAgo;
        // Still running: his own recovery would take many frames to slow him down, the clearance none.
        enemey(0).rig->setVelocity({0, 0, 3});
        fieldai::install<PlayerRestoreAI>(enemey(0));
        world->runFrames(3);
        EXPECT_EQ(!runs<PlayerRestoreAI>(enemey(0)), c.clears) << c.what << ": " << stateName(enemey(0));
    }
}

TEST_F(Restore, WhileFrozenHeWaitsAndGetsHisDefaultStateOnlyWhenPlayGoesOn) {
    // A kicker with no state of his own: his first-time shot would start and stop play by itself.
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    APlayer& p = mate(1);
    session().setPlaying(false);
    fieldai::install<PlayerRestoreAI>(p);
    seconds(1);
    EXPECT_TRUE(runs<PlayerRestoreAI>(p)) << stateName(p);
    session().setPlaying(true);
    const bool back = runUntil([&] { return runs<FriendPlayerAI>(p); }, 10);
    EXPECT_TRUE(back) << stateName(p);
    EXPECT_TRUE(session().playing());
}

}  // namespace
