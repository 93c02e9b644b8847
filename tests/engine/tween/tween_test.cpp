/*
 * Checks easing curves and the life of tweens: start, delay, loops, pause, kill and the loss of
 * their owner or target. A tween is made by a static call and moves on only when its world runs
 * frames, so each test makes one, runs an exact number of frames and looks at the value and the
 * callbacks. A frame lasts 1/60 s, which turns half a second into 30 frames. Values halfway are
 * predictable because those tests use linear easing; where only the end matters, the default curve
 * is left in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::Vector3;

namespace {

TEST(Ease, CurvesOnATable) {
    const float pi = engine::Mathf::PI;
    struct Row {
        Ease ease;
        float p;
        float value;
    };
    // The values at p = 0.5 follow from the power: InCubic gives 0.5³ = 0.125 and OutQuart 1 -
    // 0.5⁴ = 0.9375. Some curves leave the range 0 to 1 on the way, so callers must not take it
    // for granted.
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutQuart, 0.5f, 1 - 0.0625f},
        {Ease::InSine, 0.5f, std::sin(-0.5f * pi / 2) + 1},
        {Ease::OutSine, 0.5f, std::sin(0.5f * pi / 2)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(0.25f * pi)) / 2},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots the end
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.1f, 1.25f},  // swings past the end
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(engine::evaluateEase(r.ease, r.p), r.value, 1e-5f) << engine::easeName(r.ease);
        EXPECT_NEAR(engine::evaluateEase(r.ease, 0), 0, 1e-6f) << engine::easeName(r.ease);
        EXPECT_NEAR(engine::evaluateEase(r.ease, 1), 1, 1e-6f) << engine::easeName(r.ease);
        EXPECT_EQ(engine::easeFromName(engine::easeName(r.ease)), r.ease);
    }
    // Every curve of the family starts at 0, ends at 1 and reads back by its name.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // Turning numbers into curves relies on the enumerators running without gaps from 0 to
        // InOutBounce.
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(engine::evaluateEase(e, 0), 0, 1e-5f) << engine::easeName(e);
        EXPECT_NEAR(engine::evaluateEase(e, 1), 1, 1e-5f) << engine::easeName(e);
        EXPECT_EQ(engine::easeFromName(engine::easeName(e)), e);
    }
    EXPECT_EQ(engine::easeFromName("outSine"), Ease::OutSine);
    // Names are case-sensitive and start in lower case; an unknown one gives no value instead of a
    // fallback curve.
    EXPECT_EQ(engine::easeFromName("OutSine"), std::nullopt);
}

// A float of an object, tweened linearly from 0 to 10 over half a second (30 frames).
class FloatTween : public ::testing::Test {
protected:
    // The tween gets at the float only through the getter and setter, so a test can change value_
    // in between and see when it is read. The setters return the tween, which lets tests go on
    // chaining.
    Tween::Ptr make(float duration = 0.5f) {
        return Tween::to(
                   owner_, [this] { return value_; }, [this](float v) { value_ = v; }, 10, duration)
            ->setEase(Ease::Linear)
            ->onUpdate([this] { ++updates_; })
            ->onComplete([this] { ++completes_; });
    }
    // The world has to be declared before owner_, whose initialiser already uses it.
    engine::World world_;
    engine::GameObject* owner_ = world_.createObject("owner");
    float value_ = 0;
    int updates_ = 0;
    int completes_ = 0;
};

TEST_F(FloatTween, ReachesTheEndAndCompletesOnce) {
    Tween::Ptr t = make();
    world_.runFrames(15);
    // 15 of 30 frames are half the way: 5 out of 10.
    EXPECT_NEAR(value_, 5, 1e-4f);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_NEAR(t->elapsedFraction(), 0.5f, 1e-5f);
    world_.runFrames(15);
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_EQ(completes_, 1);
    EXPECT_EQ(updates_, 30);
    EXPECT_FALSE(t->isActive());
    // Further frames must not complete the tween a second time.
    world_.runFrames(5);
    EXPECT_EQ(completes_, 1);
    // The finished tween must also be gone from its world's list, not merely stop.
    EXPECT_EQ(engine::Tweens::of(world_).activeCount(), 0u);
}

TEST_F(FloatTween, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    int starts = 0;
    make()->setDelay(0.25f)->onStart([&] { ++starts; });
    // The delay of 0.25 s is 15 frames, so one frame of it is left.
    world_.runFrames(14);
    value_ = 4;  // changed during the delay
    world_.step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates_, 1);
    EXPECT_NEAR(value_, 4, 1e-4f) << "the delay ends exactly in this frame";
    world_.runFrames(15);
    // The way now runs from 4 to 10, so half of it ends at 4 + 3 = 7; a start value read when the
    // tween was made would give 5.
    EXPECT_NEAR(value_, 7, 1e-4f);
    world_.runFrames(15);
    EXPECT_FLOAT_EQ(value_, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(FloatTween, LoopsRestartOrGoBack) {
    struct Row {
        LoopType type;
        int frames;
        float value;
    };
    // After 40 frames the second pass is 10 of 30 frames in: Restart is at 10 / 3, while Yoyo is
    // on its way back at 10 - 10 / 3 = 20 / 3. After 60 frames Yoyo is back at 0.
    const Row rows[] = {
        {LoopType::Restart, 40, 10.0f / 3},
        {LoopType::Restart, 60, 10},
        {LoopType::Yoyo, 40, 20.0f / 3},
        {LoopType::Yoyo, 60, 0},
    };
    for (const Row& r : rows) {
        // The new tween reads its start from value_, so what the last row left there must be
        // cleared first.
        value_ = 0;
        completes_ = 0;
        Tween::Ptr t = make()->setLoops(2, r.type);
        world_.runFrames(r.frames);
        EXPECT_NEAR(value_, r.value, 1e-3f) << static_cast<int>(r.type) << " after " << r.frames;
        EXPECT_EQ(completes_, r.frames == 60 ? 1 : 0);
        // In the 40-frame rows the tween is still running and would go on writing value_ during
        // the next row.
        t->kill();
        world_.step();
    }
}

TEST_F(FloatTween, EndlessLoopsKeepGoing) {
    Tween::Ptr t = make()->setLoops(-1);
    // 600 frames are 20 full passes, none of which may count as the end.
    world_.runFrames(600);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(completes_, 0);
}

TEST_F(FloatTween, KillStopsWithoutCompleting) {
    Tween::Ptr t = make();
    world_.runFrames(10);
    t->kill();
    float stopped = value_;
    world_.runFrames(30);
    EXPECT_EQ(value_, stopped);
    EXPECT_EQ(completes_, 0);
    EXPECT_FALSE(t->isActive());
    t->pause();  // calls on a dead tween do nothing
    // Setting a callback on a dead tween must not bring it back, so this one fails the test if it
    // is ever called.
    t->setDelay(1)->onComplete([] { FAIL(); });
    world_.step();
}

TEST_F(FloatTween, KillFromItsOwnCallbackIsSafe) {
    Tween::Ptr t = make();
    // This replaces the callback that make() had set; were both kept, updates_ would reach 2 in
    // the first frame.
    t->onUpdate([&] {
        ++updates_;
        t->kill();
    });
    world_.runFrames(5);
    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(completes_, 0);
}

TEST_F(FloatTween, PauseAndResume) {
    Tween::Ptr t = make();
    world_.runFrames(10);
    t->pause();
    EXPECT_FALSE(t->isPlaying());
    float paused = value_;
    world_.runFrames(20);
    EXPECT_EQ(value_, paused);
    t->resume();
    // The 20 paused frames do not count: 10 + 19 = 29 frames leave the tween one short, and the
    // next step completes it.
    world_.runFrames(19);
    EXPECT_EQ(completes_, 0);
    world_.step();
    EXPECT_EQ(completes_, 1);
}

TEST_F(FloatTween, ScaledTimeUnlessToldOtherwise) {
    Tween::Ptr scaled = make();
    float other = 0;
    Tween::to(
        owner_, [&] { return other; }, [&](float v) { other = v; }, 10, 0.5f)
        ->setEase(Ease::Linear)
        ->setIgnoreTimeScale();
    // With time standing still the first tween stays at 0, while the one that ignores the scale
    // covers half its way.
    engine::Time::setTimeScale(0);
    world_.runFrames(15);
    EXPECT_EQ(value_, 0);
    EXPECT_NEAR(other, 5, 1e-4f);
}

TEST_F(FloatTween, OwnerDestroyedStopsSilently) {
    Tween::Ptr t = make();
    world_.runFrames(5);
    engine::destroy(owner_);
    world_.step();  // the owner goes at the end of this frame
    // The count is taken after the step because the owner still exists during that frame and the
    // tween may update once more.
    int updates = updates_;
    world_.runFrames(40);
    EXPECT_EQ(updates_, updates);
    EXPECT_EQ(completes_, 0);
    EXPECT_FALSE(t->isActive());
}

TEST(TransformTween, TargetDestroyedStopsSilently) {
    engine::World world;
    engine::GameObject* go = world.createObject("moved");
    int updates = 0;
    int completes = 0;
    // No owner is passed here, so the tween has to end with the object whose transform it moves.
    Tween::Ptr t =
        Tween::localMove(go->transform(), {3, 0, 0}, 0.5f)->onUpdate([&] { ++updates; })->onComplete([&] {
            ++completes;
        });
    world.runFrames(5);
    world.destroy(go);
    world.step();
    int seen = updates;
    world.runFrames(40);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t->isActive());
}

TEST(TransformTween, MoveScaleAndRotateReachTheirEnds) {
    engine::World world;
    engine::Transform* parent = world.createObject("parent")->transform();
    parent->setPosition({0, 0, 5});
    engine::Transform* t = world.createObject("child")->transform();
    t->setParent(parent, false);
    // Three tweens run side by side on one transform, each changing a different part of it.
    Tween::move(t, {1, 2, 3}, 0.25f);
    Tween::scale(t, {2, 2, 2}, 0.25f);
    Tween::localRotate(t, Vector3{30, 0, 0}, 0.25f);
    world.runFrames(15);
    EXPECT_TRUE(Vector3::Approximately(t->position(), {1, 2, 3}, 1e-4f));
    // The move aims at a world position; with the parent at z = 5, world z 3 is local z -2.
    EXPECT_TRUE(Vector3::Approximately(t->localPosition(), {1, 2, -2}, 1e-4f));
    EXPECT_TRUE(Vector3::Approximately(t->localScale(), {2, 2, 2}, 1e-4f));
    EXPECT_TRUE(Quaternion::Approximately(t->localRotation(), Quaternion::Euler(30, 0, 0), 1e-2f));
}

TEST(TransformTween, RotatesTheShortestWay) {
    engine::World world;
    engine::Transform* t = world.createObject("turned")->transform();
    t->setEulerAngles({0, 350, 0});
    Tween::rotate(t, Vector3{0, 10, 0}, 0.5f)->setEase(Ease::Linear);
    world.runFrames(15);
    // From 350 to 10 the short way is 20 degrees, with 0 in the middle; blending the plain angles
    // would pass 180.
    EXPECT_TRUE(Quaternion::Approximately(t->rotation(), Quaternion::identity, 1e-2f))
        << "through 0, not 180";
    world.runFrames(15);
    EXPECT_TRUE(Quaternion::Approximately(t->rotation(), Quaternion::Euler(0, 10, 0), 1e-2f));
}

TEST(TransformTween, ZeroDurationArrivesInTheNextStep) {
    engine::World world;
    engine::Transform* t = world.createObject("snapped")->transform();
    bool done = false;
    Tween::localMove(t, {0, 1, 0}, 0)->onComplete([&] { done = true; });
    // Even without a duration, the value and the completion are checked only after a step, since a
    // tween advances with its world.
    world.step();
    EXPECT_TRUE(done);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 1, 0}));
}

}  // namespace
