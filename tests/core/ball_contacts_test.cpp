#include <gtest/gtest.h>

#include "content/BallTemplate.h"
#include "core/KickReferee.h"
#include "core/NetCloth.h"
#include "core/NetCollider.h"
#include "engine/graphics/LineRenderer.h"
#include "support/KickSceneFixture.h"

using engine::Vector3;

namespace {

using BallContacts = KickSceneTest;

bool inGoal(const BallBody& b) {
    return b.position().z > 40.5f;
}

TEST_F(BallContacts, BallIntoTheGoalWinsOnlyAfterThePlayersShot) {
    // Before any shot input of the player nothing is judged, not even a ball in the net.
    shoot({1, BallTemplate::radius, 20}, {0, 4, 22}, {}, false);
    ASSERT_TRUE(runUntil([&] { return inGoal(*body); }));
    world.runFrames(10);
    EXPECT_FALSE(session->isWin());
    EXPECT_FALSE(session->isLose());

    ReplayLog* replay = record();
    world.runFrames(2);
    session->revive();
    session->holded = true;
    session->setWillLose(true);
    shoot({1, BallTemplate::radius, 20}, {0, 4, 22});
    float shotAt = engine::Time::time();
    ASSERT_TRUE(runUntil([&] { return session->isWin(); }, 120));
    EXPECT_GT(body->position().z, 40 + BallTemplate::radius);  // the whole ball over the line
    EXPECT_GT(session->winTime, shotAt);
    EXPECT_FALSE(session->holded);
    EXPECT_FALSE(session->willLose());
    EXPECT_EQ(replay->goalFrame(), replay->frames - 1);
    // Once won the kick stays won, wherever the ball goes next.
    shoot({1, 3.5f, 41}, {0, 0, 10});
    world.runFrames(30);
    EXPECT_FALSE(session->isLose());
}

TEST_F(BallContacts, LeavingThePitchLosesAndBehindTheGoalLineRecordsWhere) {
    struct Case {
        const char* what;
        Vector3 from, velocity;
        bool baseLine;
    };
    const Case cases[] = {
        {"over the bar", {0, BallTemplate::radius, 25}, {0, 9, 20}, true},
        {"wide of the post", {-6, BallTemplate::radius, 30}, {-1, 2, 18}, true},
        {"over the touch line", {20, BallTemplate::radius, 20}, {15, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->revive();
        session->isOutBaseLine = false;
        shoot(c.from, c.velocity);
        ASSERT_TRUE(runUntil([&] { return session->isLose(); }, 180));
        EXPECT_FALSE(session->isWin());
        EXPECT_EQ(session->isOutBaseLine, c.baseLine);
        if (c.baseLine) {
            EXPECT_GT(session->outBaseLinePos.z, 40.0f);
        }
    }
    // A missed touch counts as the player's input for the pitch's edge; a ball nobody shot does not.
    session->revive();
    session->dontCatchBall = true;
    shoot({20, BallTemplate::radius, 20}, {15, 1, 0}, {}, false);
    EXPECT_TRUE(runUntil([&] { return session->isLose(); }, 120));
    session->revive();
    shoot({20, BallTemplate::radius, 20}, {15, 1, 0}, {}, false);
    EXPECT_FALSE(runUntil([&] { return session->isLose(); }, 120));
}

TEST_F(BallContacts, PostHitsAreCountedAndRing) {
    // Before any hit, a kick in the game's first second reads as long after one.
    EXPECT_GT(engine::Time::time() - session->hitDoorOrKeeperTime, 100.0f);
    // Straight at the left post from the front: counted, damped and heard.
    Vector3 post = objects->leftPostTrans->position();
    shoot({post.x, 1, 30}, {0, 0.5f, 20});
    ASSERT_TRUE(runUntil([&] { return session->hitPostNum > 0; }, 90));
    float hitAt = engine::Time::time();
    world.runFrames(3);
    EXPECT_EQ(session->hitPostNum, 1);
    EXPECT_TRUE(session->hitDoor);
    EXPECT_NEAR(session->hitDoorTime, hitAt, 0.021f);
    EXPECT_EQ(session->hitDoorOrKeeperTime, session->hitDoorTime);
    EXPECT_LT(body->velocity().z, 0);  // back off the post
    EXPECT_EQ(sounds->count(SoundManager::barHitBallSound), 1);

    // Off the bar from below: a second hit; it does not fall through the frame.
    world.runFrames(60);
    shoot({0, 1.2f, 34}, {0, 6, 16});
    ASSERT_TRUE(runUntil([&] { return session->hitPostNum > 1; }, 90));
    EXPECT_EQ(session->hitPostNum, 2);
    EXPECT_LT(body->velocity().y, 0);
}

TEST_F(BallContacts, NetHitBulgesItsClothAndAtMostThreeHitsAreRecorded) {
    ReplayLog* replay = record();
    world.runFrames(2);
    NetCloth* back = net->cloths[NetCollider::NET_TYPE_FRONT].get();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->enabled());
    EXPECT_FALSE(net->simBall->activeSelf());

    for (int shot = 1; shot <= 4; ++shot) {
        SCOPED_TRACE(shot);
        shoot({0, 1, 35}, {0, 0, 20});
        ASSERT_TRUE(runUntil([&] { return net->hitted(); }, 60));
        EXPECT_TRUE(back->enabled());
        // The net swallows the pace: the ball comes back at no more than 0.25 m/s.
        EXPECT_GE(body->velocity().z, -0.25f - 1e-3f);
        EXPECT_LT(body->velocity().z, 0.5f);
        EXPECT_EQ(sounds->count(SoundManager::netHitBallSound), shot);
        world.runFrames(6);
        EXPECT_GT(clothBulge(back->grid()), 0.3f);
        EXPECT_EQ(replay->count(K4RReplayEventData::NET_HIT), std::min(shot, 3));
        world.runFrames(90);  // the sim ball goes after a second
        EXPECT_FALSE(net->hitted());
    }
    const K4RReplayEventData& first = *replay->events().front();
    EXPECT_EQ(first.goalNetDex, NetCollider::NET_TYPE_FRONT);
    EXPECT_GT(first.ballVel.z, 15.0f);
    EXPECT_GT(first.ballPos.z, 40.0f);

    // A revive clears the net: rest shape, no bulge, and three events may be recorded again.
    session->revive();
    EXPECT_FALSE(back->enabled());
    EXPECT_EQ(clothBulge(back->grid()), 0.0f);
    EXPECT_EQ(net->addedEventsNum(), 0);
}

TEST_F(BallContacts, SettledNetSleepsDrawnAsItWasUntilTheBallHitsItAgain) {
    NetCloth* back = net->cloths[NetCollider::NET_TYPE_FRONT].get();
    NetCloth* top = net->cloths[NetCollider::NET_TYPE_TOP].get();
    shoot({0, 1, 35}, {0, 0, 20});
    ASSERT_TRUE(runUntil([&] { return net->hitted(); }, 60));
    world.runFrames(6);
    EXPECT_FALSE(back->asleep());
    ASSERT_TRUE(runUntil([&] { return back->asleep(); }, 400));
    EXPECT_LT(clothBulge(back->grid()), back->settings.sleepReach);

    // Asleep it stays as it was, and so do its strands.
    std::vector<Vector3> shape = back->grid().pos;
    auto* firstRow = back->transform()->child(0)->getComponent<engine::LineRenderer>();
    ASSERT_NE(firstRow, nullptr);
    std::vector<Vector3> drawn = firstRow->positions;
    world.runFrames(60);
    EXPECT_TRUE(back->asleep());
    EXPECT_EQ(back->grid().pos, shape);
    EXPECT_EQ(firstRow->positions, drawn);
    for (int c = 0; c < back->grid().columns; ++c)
        EXPECT_EQ(drawn[static_cast<std::size_t>(c)], shape[static_cast<std::size_t>(c)]);

    // A ball in the top net leaves the sleeping back net be; one in the back net wakes it.
    top->setEnabled(true);
    net->simEffect({0, -8, 0}, NetCollider::NET_TYPE_TOP, {0, 2.6f, 40.6f});
    world.runFrames(3);
    EXPECT_TRUE(back->asleep());
    EXPECT_FALSE(top->asleep());
    world.runFrames(120);
    shoot({0, 1, 35}, {0, 0, 20});
    ASSERT_TRUE(runUntil([&] { return net->hitted(); }, 60));
    world.runFrames(6);
    EXPECT_FALSE(back->asleep());
    EXPECT_GT(clothBulge(back->grid()), 0.3f);
}

TEST_F(BallContacts, GroundSoundsOnlyOnScreenButSpinIsCutEverywhere) {
    ReplayLog* replay = record();
    body->setPosition({0, 1.5f, 25});
    ASSERT_TRUE(runUntil([&] { return !ball->grounded; }, 10));
    sounds->played.clear();
    body->setVelocity({0, -3, 0});
    body->setAngularVelocity({0, 10, 0});
    ASSERT_TRUE(runUntil([&] { return ball->grounded; }, 60));
    ASSERT_EQ(sounds->count(SoundManager::groundHitBallSound), 1);
    float volume = sounds->played.back().second;
    EXPECT_GT(volume, 0.1f);
    EXPECT_LE(volume, 0.6f);
    ASSERT_EQ(replay->count(K4RReplayEventData::SOUND), 1);
    EXPECT_EQ(replay->events().back()->sound, SoundManager::groundHitBallSound);
    EXPECT_EQ(replay->events().back()->soundVol, volume);
    EXPECT_LT(body->angularVelocity().y, 10 * 0.95f + 1e-3f);

    // The same bounce behind the camera (where the projection would mirror it into the picture): the
    // spin is still cut, nothing is heard or recorded.
    camera->transform()->lookAt({0, 1, -40});
    body->setPosition({0, 1.5f, 25});
    ASSERT_TRUE(runUntil([&] { return !ball->grounded; }, 10));
    sounds->played.clear();
    replay->clearEvents();
    body->setVelocity({0, -3, 0});
    body->setAngularVelocity({0, 10, 0});
    ASSERT_TRUE(runUntil([&] { return ball->grounded; }, 60));
    EXPECT_LT(body->angularVelocity().y, 10 * 0.95f + 1e-3f);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(replay->events().empty());

    // The main camera seeing the bounce changes nothing: the gameplay camera's picture is the screen.
    camera->gameObject()->setTag("Untagged");
    engine::GameObject* other = world.createObject("Main Camera 2");
    other->setTag(engine::Camera::kMainCameraTag);
    other->addComponent<engine::Camera>();
    other->transform()->setPosition({0, 2, 12});
    other->transform()->lookAt({0, 1, 40});
    body->setPosition({0, 1.5f, 25});
    ASSERT_TRUE(runUntil([&] { return !ball->grounded; }, 10));
    sounds->played.clear();
    body->setVelocity({0, -3, 0});
    ASSERT_TRUE(runUntil([&] { return ball->grounded; }, 60));
    EXPECT_TRUE(sounds->played.empty());
}

// A referee that only registers, with the view tests of the kick's.
class ViewReferee : public KickReferee {
public:
    void start() override { registerInstance(); }
};

TEST_F(BallContacts, EnteringATriggerAsksTheRefereeWhetherTheBallLeftTheView) {
    // The gameplay camera's base bounds nothing: every ball off its middle line is out of view.
    world.createObject("KickStatusManager")->addComponent<ViewReferee>();
    world.step();
    shoot({1, BallTemplate::radius, 20}, {0, 4, 22});
    session->shootTime = engine::Time::time() - 1;
    ASSERT_TRUE(runUntil([&] { return inGoal(*body); }));
    world.runFrames(5);
    EXPECT_TRUE(session->isLose());
    EXPECT_FALSE(session->isWin());  // lost first, so the goal does not count
}

}  // namespace
