/*
 * Exercises the framework that player states share: freezing with the kick, a clock of unfrozen
 * time, waiting in a routine, and keeping players apart. ProbeState runs it as a state would,
 * calling checkPaused at the head of its update and counting the steps that get past it. Pausing
 * goes through the session, and a state notices it when it next calls checkPaused, so the tests
 * step a frame or call it themselves. The separation cases call avoidOverlapWithPlayers by hand
 * and measure how far one body moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerBodyFixture.h"
#include "core/BaseAI.h"
#include "engine/core/Time.h"

using engine::Vector3;

namespace {

// A state as the real ones run the framework: the pause test heads its step.
class ProbeState : public BaseAI {
public:
    // Read through needAvoidOverlap; clearing it makes this player one that others do not step
    // away from.
    bool wantsRoom = true;
    int unfrozenSteps = 0;
    bool routineDone = false;
    int routineWaitedFrames = -1;

    bool needAvoidOverlap() const override { return wantsRoom; }
    void update() override {
        // Leaving here keeps unfrozenSteps at zero for as long as the state is frozen.
        if (checkPaused()) return;
        ++unfrozenSteps;
    }
    // Counts the frames NotPause made it wait.
    engine::Routine waitForPlay() {
        const auto before = engine::Time::frameCount();
        co_await NotPause();
        // Zero means that the await never suspended, so the routine ended within startRoutine.
        routineWaitedFrames = static_cast<int>(engine::Time::frameCount() - before);
        routineDone = true;
    }
};

class BaseAIFramework : public PlayerBodyTest {
protected:
    ProbeState* install(Body& b) {
        auto* s = b.player->setAI<ProbeState>();
        s->init();
        return s;
    }
};

TEST_F(BaseAIFramework, AStateCreatedWhileTheKickIsStoppedFreezesAndThawsToWhatTheBodyHad) {
    Body b = makePlayer("p", {0, 5, 0});  // in the air, with nothing to slow him
    b.rig->setUseGravity(false);
    auto* hook = b.root->addComponent<FrameHook>();  // runs its update before the state's
    steps(2);
    // Velocity is set anew in every frame just before the state's update, so the freeze has known
    // values to store.
    hook->onUpdate = [&] {
        b.rig->setVelocity({1, 0, 2});
        b.rig->setAngularVelocity({0, 0.5f, 0});
    };
    session->setPlaying(false);
    ProbeState* s = install(b);
    steps(1);
    EXPECT_TRUE(s->paused());
    EXPECT_TRUE(b.rig->isKinematic());
    EXPECT_TRUE(b.act->paused);
    EXPECT_TRUE(b.ani->paused());
    // The state was created during the stop, so its first update already has to freeze it, with no
    // step slipping through.
    EXPECT_EQ(s->unfrozenSteps, 0);
    steps(10);
    EXPECT_EQ(s->passedTime(), 0.0f);

    session->setPlaying(true);
    // Called directly instead of stepping a frame: the hook would set the velocity again and hide
    // whether the thaw restored it.
    b.player->currentAI->checkPaused();  // the thaw comes within the same test that sees play again
    EXPECT_FALSE(s->paused());
    EXPECT_FALSE(b.rig->isKinematic());
    EXPECT_FALSE(b.act->paused);
    EXPECT_FALSE(b.ani->paused());
    EXPECT_TRUE(Vector3::Approximately(b.rig->velocity(), {1, 0, 2}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(b.rig->angularVelocity(), {0, 0.5f, 0}, 1e-4f));
}

TEST_F(BaseAIFramework, ABodyKinematicBeforeTheFreezeStaysKinematic) {
    Body b = makePlayer("p");
    b.rig->setIsKinematic(true);
    ProbeState* s = install(b);
    session->setPlaying(false);
    steps(2);
    session->setPlaying(true);
    steps(1);
    EXPECT_FALSE(s->paused());
    EXPECT_TRUE(b.rig->isKinematic());
}

TEST_F(BaseAIFramework, TheClockStartsAFrameLateAndRunsOnScaledUnfrozenTime) {
    Body b = makePlayer("p");
    ProbeState* s = install(b);
    EXPECT_EQ(s->passedTime(), 0.0f);
    steps(1);  // the frame of its first update
    EXPECT_NEAR(s->passedTime(), kFrame, 1e-6f);
    steps(5);
    EXPECT_NEAR(s->passedTime(), 6 * kFrame, 1e-5f);

    // Four frames at half speed count as two: 6 + 2 = 8 frames. The scale is global, so it goes
    // back to 1 straight away.
    engine::Time::setTimeScale(0.5f);
    steps(4);
    engine::Time::setTimeScale(1);
    EXPECT_NEAR(s->passedTime(), 8 * kFrame, 1e-5f);

    session->setPlaying(false);
    steps(5);
    EXPECT_NEAR(s->passedTime(), 8 * kFrame, 1e-5f);
}

TEST_F(BaseAIFramework, NotPauseEndsAtOnceUnlessFrozenThenAtTheThaw) {
    Body b = makePlayer("p");
    ProbeState* s = install(b);
    steps(1);
    s->startRoutine(s->waitForPlay());
    EXPECT_TRUE(s->routineDone);
    EXPECT_EQ(s->routineWaitedFrames, 0);

    s->routineDone = false;
    session->setPlaying(false);
    // The freeze comes with the state's own update, so a frame has to pass before the wait has
    // anything to wait for.
    steps(1);
    ASSERT_TRUE(s->paused());
    s->startRoutine(s->waitForPlay());
    steps(3);
    EXPECT_FALSE(s->routineDone);
    session->setPlaying(true);
    steps(2);
    EXPECT_TRUE(s->routineDone);
}

// Bodies that only the separation moves: no gravity, no root capsules meeting.
class Separation : public BaseAIFramework {
protected:
    // isFriend decides the side, and with it which of the session's lists the player keeps clear
    // of.
    Body placed(const std::string& name, Vector3 at, bool isFriend) {
        Body b = makePlayer(name, at);
        b.player->setIsFriend(isFriend);
        b.rig->setUseGravity(false);
        b.player->rootCollider->setEnabled(false);
        return b;
    }
    void list(std::vector<engine::Ref<engine::GameObject>>& l, std::initializer_list<Body*> bodies) {
        for (Body* b : bodies)
            l.emplace_back(b->root);
    }
    static float movedX(const Body& b, float fromX) { return b.root->transform()->position().x - fromX; }
};

TEST_F(Separation, TeamMatesStepAwayFromTheFirstOverlappingOpponentOnlyByItsDistance) {
    // At 0 m the push is 3.5 m/s, at the limit 2.5 m/s, in between by the squared distance.
    struct Case {
        float gap;
        float spd;
    };
    // Speed falls with the square of the gap over the limit. At 0.3 m that is 3.5 - 0.09 / 0.36 =
    // 3.25 m/s. The smallest gap is not zero, so the push has a direction.
    for (const Case c : {Case{0.0001f, 3.5f}, Case{0.3f, 3.25f}, Case{0.5999f, 2.5f}}) {
        SCOPED_TRACE(c.gap);
        Body mate = placed("mate", {c.gap, 0, 0}, true);
        Body first = placed("first", {0, 0, 0}, false);
        Body second = placed("second", {c.gap, 0, 0.05f}, false);  // nearer, but later in the list
        for (Body* b : {&mate, &first, &second})
            b->rig->setIsKinematic(true);
        list(session->enemeysAndKeeper, {&first, &second});
        ProbeState* s = install(mate);
        install(first);
        install(second);
        steps(1);
        // Taken after the step, because the state's own frame may already have moved the body.
        const float x0 = mate.root->transform()->position().x;
        s->avoidOverlapWithPlayers(0.6f);
        EXPECT_NEAR(movedX(mate, x0), c.spd * engine::Time::deltaTime(), 1e-4f);
        // The second opponent stands off in z, so any sideways move would show that he had been
        // counted.
        EXPECT_EQ(mate.root->transform()->position().z, 0.0f);
        // The next pass reuses the same session. The list is emptied before its players are
        // destroyed, and the frame lets the destruction take effect.
        session->enemeysAndKeeper.clear();
        for (Body* b : {&mate, &first, &second})
            engine::destroy(b->root);
        steps(1);
    }
}

TEST_F(Separation, OnlyPlayersWhoseStateAsksForRoomPushOthersAway) {
    Body mate = placed("mate", {0.2f, 0, 0}, true);
    Body reacting = placed("reacting", {0, 0, 0}, false);
    mate.rig->setIsKinematic(true);
    list(session->enemeysAndKeeper, {&reacting});
    ProbeState* s = install(mate);
    // At 0.2 m this player is well inside the 0.6 m limit, so his state's answer is the only
    // reason for not moving.
    install(reacting)->wantsRoom = false;
    steps(1);
    const float x0 = mate.root->transform()->position().x;
    s->avoidOverlapWithPlayers(0.6f);
    EXPECT_EQ(movedX(mate, x0), 0.0f);
}

TEST_F(Separation, APlayerTakingAnotherOnesPlaceInTheListIsSeenAsHimself) {
    Body mate = placed("mate", {0.2f, 0, 0}, true);
    Body far = placed("far", {5, 0, 0}, false);
    Body near = placed("near", {0, 0, 0}, false);
    mate.rig->setIsKinematic(true);
    list(session->enemeysAndKeeper, {&far});
    ProbeState* s = install(mate);
    install(far);
    install(near);
    steps(1);
    float x0 = mate.root->transform()->position().x;
    s->avoidOverlapWithPlayers(0.6f);
    EXPECT_EQ(movedX(mate, x0), 0.0f) << "nobody near";
    // Anything remembered about a player must be tied to the player and not to his index;
    // otherwise this place would still count as the one 5 m away.
    session->enemeysAndKeeper[0] = near.root;  // the list rebuilt with another player in that place
    x0 = mate.root->transform()->position().x;
    s->avoidOverlapWithPlayers(0.6f);
    EXPECT_GT(movedX(mate, x0), 0.0f) << "the new player there is near";
}

TEST_F(Separation, AnOpponentAlsoGivesWayToHisOwnSideGentlyThroughHisBody) {
    Body me = placed("me", {0.3f, 0, 0}, false);
    Body mate = placed("other", {0, 0, 0}, false);
    mate.rig->setIsKinematic(true);
    // The moving player is in the list himself and comes first. He has to be skipped, or his zero
    // distance to himself would be taken for an overlap.
    list(session->enemeys, {&me, &mate});
    ProbeState* s = install(me);
    install(mate);
    steps(1);
    ASSERT_FALSE(me.rig->isKinematic());
    const float x0 = me.root->transform()->position().x;
    s->avoidOverlapWithPlayers(0.6f);
    // 1.5 m/s at 0, 1 m/s at 0.6 m: 1.375 at 0.3 m.
    EXPECT_NEAR(movedX(me, x0), 1.375f * engine::Time::deltaTime(), 1e-4f);
    // The body is not kinematic, so the physics position must move along with the transform;
    // otherwise the two would disagree.
    EXPECT_NEAR(me.rig->position().x - x0, 1.375f * engine::Time::deltaTime(), 1e-4f);
}

}  // namespace
