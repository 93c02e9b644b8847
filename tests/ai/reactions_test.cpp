// End-of-kick reactions and the knee slide on a real kick scene: sad players never repeat a sad animation
// within a kick while a fresh one is left, nor one that would run into a post; the scorer slides 1.5 s into
// his run, comes to rest 1.8 s later and leaves two trails that show up 0.1 s after they are laid, 0.15 s
// into the slide.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FieldScene.h"
#include "ai/field/EnemeySadAI.h"
#include "ai/field/FieldAI.h"
#include "ai/field/FriendSadAI.h"
#include "ai/field/SlideCeleAI.h"
#include "ai/field/SlideTrail.h"
#include "ai/field/WalkAwayAI.h"
#include "core/AniControler.h"
#include "core/GameConfig.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Drawable.h"

using engine::Vector3;

namespace {

// Each test starts from a freshly set up normal kick with play running as the kick leaves it; a
// test that needs an untouched scene per case calls kick again itself.
class Reactions : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        kick(normalKick(), KickGameMode::TEST_LEAGUE);
    }
    // Team-mates come first, then opponents, so an index into the result is a fixed place in that
    // order. The pointers are borrowed from the session's current players.
    std::vector<APlayer*> everybody() const {
        std::vector<APlayer*> out;
        for (const auto& go : session().teamMates)
            out.push_back(&body(go));
        for (const auto& go : session().enemeys)
            out.push_back(&body(go));
        return out;
    }
};

TEST_F(Reactions, SadPlayersNeverRepeatASadAnimationWithinAKick) {
    session().setIsLose(true);
    const std::vector<APlayer*> players = everybody();
    // Fewer players would make the uniqueness check weak. It can hold only while there are no more
    // players than the eight candidates, since after that a number has to be used twice.
    ASSERT_GE(players.size(), 6u);
    // Spread out in midfield, far from the posts, so each has all eight candidates.
    for (std::size_t i = 0; i < players.size(); ++i) {
        place(*players[i], {-10.0f + 4.0f * static_cast<float>(i), 0, 15});
        if (players[i]->isFriend())
            fieldai::install<FriendSadAI>(*players[i]);
        else
            fieldai::install<EnemeySadAI>(*players[i]);
    }
    // The states are read only after the animators have had time to enter the chosen animation.
    seconds(1);
    std::set<std::string> played;
    for (APlayer* p : players) {
        const std::string state = p->ani->animator()->currentStateName();
        // Searching backwards from position 0 makes this a prefix test: the result is 0 only if
        // the name begins with PlayerSad.
        EXPECT_EQ(state.rfind("PlayerSad", 0), 0u) << state;
        played.insert(state);
    }
    // The set merges equal names, so its size matches the player count only when no two players
    // share an animation.
    EXPECT_EQ(played.size(), players.size()) << "every sad player plays his own number";
    EXPECT_EQ(session().usedSadAnis.size(), players.size());
}

TEST_F(Reactions, APostNearASadPlayerRulesOutTheAnimationsThatWouldRunIntoIt) {
    const Vector3 post = ObjectsInScene::instance()->leftPostTrans->position();
    APlayer& p = mate(1);
    auto* sad = p.setAI<FriendSadAI>();  // the choice is asked directly
    // The spot is on the pitch side of the post, 1 m lower in z. Facing +z therefore puts the post
    // ahead and -z puts it behind, while facing +x leaves it at his side, neither ahead nor
    // behind.
    const Vector3 before{post.x, 0, post.z - 1};
    const struct {
        const char* what;
        Vector3 facing;
        // The order counts, because the vectors are compared element by element. A post behind
        // removes 4 and 7, a post ahead removes 3, and the other five stay in each case.
        std::vector<int> candidates;
    } cases[] = {
        {"the post 1 m behind", {0, 0, -1}, {1, 2, 5, 6, 9, 3}},
        {"the post 1 m ahead", {0, 0, 1}, {1, 2, 5, 6, 9, 4, 7}},
        {"no post near", {1, 0, 0}, {1, 2, 5, 6, 9, 3, 4, 7}},
    };
    for (const auto& c : cases) {
        place(p, before, c.facing);
        world->step();
        const reactions::Choices choices = sad->sadChoices();
        EXPECT_EQ(std::vector<int>(choices.all().begin(), choices.all().end()), c.candidates) << c.what;
    }
}

