// The dribble talent's offer: when it is made, which arrows it shows, and the tap that starts the dribble.
#include <gtest/gtest.h>

#include <vector>

#include "ai/shot/DribbleAI.h"
#include "content/PlayerTemplates.h"
#include "controls/ControlsFixture.h"
#include "controls/DragBallDirtection.h"
#include "controls/DribbleTalent.h"
#include "controls/DribbleTalentDirIndicator.h"
#include "core/AniControler.h"
#include "core/PlayerMove.h"
#include "core/StateNames.h"
#include "engine/input/Input.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The drag input held at a stage of a drag through its own steps; its frame step is off, so the test's
// finger plays no part in it.
void hold(DragBallDirtection& drag, bool dragging, bool longEnough) {
    drag.setEnabled(false);
    // Not dragging wins over the length: the drag goes back to its reset state and longEnough is
    // ignored.
    if (!dragging) {
        drag.reset();
        return;
    }
    // The drag starts on the ball and is pulled straight back along world z. With longEnough the
    // pull is the full maxDragDis; otherwise start and end are the same point, a drag of zero
    // length that is still under way.
    const Vector3 p = drag.ballTrans()->position();
    drag.onStartDrag(p, true);
    drag.refreshView(p - Vector3::forward * (longEnough ? drag.maxDragDis : 0.0f));
}

// Signed yaw from world forward about the up axis, in degrees between -180 and 180. Right is
// positive, matching Quaternion::Euler(0, yaw, 0), so an arrow half right reads 45 and one half
// left reads -45.
float yawOf(Vector3 dir) {
    return Vector3::SignedAngle(Vector3::forward, dir, Vector3::up);
}

// Holds the state in which an offer is made; the tests then spoil or vary one part of it.
// striker() must come before offer(), since the offer needs a holder with the ball near the
// ground, and tap() needs the arrows that offer() has set out.
class DribbleTalentTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The mode is static, so it outlives a test. Setting it here keeps the last mode of one
        // test from deciding the offers of the next.
        KickSession::mode = KickGameMode::LEAGUE;
        session->lastAction = ShootType::ACCEPET_BALL;
        DribbleAI::registerStarter();
        // Looking down at the striker's feet from behind.
        cam->transform()->setPosition({0, 7, 12});
        // tap() turns a point in the world into screen pixels through this camera, so the view has
        // to take in the ground ahead of the striker at z = 20.
        cam->transform()->lookAt({0, 0, 20});
    }
    APlayer* striker(Vector3 pos, float yaw) {
        APlayer* p = addPlayer(Side::FRIEND, pos, yaw);
        p->gameObject()->addComponent<PlayerMove>();
        session->setHoldingBallTeamMate(p->gameObject());
        // The ball lies 0.4 m along his facing: from {0, 0, 20} at yaw 0 that is z = 20.4. Being
        // kinematic, it stays there through the physics steps instead of rolling or falling.
        const Vector3 b = pos + Quaternion::Euler(0, yaw, 0) * Vector3::forward * 0.4f;
        placeBall({b.x, BallTemplate::radius, b.z});
        body->setKinematic(true);
        return p;
    }
    // The offer once it has set out its arrows.
    DribbleTalent* offer(DragBallDirtection* drag = nullptr) {
        // The first step brings freshly added capsules into the physics world before the ways are
        // tested; the second lets the new offer run a frame and build its arrows. A refused offer
        // comes back as null, so callers check before using it.
        world.step();
        DribbleTalent* t = DribbleTalent::tryCreate(drag);
        world.step();
        return t;
    }
    std::vector<DribbleTalentDirIndicator*> arrows(DribbleTalent* t) {
        std::vector<DribbleTalentDirIndicator*> out;
        // Empty slots are skipped, so an index counts the arrows that exist, not the three
        // possible ways. With the straight way closed, index 0 is the right-hand arrow.
        for (const auto& a : t->indicators)
            if (a) out.push_back(a->getComponent<DribbleTalentDirIndicator>());
        return out;
    }
    // Press on the arrow's middle, move by `drift` pixels, hold for `frames`, release.
    void tap(const DribbleTalentDirIndicator& arrow, float drift = 0, int frames = 3) {
        // The arrow's transform sits at the striker's feet, so the point to press is taken 0.9 m
        // out along its direction.
        const Vector3 mid = arrow.transform()->position() + arrow.dir * 0.9f;
        const Vector3 s = cam->cam->worldToScreenPoint(mid);
        engine::Input::state().press(engine::MouseButton::Primary, {s.x, s.y});
        // The press gets a world step of its own before the input moves on to the next frame.
        // Drift and holding time come after it, and the release gets its own step too, so the
        // offer sees press, hold and release in separate frames.
        world.step();
        engine::Input::state().beginFrame();
        engine::Input::state().moveTo({s.x + drift, s.y});
        world.runFrames(frames);
        engine::Input::state().release(engine::MouseButton::Primary);
        world.step();
        engine::Input::state().beginFrame();
    }
};

