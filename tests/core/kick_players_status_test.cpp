// Who is near the ball: the sides sorted by their distance to the ball half a second ahead, the nearest
// distances along the ground, the most forward players and whether everybody stands ahead of the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Ball.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "engine/core/World.h"
#include "support/FakeBallBody.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class PlayersStatus : public ::testing::Test {
protected:
    void SetUp() override {
        session = world.createObject("KickSession")->addComponent<KickSession>();
        GameObject* ball = world.createObject("ball");
        body = ball->addComponent<FakeBallBody>();
        ball->addComponent<Ball>()->setEnabled(false);
        body->setPosition({0, 0.175f, 20});
    }

    GameObject* player(std::vector<engine::Ref<GameObject>>& list, Vector3 at) {
        GameObject* go = world.createObject("player");
        go->transform()->setPosition(at);
        list.emplace_back(go);
        return go;
    }
    KickPlayersStatus* start() {
        auto* status = world.createObject("KickPlayersStatus")->addComponent<KickPlayersStatus>();
        world.step();
        return status;
    }

    engine::World world;
    KickSession* session = nullptr;
    FakeBallBody* body = nullptr;
};

TEST_F(PlayersStatus, SortsBothSidesByTheBallHalfASecondAheadAndMeasuresAlongTheGround) {
    body->setVelocity({0, 0, 8});  // forecast at z 24
    GameObject* far = player(session->teamMates, {0, 0, 18});
    GameObject* near = player(session->teamMates, {3, 2, 24});
    GameObject* e1 = player(session->enemeys, {0, 0, 30});
    GameObject* e2 = player(session->enemeys, {-1, 0, 25});
    KickPlayersStatus* s = start();
    EXPECT_EQ(s->getNearBallFriendOrder(near), 0);
    EXPECT_EQ(s->getNearBallFriendOrder(far), 1);
    EXPECT_EQ(s->getNearBallEnemeyOrder(e2), 0);
    EXPECT_EQ(s->getNearBallEnemeyOrder(e1), 1);
    EXPECT_EQ(s->getNearBallEnemeyOrder(near), -1);
    EXPECT_NEAR(s->nearestTeamMateDis, 3.0f, 1e-3f);  // the 2 m of height left out
    EXPECT_NEAR(s->nearestEnemeyDis, std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(s->allTeamMatesInfrontOfBall);
    EXPECT_TRUE(s->allEnemeysInfrontOfBall);
    EXPECT_EQ(s->mostForwardFriend.get(), near);
    EXPECT_EQ(s->mostForwardPlayer.get(), e1);
    EXPECT_EQ(s->teamMatesAndBall.size(), 3u);  // the team-mates, then the ball
}

TEST_F(PlayersStatus, WithNobodyOnASideItsDistanceIsFarAndItStandsAhead) {
    GameObject* kicker = player(session->teamMates, {0, 0, 19});
    KickPlayersStatus* s = start();
    EXPECT_EQ(s->nearestEnemeyDis, KickPlayersStatus::NOBODY);
    EXPECT_TRUE(s->allEnemeysInfrontOfBall);
    EXPECT_FALSE(s->allTeamMatesInfrontOfBall);
    EXPECT_EQ(s->mostForwardPlayer.get(), kicker);
    // Sorted again every tenth frame only.
    kicker->transform()->setPosition({0, 0, 30});
    world.runFrames(8);
    EXPECT_FALSE(s->allTeamMatesInfrontOfBall);
    world.runFrames(2);
    EXPECT_TRUE(s->allTeamMatesInfrontOfBall);
}

}  // namespace
