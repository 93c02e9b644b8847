// Waits that always end: an animation whose end is never heard and a landing that never comes still let
// the player move on, with a warning, so nobody is stuck for the rest of a kick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FieldScene.h"
#include "Warnings.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/PlayerWallAI.h"
#include "ai/shot/SlideTacleAI.h"
#include "ai/shot/TacleBallAI.h"
#include "ai/shot/TacleBallBackAI.h"
#include "core/AniControler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using engine::Vector3;

namespace {

class WayOut : public FieldScene {};

// A state that only keeps its clock: whatever a wait does is the test's.
class WaitingState : public BaseAI {
public:
    void update() override { checkPaused(); }
};

TEST_F(WayOut, AnAnimationWhoseEndIsNeverHeardStillRestoresThePlayer) {
    // A kicker with no state of his own, the kick in play: his first-time shot would freeze it for the
    // player's aim.
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    session().setPlaying(true);
    Warnings warnings;
    APlayer& p = enemey(0);
    auto* ani = p.setAI<PlayerPlayAniAI>();
    ani->aniName = "RunStagger3";
    ani->init();
    world->step();  // started: the stagger plays
    ASSERT_EQ(p.ani->animator()->currentStateName(), "RunStagger3");
    const float length = fieldai::aniLength(*ani, "RunStagger3");
    ASSERT_GT(length, 0);
    p.ani->animator()->play("Stand", 0);  // another request takes the animator: "Idle" never follows
    const bool restored =
        runUntil([&] { return !runs<PlayerPlayAniAI>(p); }, static_cast<int>((length + 1) * kFps));
    EXPECT_TRUE(restored) << stateName(p);
    EXPECT_TRUE(warnings.has("never came"));
    EXPECT_FALSE(p.rig->isKinematic());
}

TEST_F(WayOut, AWallPlayerWhoNeverLandsStillRecovers) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    Warnings warnings;
    PlayerWallAI* wall = nullptr;
    for (const auto& go : session().enemeys)
        if ((wall = body(go).currentAIAs<PlayerWallAI>())) break;
    ASSERT_NE(wall, nullptr);
    APlayer& p = *wall->player;
    wall->needJump = true;
    wall->jumpDelay = 0;
    // Struck 10 degrees off the line to him: coming his way, not straight at him.
    const Vector3 from = ballPos();
    const Vector3 to = Vector3{p.transform()->position().x, from.y, p.transform()->position().z} - from;
    strike(from, engine::Quaternion::Euler(0, 10, 0) * to.normalized() * 3);
    ASSERT_TRUE(runUntil([&] { return p.transform()->position().y > 0.2f; }, 30)) << "he jumps";
    // Held in the air from here on: no ground contact ever comes. The kick is kept in play: a team-mate's
    // first-time shot at the rebound would stop it for the player's aim.
    const bool recovered = runUntil(
        [&] {
            session().setPlaying(true);
            if (p.rig) {
                p.rig->setUseGravity(false);
                p.rig->setVelocity({0, 0, 0});
            }
            return !runs<PlayerWallAI>(p);
        },
        static_cast<int>((fieldai::LANDING_WAIT + 3) * kFps));
    EXPECT_TRUE(recovered) << stateName(p);
    EXPECT_TRUE(warnings.has("never landed"));
}