// Each refused row changes a single field of the first row, so a failing name points at one
// condition. The accepted rows vary the mode and the last action.
TEST_F(DribbleTalentTest, TheOfferIsMadeOnlyInThePlayersOwnRunOfPlay) {
    struct Case {
        const char* name;
        KickGameMode mode;
        ShootType action;
        int manuDribbles;
        float ballHeight;
        bool restrained;
        bool offered;
    };
    const Case cases[] = {
        {"league, after a reception", KickGameMode::LEAGUE, ShootType::ACCEPET_BALL, 0, 0.175f, false, true},
        {"tutorial, after a dribble", KickGameMode::TUTO, ShootType::DRIBBLE, 0, 0.175f, false, true},
        {"test league, running onto it", KickGameMode::TEST_LEAGUE, ShootType::RUN_TO_BALL_TO_ACCEPT, 0,
         0.175f, false, true},
        {"event", KickGameMode::EVENTS, ShootType::ACCEPET_BALL, 0, 0.175f, false, true},
        {"a second chance after a talent dribble", KickGameMode::LEAGUE, ShootType::ACCEPET_BALL, 1, 0.175f,
         false, false},
        {"dart kick", KickGameMode::DART_KICK, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"coin kick", KickGameMode::COIN_KICK, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"replay", KickGameMode::REPLAY, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"first kick", KickGameMode::FIRST_KICK, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"free-kick challenge", KickGameMode::FREE_KICK, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"training", KickGameMode::TRAINING, ShootType::ACCEPET_BALL, 0, 0.175f, false, false},
        {"a free kick", KickGameMode::LEAGUE, ShootType::FREE_KICK, 0, 0.175f, false, false},
        {"waiting for the ball", KickGameMode::LEAGUE, ShootType::WAIT_BALL_TO_SHOOT, 0, 0.175f, false,
         false},
        {"the ball at his knee", KickGameMode::LEAGUE, ShootType::ACCEPET_BALL, 0, 0.75f, false, false},
        {"a shot held to the goal sector", KickGameMode::LEAGUE, ShootType::ACCEPET_BALL, 0, 0.175f, true,
         false},
    };
    APlayer* p = striker({0, 0, 20}, 0);
    engine::GameObject* dragObject = world.createObject("DragBallDirtection");
    auto* drag = dragObject->addComponent<DragBallDirtection>();
    for (const Case& c : cases) {
        KickSession::mode = c.mode;
        session->lastAction = c.action;
        session->manuDribbles = c.manuDribbles;
        body->setPosition({0, c.ballHeight, 20.4f});
        drag->restrainToShootDir = c.restrained;
        // No world step runs between setting the values and this call, so the answer rests on what
        // tryCreate reads at that moment.
        DribbleTalent* t = DribbleTalent::tryCreate(drag);
        EXPECT_EQ(t != nullptr, c.offered) << c.name;
        if (t) {
            EXPECT_EQ(t->_dragBallControl.get(), drag);
            EXPECT_EQ(t->gameObject()->name(), DribbleTalent::OBJECT_NAME);
            engine::destroy(t->gameObject());
        }
    }
    // Nobody holding the ball, or he is in the air.
    KickSession::mode = KickGameMode::LEAGUE;
    session->lastAction = ShootType::ACCEPET_BALL;
    session->manuDribbles = 0;
    // The last row left the ball low but the drag restrained, so from here the drag is passed as
    // null. That alone does not refuse an offer, which leaves the two conditions below to do it.
    body->setPosition({0, 0.175f, 20.4f});
    p->grounded = false;
    EXPECT_FALSE(DribbleTalent::tryCreate(nullptr));
    // He is put back on the ground first, so that the second refusal can come only from the
    // missing holder.
    p->grounded = true;
    session->setHoldingBallTeamMate(nullptr);
    EXPECT_FALSE(DribbleTalent::tryCreate(nullptr));
}

