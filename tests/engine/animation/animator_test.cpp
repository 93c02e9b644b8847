/*
 * Drives an Animator through whole frames of a test world: a test sets a state, speed or
 * parameter, steps the world, then reads names, normalised time or bones back and compares them
 * with poses sampled straight from the clips. The frame counts rest on one rule: the first step
 * after a play or a fade's start shows the starting time, and later steps add kFrame divided by
 * the state's length. Two small components record what update, lateUpdate and event callbacks see
 * inside a frame. The controller's load-time checks run on their own, without a body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BodyFixture.h"
#include "LogCapture.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Time.h"

using engine::Animator;
using engine::Pose;
using engine::Quaternion;
using engine::Vector3;

namespace {

using AnimatorPlay = BodyFixture;

TEST_F(AnimatorPlay, StartsAtTheDefaultState) {
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Idle");
    EXPECT_TRUE(body_->isCurrentState("Idle"));
    EXPECT_EQ(body_->nextStateName(), "");
    EXPECT_TRUE(showsPose(body_, clipPose("Idle", 0)));
}

TEST_F(AnimatorPlay, PlaysFromANormalisedTimeShownFirstThenAdvancing) {
    body_->play("Run", 0.25f);
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Run");
    EXPECT_FLOAT_EQ(body_->currentNormalizedTime(), 0.25f);
    EXPECT_TRUE(showsPose(body_, clipPose("Run", 0.25)));
    world_.step();
    // One frame of the 0.7 s Run is 1/60 / 0.7, about 0.0238, so the second step shows about
    // 0.2738.
    double expected = 0.25 + kFrame / clip("Run").length();
    EXPECT_NEAR(body_->currentNormalizedTime(), expected, 1e-5);
    EXPECT_TRUE(showsPose(body_, clipPose("Run", expected)));
}

TEST_F(AnimatorPlay, UnknownStateIsAnErrorAndChangesNothing) {
    world_.step();
    LogCapture log;
    body_->play("NoSuchState");
    body_->crossFade("NoSuchState", 0.2f);
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Idle");
    // One error from play and one from crossFade. The count is read before the hasState calls, so
    // it covers only those two.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.mentions("NoSuchState"));
    EXPECT_FALSE(body_->hasState("NoSuchState"));
    EXPECT_TRUE(body_->hasState("ShootStright_R"));
}

// Done detection reads normalised time 1: the last frame of a strike, the end of a loop's first cycle.
TEST_F(AnimatorPlay, NormalisedTimeReachesOneInTheLastFrame) {
    struct Case {
        const char* state;
        int frames;
    };
    // At 60 frames a second these counts mean lengths of 1 s, 0.7 s and 2 s. Idle comes last
    // because the check after the loop needs a looping state that has just reached 1.
    for (const Case& c : {Case{"ShootStright_R", 60}, Case{"Run", 42}, Case{"Idle", 120}}) {
        body_->play(c.state, 0);
        world_.step();  // shown at 0
        int frames = 0;
        // The cap of 1000 ends the loop if the time never reaches 1, so the test fails on the
        // count instead of hanging.
        while (body_->currentNormalizedTime() < 1 && frames < 1000) {
            world_.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.state;
        EXPECT_EQ(body_->currentStateName(), c.state);
    }
    world_.step();
    EXPECT_GT(body_->currentNormalizedTime(), 1) << "a looping state counts on past its first cycle";
}

TEST_F(AnimatorPlay, PlayAtZeroRestartsTheCurrentState) {
    body_->play("Run", 0);
    world_.runFrames(10);
    // Naming the state that is already playing must still move its time; ten frames in, Run would
    // otherwise read well above 0.
    body_->play("Run", 0);
    world_.step();
    EXPECT_FLOAT_EQ(body_->currentNormalizedTime(), 0);
}

TEST_F(AnimatorPlay, NoRootMotionTheHipBoneCarriesTheDisplacement) {
    Vector3 start = body_->transform()->position();
    body_->play("ShootStright_R", 0);
    // The first of the 25 frames shows time 0, so the last one shows frame 24 of 60, normalised
    // time 0.4.
    world_.runFrames(25);  // the contact pose, 0.3 m ahead
    EXPECT_EQ(body_->transform()->position(), start);
    EXPECT_NEAR(bone(body_, "body.down")->localPosition().z, 0.3f, 1e-4f);
}

TEST_F(AnimatorPlay, SpeedZeroFreezesAndOneResumes) {
    body_->play("Run", 0.2f);
    world_.step();
    body_->setSpeed(0);
    // The step above has already posed the bones at 0.2, so this is the rotation the frozen frames
    // must keep.
    Quaternion thigh = bone(body_, "thigh.R")->localRotation();
    world_.runFrames(10);
    EXPECT_FLOAT_EQ(body_->currentNormalizedTime(), 0.2f);
    EXPECT_EQ(bone(body_, "thigh.R")->localRotation(), thigh);
    body_->setSpeed(1);
    world_.step();
    EXPECT_GT(body_->currentNormalizedTime(), 0.2f);
}

// Disabling holds the last pose on the bones, but enabling starts afresh: the played state, its
// time and the Speed parameter all go back to their defaults.
TEST_F(AnimatorPlay, DisableAndEnableRestartAtTheDefaultState) {
    body_->play("Run", 0.5f);
    body_->setFloat("Speed", 0.7f);
    world_.runFrames(5);
    body_->setEnabled(false);
    Quaternion thigh = bone(body_, "thigh.R")->localRotation();
    world_.runFrames(5);
    EXPECT_EQ(bone(body_, "thigh.R")->localRotation(), thigh) << "a disabled animator leaves the bones alone";
    body_->setEnabled(true);
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(body_->currentNormalizedTime(), 0);
    EXPECT_FLOAT_EQ(body_->getFloat("Speed"), 0);
    EXPECT_TRUE(showsPose(body_, clipPose("Idle", 0)));
}

TEST_F(AnimatorPlay, BonePoseRoundTripInBoneOrder) {
    body_->setEnabled(false);  // the replay poses the bones itself
    Pose pose;
    // Each bone gets its own values, so a swapped order shows up: bone 3 is put at (0.03, 1,
    // -0.06) and turned by 6 and 9 degrees.
    for (int i = 0; i < skeleton().boneCount(); ++i)
        pose.push_back({Vector3{0.01f * i, 1, -0.02f * i}, Quaternion::Euler(2.0f * i, 3.0f * i, 0)});
    body_->setBonePose(pose);
    Pose read = body_->getBonePose();
    ASSERT_EQ(read.size(), pose.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        EXPECT_TRUE(Vector3::Approximately(read[i].position, pose[i].position)) << i;
        EXPECT_TRUE(Quaternion::Approximately(read[i].rotation, pose[i].rotation)) << i;
    }
    // Reading one bone through the transform hierarchy checks the order independently; a setter
    // and getter sharing the same wrong order would still pass the round trip.
    engine::Transform* head = body_->transform()->find("Armature/body.down/spine/chest/neck/head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->localPosition(), pose[static_cast<std::size_t>(boneIndex("head"))].position);

    LogCapture log;
    // One bone short of the skeleton must give a single error, not one for each bone.
    pose.pop_back();
    body_->setBonePose(pose);
    EXPECT_EQ(log.errors.size(), 1u) << "a pose shorter than the skeleton";
}

// A float set on a bool, a bool set on a float and an unknown trigger each log one error. Speed
// must still be 0 after the wrong setter and still accept a float.
TEST_F(AnimatorPlay, ParametersOfAnotherTypeOrNameAreErrors) {
    LogCapture log;
    body_->setFloat("RunOrStandBool", 1);
    body_->setBool("Speed", true);
    body_->setTrigger("Nope");
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_FLOAT_EQ(body_->getFloat("Speed"), 0);
    body_->setFloat("Speed", 0.5f);
    EXPECT_FLOAT_EQ(body_->getFloat("Speed"), 0.5f);
}

TEST_F(AnimatorPlay, MirroredByANegativeScale) {
    Animator* mirrored = makeBody("mirrored");
    mirrored->transform()->setLocalScale({-1, 1, 1});
    for (Animator* a : {body_, mirrored})
        a->play("Run", 0.3f);
    world_.step();
    for (const char* name : {"hand.R", "foot.L", "toe.R"}) {
        // These are world positions, so the scale of -1 on the root has to reach bones deep in the
        // hierarchy: x changes sign while y and z stay.
        Vector3 p = bone(body_, name)->position();
        Vector3 m = bone(mirrored, name)->position();
        EXPECT_TRUE(Vector3::Approximately(m, {-p.x, p.y, p.z}, 1e-4f)) << name;
    }
}

// The animator keeps its bones resolved between frames; a destroyed one must drop out, never be written
// through what was held, even once new objects (of the same size) have taken its memory.
TEST_F(AnimatorPlay, DestroyedBoneIsNeverWrittenAgain) {
    int forearm = boneIndex("forearm.R");
    // If no clip turned the forearm, the animator would have no reason to write it and the test
    // would prove nothing.
    ASSERT_TRUE(controller_->animatedRotations()[static_cast<std::size_t>(forearm)]);
    world_.runFrames(3);
    engine::destroy(bone(body_, "forearm.R")->gameObject());  // and the hand below it
    world_.step();
    EXPECT_EQ(body_->bone(forearm), nullptr);
    std::vector<engine::Transform*> fresh;
    fresh.reserve(4);
    for (int i = 0; i < 4; ++i)
        fresh.push_back(world_.createObject("fresh")->transform());
    world_.runFrames(30);
    // New objects start at the identity rotation, so any other value here means that a bone's
    // rotation was written into one of them.
    for (engine::Transform* t : fresh)
        EXPECT_EQ(t->localRotation(), Quaternion::identity);
    // The expected pose is taken at the time Idle has now reached, which shows that the opposite
    // arm is still being animated and not just left in an old pose.
    Pose want = clipPose("Idle", body_->currentNormalizedTime());
    int arm = boneIndex("forearm.L");
    EXPECT_TRUE(Quaternion::Approximately(bone(body_, "forearm.L")->localRotation(),
                                          want[static_cast<std::size_t>(arm)].rotation, 0.05f))
        << "the other bones go on";
}

// ---- cross-fades ------------------------------------------------------------------------------------

struct FadeCase {
    // Becomes the test's name suffix, so it has to be unique in the suite and made of letters,
    // digits or underscores.
    const char* name;
    bool fixed;
    float amount;  // a fraction of Run's length, or seconds
    // Frames from the fade's first shown frame to the one that completes it: 0.5 * 0.7 s * 60 =
    // 21, or 0.25 s * 60 = 15.
    int frames;
};

class AnimatorCrossFade : public BodyFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(AnimatorCrossFade, OldStateStaysCurrentUntilTheFadeEnds) {
    const FadeCase& c = GetParam();
    world_.step();
    if (c.fixed) {
        body_->crossFadeInFixedTime("Run", c.amount);
    } else {
        body_->crossFade("Run", c.amount);
    }
    world_.step();  // the fade's first frame shows the old pose
    float idleBefore = body_->currentNormalizedTime();
    // Stops one frame short of the end. For 21 frames, 20 steps must still report Idle as current
    // and Run as next; the step after the loop makes the switch.
    for (int f = 0; f < c.frames - 1; ++f) {
        world_.step();
        ASSERT_EQ(body_->currentStateName(), "Idle") << "frame " << f;
        ASSERT_EQ(body_->nextStateName(), "Run");
    }
    // With the 2 s Idle and 20 steps this is 20/60 / 2, about 0.167.
    EXPECT_NEAR(body_->currentNormalizedTime() - idleBefore, (c.frames - 1) * kFrame / clip("Idle").length(),
                1e-5)
        << "the old state keeps advancing";
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Run");
    EXPECT_EQ(body_->nextStateName(), "");
    // Run's clock starts with the fade, not at the switch: after 21 frames it already reads 0.35 /
    // 0.7 = 0.5.
    EXPECT_NEAR(body_->currentNormalizedTime(), c.frames * kFrame / clip("Run").length(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(ByFractionOrSeconds, AnimatorCrossFade,
                         ::testing::Values(FadeCase{"HalfOfRun", false, 0.5f, 21},  // 0.35 s of a 0.7 s clip
                                           FadeCase{"QuarterSecond", true, 0.25f, 15}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AnimatorPlay, MidFadePoseBlendsOldAndNew) {
    world_.step();
    body_->crossFadeInFixedTime("Run", 0.2f);  // 12 frames
    // The first of the seven frames shows the fade at 0, so 6 of 12 frames have passed and the
    // weight is 0.5. Run is then 0.1 s in, about 0.143 of its length, while Idle is sampled at its
    // own time.
    world_.runFrames(7);                       // 6 frames into the fade
    Pose expected;
    engine::blendPoses(clipPose("Idle", body_->currentNormalizedTime()), clipPose("Run", 6 * kFrame / 0.7),
                       0.5f, expected);
    EXPECT_TRUE(showsPose(body_, expected, 0.1f));
}

TEST_F(AnimatorPlay, ZeroLengthFadePlaysAtOnce) {
    world_.step();
    // With no duration there must be no frame in which Walk is merely the next state; a single
    // step has to make it current.
    body_->crossFadeInFixedTime("Walk", 0);
    world_.step();
    EXPECT_EQ(body_->currentStateName(), "Walk");
}

// ---- transitions of the controller -------------------------------------------------------------------

using AnimatorTransitions = BodyFixture;

TEST_F(AnimatorTransitions, BoolConditionTakesIdleIntoTheBlendAndBack) {
    world_.step();
    body_->setBool("RunOrStandBool", true);
    // The condition is tested during the step, and the same step starts the transition; the 12
    // frames after it complete the fade.
    world_.step();
    EXPECT_EQ(body_->nextStateName(), "IdleOrRun");
    world_.runFrames(12);  // 0.2 s
    EXPECT_EQ(body_->currentStateName(), "IdleOrRun");
    body_->setBool("RunOrStandBool", false);
    world_.step();
    EXPECT_EQ(body_->nextStateName(), "Idle");
}

// A trigger stays readable through getBool until a transition uses it. One that was not cleared
// would pull the second Run into Idle again, so the last three frames look for a next state that
// must not appear.
TEST_F(AnimatorTransitions, TriggerFiresFromAnyStateAndIsConsumed) {
    body_->play("Run", 0);
    world_.step();
    body_->setTrigger("Reset");
    EXPECT_TRUE(body_->getBool("Reset"));
    world_.step();
    EXPECT_EQ(body_->nextStateName(), "Idle");
    EXPECT_FALSE(body_->getBool("Reset"));
    world_.runFrames(6);  // 0.1 s
    EXPECT_EQ(body_->currentStateName(), "Idle");
    body_->play("Run", 0);
    world_.runFrames(3);
    EXPECT_EQ(body_->currentStateName(), "Run");
    EXPECT_EQ(body_->nextStateName(), "");
}

TEST_F(AnimatorTransitions, ResetTriggerClearsAPendingTrigger) {
    body_->play("Run", 0);
    body_->setTrigger("Reset");
    // Both calls come before any step, so the transition never gets to see the trigger.
    body_->resetTrigger("Reset");
    world_.runFrames(3);
    EXPECT_EQ(body_->nextStateName(), "");
}

// The strike fades into Idle from normalised time 0.85 over a quarter of its length, so it still reads as
// current when it reaches 1.
TEST_F(AnimatorTransitions, ExitTimeLeadsIntoIdle) {
    body_->play("ShootStright_R", 0);
    // The first frame shows 0, so 51 frames end at 50/60, about 0.833, just under the exit time of
    // 0.85.
    world_.runFrames(51);  // normalised time 50/60
    EXPECT_EQ(body_->nextStateName(), "");
    world_.step();  // 51/60 = 0.85
    EXPECT_EQ(body_->nextStateName(), "Idle");
    world_.runFrames(9);  // 60/60
    EXPECT_EQ(body_->currentStateName(), "ShootStright_R");
    EXPECT_GE(body_->currentNormalizedTime(), 1);
    // 9 + 5 = 14 frames after the fade began, one short of the 15 that a quarter of the 60-frame
    // strike takes.
    world_.runFrames(5);
    EXPECT_EQ(body_->currentStateName(), "ShootStright_R");
    world_.step();  // 15 frames of fade
    EXPECT_EQ(body_->currentStateName(), "Idle");
}

TEST_F(AnimatorTransitions, BlendFollowsSpeedWithTimesInStep) {
    body_->setBool("RunOrStandBool", true);  // stays in the blend
    body_->setFloat("Speed", 0.4f);          // exactly Walk's threshold
    body_->play("IdleOrRun", 0.3f);
    world_.step();
    EXPECT_TRUE(showsPose(body_, clipPose("Walk", 0.3)));
    body_->setFloat("Speed", 0.7f);  // half way from Walk to Run
    // Playing again sets the time back to 0.3, so both clips can be sampled at the same normalised
    // time after Speed has changed.
    body_->play("IdleOrRun", 0.3f);
    world_.step();
    Pose expected;
    engine::blendPoses(clipPose("Walk", 0.3), clipPose("Run", 0.3), 0.5f, expected);
    EXPECT_TRUE(showsPose(body_, expected));
    // The blend's length is the weighted mean of its clips, 0.5 * 1 s + 0.5 * 0.7 s = 0.85 s. One
    // frame then adds 1/60 / 0.85, about 0.0196, to the normalised time.
    EXPECT_NEAR(body_->stateLength("IdleOrRun"), 0.5f * 1 + 0.5f * 0.7f, 1e-5f);
    world_.step();
    EXPECT_NEAR(body_->currentNormalizedTime(), 0.3 + kFrame / 0.85, 1e-5);
}

// ---- the frame cycle ---------------------------------------------------------------------------------

// Plays the strike at half way in its update and reads the foot in its lateUpdate; writes the head there.
class LateReader : public engine::Component {
public:
    Animator* animator = nullptr;
    Quaternion seenInLate = Quaternion::identity;
    Quaternion seenInUpdate = Quaternion::identity;
    // Keeps play to the first update; repeating it would put the strike back to 0.5 on every
    // frame.
    bool played = false;
    void update() override {
        // Read before play is called, so it holds what the previous frame left on the bone.
        seenInUpdate = animator->bone(foot)->localRotation();
        if (!played) animator->play("ShootStright_R", 0.5f);
        played = true;
    }
    void lateUpdate() override {
        seenInLate = animator->bone(foot)->localRotation();
        // Written after the animator has posed the body for this frame.
        animator->bone(head)->setLocalRotation(Quaternion::Euler(0, 40, 0));
    }
    int foot = 0;
    int head = 0;
};

TEST_F(AnimatorPlay, EvaluatedAfterUpdatesAndBeforeLateUpdates) {
    world_.step();
    auto* reader = body_->gameObject()->addComponent<LateReader>();
    reader->animator = body_;
    reader->foot = boneIndex("foot.R");
    reader->head = boneIndex("head");
    // Update asks for the strike and lateUpdate of the same step must already see it at 0.5, which
    // places the evaluation between the two.
    world_.step();  // the reader starts
    Quaternion want = clipPose("ShootStright_R", 0.5)[static_cast<std::size_t>(reader->foot)].rotation;
    EXPECT_TRUE(Quaternion::Approximately(reader->seenInLate, want, 0.05f))
        << "this frame's pose in lateUpdate";
    EXPECT_FALSE(Quaternion::Approximately(reader->seenInUpdate, want, 0.05f))
        << "last frame's pose in update";
    world_.step();
    EXPECT_TRUE(Quaternion::Approximately(bone(body_, "head")->localRotation(), Quaternion::Euler(0, 40, 0)))
        << "no clip animates the head, so what the game writes stays";
}

// Copies the foot's rotation inside the callback, so a test can tell whether the frame's pose was
// on the bones when the event was sent. The foot pointer must be set before an event can arrive,
// as the callback reads through it unchecked.
class EventLog : public engine::Component, public engine::AnimationEventListener {
public:
    struct Entry {
        std::int64_t frame;
        std::string name;
        std::string state;
        Quaternion foot;
    };
    std::vector<Entry> entries;
    engine::Transform* foot = nullptr;
    void onAnimationEvent(const engine::AnimationEvent& event, const std::string& stateName) override {
        entries.push_back({engine::Time::frameCount(), event.name, stateName, foot->localRotation()});
    }
};

TEST_F(AnimatorPlay, ClipEventArrivesInItsFrameWithThatFramesPose) {
    auto* log = body_->gameObject()->addComponent<EventLog>();
    log->foot = bone(body_, "foot.R");
    world_.step();
    body_->play("ShootStright_R", 0);
    // The next frame shows time 0. The event at 0.4 of the 60-frame strike therefore falls 24
    // frames after it.
    std::int64_t shown = world_.timeState().frameCount + 1;
    // Runs past the strike's end, so a second delivery of the event would show as an extra entry.
    world_.runFrames(70);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].name, "contact");
    EXPECT_EQ(log->entries[0].state, "ShootStright_R");
    EXPECT_EQ(log->entries[0].frame, shown + 24) << "contact at frame 24 of the strike";
    Quaternion want = clipPose("ShootStright_R", 0.4)[static_cast<std::size_t>(boneIndex("foot.R"))].rotation;
    EXPECT_TRUE(Quaternion::Approximately(log->entries[0].foot, want, 0.05f));
}

TEST_F(AnimatorPlay, DisabledListenerHearsNothing) {
    auto* log = body_->gameObject()->addComponent<EventLog>();
    log->foot = bone(body_, "foot.R");
    log->setEnabled(false);
    body_->play("ShootStright_R", 0);
    // 40 frames take the strike past its contact event at frame 24, so the empty log is due to the
    // disabled listener.
    world_.runFrames(40);
    EXPECT_TRUE(log->entries.empty());
}

// ---- load-time checks --------------------------------------------------------------------------------

TEST(AnimatorControllerCheck, MissingNamesAreReportedOneByOne) {
    auto controller = engine::AnimationAssets::loadController("anim/test_player");
    ASSERT_TRUE(controller);
    {
        // The inner scope ends this capture before the next begins, so the valid lists and the
        // faulty ones are judged on separate logs.
        LogCapture log;
        EXPECT_TRUE(controller->requireStates({"Idle", "Run", "Walk", "IdleOrRun", "ShootStright_R"}));
        EXPECT_TRUE(controller->requireParameters({"Speed", "RunOrStandBool", "Reset"}));
        EXPECT_TRUE(log.errors.empty());
    }
    LogCapture log;
    EXPECT_FALSE(controller->requireStates({"Idle", "IdleForKeeper", "Stand"}));
    EXPECT_FALSE(controller->requireParameters({"Speed", "HorSpeed"}));
    // Two missing states and one missing parameter: a check has to go on after its first miss. The
    // known names in the same lists add no error.
    EXPECT_EQ(log.errors.size(), 3u);
    for (const char* name : {"IdleForKeeper", "Stand", "HorSpeed"})
        EXPECT_TRUE(log.mentions(name)) << name;
    EXPECT_TRUE(log.mentions("anim/test_player"));
}

TEST(AnimatorControllerCheck, MissingFileIsNullWithItsPath) {
    LogCapture log;
    EXPECT_FALSE(engine::AnimationAssets::loadController("anim/none"));
    EXPECT_TRUE(log.mentions("anim/none"));
}

}  // namespace