TEST_F(Reactions, TheScorerSlidesAfterHisRunComesToRestAndLeavesTwoTrails) {
    APlayer& scorer = mate(0);
    place(scorer, {0, 0, 30});
    session().setHoldingBallTeamMate(scorer.gameObject());
    session().setIsWin(true);
    auto* cele = fieldai::install<SlideCeleAI>(scorer);
    world->step();  // the run is chosen in the start step
    const float runStart = cele->celebrateTime;
    const bool slid = runUntil([&] { return cele->isSlide(); }, 200);
    ASSERT_TRUE(slid);
    // The slide can begin only on a frame, hence the tolerance of one and a half frames.
    EXPECT_NEAR(cele->slideStartTime - runStart, SlideCeleAI::RUN_TIME, 1.5f / kFps);
    EXPECT_GT(cele->slideStartVel.magnitude(), 2.0f) << "he was sprinting";
    EXPECT_TRUE(world->findObjectsOfType<SlideTrail>().empty());

    // The extra frame carries the clock past the moment the trails are laid, whatever the rounding
    // to whole frames.
    seconds(SlideCeleAI::TRAIL_AFTER + 1.0f / kFps);
    const std::vector<SlideTrail*> trails = world->findObjectsOfType<SlideTrail>();
    ASSERT_EQ(trails.size(), 2u);
    world->step();
    for (SlideTrail* t : trails)
        EXPECT_FALSE(t->render->enabled()) << "hidden for its first 0.1 s";
    seconds(SlideTrail::SHOW_AFTER);
    for (SlideTrail* t : trails) {
        EXPECT_TRUE(t->render->enabled());
        EXPECT_NEAR(t->transform()->position().y, SlideTrail::HEIGHT, 1e-4f);
    }

    // With the 1.8, 0.15 and 0.1 s of the slide this waits 1.35 s, which ends about 1.6 s into it,
    // two frames more for the single steps above. The 0.3 s that follow end near 1.9 s, just after
    // the slide has run out.
    seconds(SlideCeleAI::SLIDE_TIME - SlideCeleAI::TRAIL_AFTER - SlideTrail::SHOW_AFTER - 0.2f);
    EXPECT_GT(scorer.rig->velocity().magnitude(), 0.05f) << "still sliding just before 1.8 s";
    seconds(0.3f);
    EXPECT_LT(scorer.rig->velocity().magnitude(), 1e-3f) << "at rest once the slide has run out";
    for (SlideTrail* t : trails)
        EXPECT_GT(t->scaleTrans->localScale().z, 0.5f) << "as long as the boot's way";
}

TEST_F(Reactions, APlayerBrushedEarlyInTheRunMakesTheScorerStaggerOnceLaterNot) {
    const struct {
        float at;  // s into the run
        bool staggers;
    } cases[] = {{0.5f, true}, {1.0f, false}};
    for (const auto& c : cases) {
        // A new kick per case clears the stagger of the case before, and the scorer is fetched
        // again after it.
        kick(normalKick(), KickGameMode::TEST_LEAGUE);
        APlayer& scorer = mate(0);
        place(scorer, {0, 0, 30});
        // The others stand at z 10 and 5, some 20 m from the scorer's start at z 30, so that only
        // the team-mate placed later can brush him.
        for (std::size_t i = 1; i < session().teamMates.size(); ++i)
            place(mate(i), {-15.0f + 30.0f * static_cast<float>(i - 1), 0, 10});
        for (std::size_t i = 0; i < session().enemeys.size(); ++i)
            place(enemey(i), {-20.0f + 4.0f * static_cast<float>(i), 0, 5});
        session().setHoldingBallTeamMate(scorer.gameObject());
        session().setIsWin(true);
        auto* cele = fieldai::install<SlideCeleAI>(scorer);
        seconds(c.at);
        // A team-mate steps into his way, 0.4 m from him.
        const Vector3 me = scorer.armatureTrans->position();
        // The height is dropped so the team-mate stands on the pitch, and the offset along the run
        // direction puts him straight ahead.
        place(mate(1), Vector3{me.x, 0, me.z} + cele->runDir * 0.4f);
        // Contact gets 0.1 s to register, so the cases are judged at about 0.6 and 1.1 s into the
        // run.
        seconds(0.1f);
        EXPECT_EQ(cele->_staggered, c.staggers) << c.at << " s into the run";
    }
}

TEST_F(Reactions, AWalkAwayGoesOnWhileTheSceneIsFrozenAndStopsNearTheGoalLine) {
    session().setIsLose(true);
    session().setPlaying(false);  // reactions never freeze
    const struct {
        const char* what;
        Vector3 from, dir;
        bool stops;
    } cases[] = {
        {"along the pitch", {0, 0, 20}, {-1, 0, 0}, false},
        {"towards the goal line", {3, 0, 36}, {0, 0, 1}, true},
    };
    for (const auto& c : cases) {
        APlayer& p = mate(1);
        place(p, c.from, c.dir);
        // The direction is set between creating the state and calling init, so that init already
        // finds it.
        auto* walk = p.setAI<WalkAwayAI>();
        walk->targetDir = c.dir;
        walk->init();
        // The delay is read after init; the further half second lets him reach walking speed.
        seconds(walk->delay + 0.5f);
        if (!c.stops) {
            EXPECT_TRUE(runs<WalkAwayAI>(p)) << c.what;
            EXPECT_NEAR(p.rig->velocity().magnitude(), WalkAwayAI::WALK_SPD, 0.02f) << c.what;
            EXPECT_GT(Vector3::Dot(p.rig->velocity(), c.dir), 0) << c.what;
            continue;
        }
        // From here on the walk pointer is left alone, as its state is expected to have been
        // replaced.
        const bool stopped = runUntil([&] { return !runs<WalkAwayAI>(p); }, 8 * kFps);
        EXPECT_TRUE(stopped) << c.what;
        // A walk that ended for another reason, further out on the pitch, would fail here.
        EXPECT_LE(GameConfig::doorPos.z - p.transform()->position().z, WalkAwayAI::NEAR_GOAL_LINE + 0.1f)
            << c.what;
    }
}

}  // namespace