TEST_F(DribbleTalentTest, NoOfferWhileHeStaggers) {
    // The stagger is read from his animation, so this test builds the full field player instead of
    // using striker(), and lets two frames pass after each change of state.
    engine::GameObject* go = buildFieldPlayer(world);
    go->transform()->setPosition({0, 0, 20});
    session->setHoldingBallTeamMate(go);
    world.runFrames(2);
    auto* p = go->getComponent<APlayer>();
    p->ani->play(StateNames::RUN_STAGGER);
    world.runFrames(2);
    EXPECT_FALSE(DribbleTalent::tryCreate(nullptr));
    p->ani->play(StateNames::RUN);
    world.runFrames(2);
    // The same player in the same place gets his offer once he runs normally, which shows that the
    // stagger was what refused it.
    DribbleTalent* t = DribbleTalent::tryCreate(nullptr);
    EXPECT_TRUE(t);
}

TEST_F(DribbleTalentTest, TheArrowsAreHisFacingAndItsTurnsThatLeadSomewhere) {
    struct Case {
        const char* name;
        Vector3 pos;
        float yaw;
        std::vector<float> yaws;
    };
    const Case cases[] = {
        {"facing up the pitch", {0, 0, 20}, 0, {0, 45, -45}},
        // 120 degrees off: his facing and its outer turn lead back; the inner one is 75 off.
        {"facing away", {0, 0, 20}, 120, {75}},
        // Within 11 m of goal nothing within 35 degrees of it.
        {"close to goal", {0, 0, 31}, 0, {45, -45}},
    };
    // The candidates are his yaw, then 45 degrees right, then 45 left. At yaw 120 they are 120,
    // 165 and 75, of which 75 stays. At z = 31 the goal line is 9 m off, so 0 is dropped and 45
    // and -45 move up to the first two places.
    for (const Case& c : cases) {
        APlayer* p = striker(c.pos, c.yaw);
        DribbleTalent* t = offer();
        ASSERT_TRUE(t) << c.name;
        const std::vector<DribbleTalentDirIndicator*> a = arrows(t);
        // An assertion rather than an expectation, because the loop below indexes the expected
        // yaws by arrow.
        ASSERT_EQ(a.size(), c.yaws.size()) << c.name;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(yawOf(a[i]->dir), c.yaws[i], 1e-3f) << c.name;
            EXPECT_TRUE(Vector3::Approximately(a[i]->transform()->forward(), a[i]->dir, 1e-4f));
            EXPECT_TRUE(
                Vector3::Approximately(a[i]->transform()->position(), c.pos + Vector3{0, 0.05f, 0}, 1e-5f));
        }
        // Destroying the offer must take its arrows along, which the search after the step
        // confirms. The team-mate list is emptied by hand so that this row's striker does not
        // carry over to the next.
        engine::destroy(t->gameObject());
        engine::destroy(p->gameObject());
        world.step();
        EXPECT_TRUE(world.findObjectsOfType<DribbleTalentDirIndicator>().empty());
        session->teamMates.clear();
    }
}

TEST_F(DribbleTalentTest, AnOfferWithNoFreeWayGoesAtOnce) {
    striker({0, 0, 20}, 0);
    // A defender 3 m out on each of the three ways.
    for (float yaw : {0.0f, 45.0f, -45.0f})
        addPlayer(Side::ENEMEY, Vector3{0, 0, 20} + Quaternion::Euler(0, yaw, 0) * Vector3::forward * 3);
    world.step();
    // The result is dropped on purpose: the offer is made and then removes itself within the next
    // frames, so a kept pointer would dangle. The checks search the world instead.
    DribbleTalent::tryCreate(nullptr);
    world.runFrames(2);
    EXPECT_TRUE(world.findObjectsOfType<DribbleTalent>().empty());
    EXPECT_TRUE(world.findObjectsOfType<DribbleTalentDirIndicator>().empty());
}