// A tackle ends whatever becomes of its clip: at once on a body without an animator, and when another
// request takes the animator before the clip's end is heard, after the clip's length and a margin.
TEST_F(WayOut, ATackleEndsWithoutAnAnimatorOrWhenItsClipIsTaken) {
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    session().setPlaying(true);
    struct Tackle {
        const char* name;
        const char* clip;  // the clip it plays here
        std::function<BaseAI*(APlayer&)> start;
    };
    const Tackle tackles[] = {
        {"a stretch at the ball", "TacleBallBig_L",
         [](APlayer& p) {
             auto* t = p.setAI<TacleBallAI>();
             t->estPos = p.transform()->position() + p.transform()->right() * 1.2f + Vector3{0, 0.5f, 0};
             t->init();
             return t;
         }},
        {"a hook behind him", "TacleBall_Back_L",
         [](APlayer& p) { return fieldai::install<TacleBallBackAI>(p); }},
        {"a slide", "SlideTacle_L",
         [](APlayer& p) {
             auto* t = p.setAI<SlideTacleAI>();
             t->targetPos = p.transform()->position() + p.transform()->forward() * 2.0f;
             t->init();
             return t;
         }},
    };
    APlayer& taken = enemey(0);
    APlayer& bare = enemey(1);
    engine::destroy(bare.ani->animator());
    world->step();
    ASSERT_EQ(bare.ani->animator(), nullptr);
    for (const Tackle& t : tackles) {
        SCOPED_TRACE(t.name);
        Warnings warnings;
        place(bare, {-6, 0, 30}, {0, 0, -1});
        const engine::Ref<BaseAI> bareState(t.start(bare));
        place(taken, {6, 0, 30}, {0, 0, -1});
        const engine::Ref<BaseAI> takenState(t.start(taken));
        world->step();
        taken.ani->animator()->play("Stand", 0);
        int frames = 0;
        ASSERT_TRUE(runUntil(
            [&] {
                ++frames;
                return bare.currentAI.get() != bareState.get();
            },
            10))
            << stateName(bare);
        EXPECT_LE(frames, 4) << "no animator: over at once";
        const float length = fieldai::aniLength(*takenState, t.clip);
        ASSERT_GT(length, 0);
        EXPECT_TRUE(runUntil([&] { return taken.currentAI.get() != takenState.get(); },
                             static_cast<int>((length + 1) * kFps)))
            << stateName(taken);
    }
}

// A wait's work runs once, whichever comes first, the clip's end or the way out, and never once its state
// is replaced; the end heard late (the detector's own give-up) adds nothing.
TEST_F(WayOut, AnAnimationWaitEndsOnceWhicheverComesFirst) {
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    session().setPlaying(true);
    struct Case {
        const char* what;
        bool takeAnimator;  // another request takes the animator: the end is never heard in time
        bool replace;       // the state is replaced before the clip is over
        int runs;
        bool warned;
    };
    const Case cases[] = {
        {"the clip ends", false, false, 1, false},
        {"the clip is taken", true, false, 1, true},
        {"the state is replaced", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        APlayer& p = enemey(0);
        auto* state = p.setAI<WaitingState>();
        state->init();
        world->step();
        Warnings warnings;
        int runs = 0;
        fieldai::playThen(*state, "RunStagger3", [&runs] { ++runs; });
        const float length = fieldai::aniLength(*state, "RunStagger3");  // while the state lives
        ASSERT_GT(length, 0);
        world->step();
        if (c.takeAnimator) p.ani->animator()->play("Stand", 0);
        if (c.replace) {
            p.setAI<WaitingState>()->init();
            world->step();
        }
        // Past the way out and past the detector's give-up.
        for (int i = 0; i < static_cast<int>((length + 2) * kFps); ++i)
            world->step();
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(warnings.has("the end of RunStagger3 never came"), c.warned);
    }
}

// A state with more waits at once than it keeps in itself: each ends once by its own call or its own way
// out, and a call of a wait that ended does not end a newer one.
TEST_F(WayOut, ManyWaitsOfOneStateEachEndOnce) {
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    session().setPlaying(true);
    APlayer& p = enemey(0);
    auto* state = p.setAI<WaitingState>();
    state->init();
    world->step();
    Warnings warnings;
    constexpr int kWaits = 7;
    std::vector<int> runs(kWaits, 0);
    std::vector<std::function<void()>> calls;
    calls.reserve(kWaits);
    for (int i = 0; i < kWaits; ++i)
        calls.push_back(fieldai::endOnce(
            *state, [&runs, i] { ++runs[i]; }, 0.1f * (i + 1), "wait ", "n"));
    // The even ones are called at once, twice; the odd ones are left to their way out.
    for (int i = 0; i < kWaits; i += 2) {
        calls[i]();
        calls[i]();
    }
    int late = 0;
    auto newer = fieldai::endOnce(
        *state, [&late] { ++late; }, 10, "the newer wait");
    calls[0]();  // its slot may be the newer wait's now
    EXPECT_EQ(late, 0);
    for (int i = 0; i < static_cast<int>(1.0f * kFps); ++i)
        world->step();
    EXPECT_EQ(runs, std::vector<int>(kWaits, 1));
    EXPECT_TRUE(warnings.has("wait n never came"));
    newer();
    newer();
    EXPECT_EQ(late, 1);
}

}  // namespace