TEST_F(DribbleTalentTest, AQuickTapOnAnArrowStartsTheDribbleThatWayOnce) {
    APlayer* p = striker({0, 0, 20}, 0);
    // Play is stopped beforehand so that finding it running after the tap proves the tap started
    // it.
    session->setPlaying(false);
    DribbleTalent* t = offer();
    ASSERT_TRUE(t);
    const std::vector<DribbleTalentDirIndicator*> a = arrows(t);
    ASSERT_EQ(a.size(), 3u);
    WarningLog log;
    const Vector3 facing = p->transform()->forward();  // the touch turns him at once
    tap(*a[1]);
    auto* dribble = dynamic_cast<DribbleAI*>(p->currentAI.get());
    ASSERT_TRUE(dribble);
    // The forced direction is the arrow's, 45 degrees right, while the first direction keeps the
    // facing he had before the touch.
    EXPECT_TRUE(Vector3::Approximately(dribble->forceDribbleDir, a[1]->dir, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(dribble->firstDribbleDir, facing, 1e-5f));
    EXPECT_FALSE(dribble->isFromRunToBall);
    EXPECT_EQ(dribble->dribbledNum(), 1);
    EXPECT_TRUE(session->playing());
    EXPECT_TRUE(session->isDribble);
    // This count is what the offer table refuses at 1, so a dribble started here also rules out a
    // second offer.
    EXPECT_EQ(session->manuDribbles, 1);
    EXPECT_TRUE(log.has("click"));
    EXPECT_FALSE(a[0]->gameObject()->activeSelf());
    EXPECT_FALSE(a[2]->gameObject()->activeSelf());
    // The offer is switched off but still exists, so the arrow can play out and the pointers stay
    // usable for the second tap.
    EXPECT_FALSE(t->enabled());
    // A second tap on it starts nothing more.
    tap(*a[1]);
    EXPECT_EQ(p->currentAI.get(), dribble);
    EXPECT_EQ(session->manuDribbles, 1);
    // The chosen arrow plays out and hides; a second later the offer and its arrows are gone.
    world.runFrames(40);
    EXPECT_FALSE(a[1]->gameObject()->activeSelf());
    world.runFrames(25);
    // The offer and arrow pointers are dead by now, hence the searches by type and by name.
    EXPECT_TRUE(world.findObjectsOfType<DribbleTalent>().empty());
    EXPECT_EQ(world.find("DribbleTalentDirIndicator"), nullptr);
}

TEST_F(DribbleTalentTest, ADragOrALongPressIsNoTap) {
    APlayer* p = striker({0, 0, 20}, 0);
    DribbleTalent* t = offer();
    ASSERT_TRUE(t);
    const std::vector<DribbleTalentDirIndicator*> a = arrows(t);
    // The limits are bracketed: 11 pixels of drift is too far and 25 frames too long, while 9
    // pixels with 15 frames still counts. The offer has to survive both failed tries for the last
    // tap to work.
    tap(*a[0], 11);
    tap(*a[0], 0, 25);  // over 0.35 s
    EXPECT_FALSE(dynamic_cast<DribbleAI*>(p->currentAI.get()));
    EXPECT_EQ(session->manuDribbles, 0);
    tap(*a[0], 9, 15);
    EXPECT_TRUE(dynamic_cast<DribbleAI*>(p->currentAI.get()));
}

TEST_F(DribbleTalentTest, ALongDragHidesTheArrowsAndChoosingTheShotEndsTheOffer) {
    striker({0, 0, 20}, 0);
    auto* drag = world.createObject("DragBallDirtection")->addComponent<DragBallDirtection>();
    DribbleTalent* t = offer(drag);
    ASSERT_TRUE(t);
    const std::vector<DribbleTalentDirIndicator*> a = arrows(t);
    auto shown = [&] {
        int n = 0;
        for (auto* arrow : a)
            n += arrow->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 3);
    hold(*drag, true, false);  // short of the dead zone: still shown
    world.step();
    EXPECT_EQ(shown(), 3);
    // The button is held as well as the drag, because the arrows' return depends on the finger
    // lifting and not just on the drag ending.
    engine::Input::state().press(engine::MouseButton::Primary, {100, 100});
    hold(*drag, true, true);
    world.step();
    EXPECT_EQ(shown(), 0);
    // Back in the dead zone with the finger still down: they stay hidden until it lifts.
    hold(*drag, false, false);
    world.step();
    EXPECT_EQ(shown(), 0);
    engine::Input::state().release(engine::MouseButton::Primary);
    world.step();
    EXPECT_EQ(shown(), 3);
    // Once power and direction are chosen the offer destroys itself and its arrows, so shown()
    // must not be called after this point.
    session->powerAndDirSelected = true;
    world.runFrames(2);
    EXPECT_TRUE(world.findObjectsOfType<DribbleTalent>().empty());
    EXPECT_EQ(world.find("DribbleTalentDirIndicator"), nullptr);
}

}  // namespace
