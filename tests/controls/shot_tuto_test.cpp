// The shot tutorials on the pitch, the pass hint and the developer's shot repeater.
#include <gtest/gtest.h>

#include <optional>

#include "ShotFixture.h"
#include "controls/ClickBallTuto.h"
#include "controls/DragBallTuto.h"
#include "controls/PassHint.h"
#include "controls/PlayerShootControl.h"
#include "controls/RepeatLastShoot.h"
#include "controls/TouchBallPanel.h"
#include "core/GameConfig.h"
#include "core/MatchHelper.h"
#include "core/TutoScreens.h"
#include "engine/physics/SphereCollider.h"
#include "services/LM.h"
#include "ui/tutorial/TutoAlert.h"
#include "ui/tutorial/TutoScreensInstall.h"
#include "ui/tutorial/TutoView.h"

using engine::Vector3;

namespace {

// Plays tutorial kicks from the received ball through the drag to the tap, and checks that the
// guiding finger, marks, alerts and texts come and go at the right moment. Mode and level are set
// before the shoot control is created; invoking the receive handler then brings up the drag
// tutorial. An accepted drag replaces it with the tap tutorial, and a tap ends that one. The pass
// hint and the shot repeater are tried on their own, driven by session state and, for the
// repeater, by developer mode.
class ShotTuto : public ShotFixture {
protected:
    // The screens are installed after the base fixture has built its world, and `TearDown` undoes
    // the two in the opposite order.
    void SetUp() override {
        ShotFixture::SetUp();
        installTutoScreens();
    }
    void TearDown() override {
        TutoScreens::reset();
        ShotFixture::TearDown();
    }
    // A tutorial kick of that level, handed to the player.
    void tutorialKick(int level) {
        // Mode and level must be in place, and the level generator reset, before the control is
        // created. Levels 100, 101 and 102 give steps 1, 2 and 3. `tuto` stays null if no drag
        // tutorial came up.
        KickSession::mode = KickGameMode::TUTO;
        KickSession::setLevel(level);
        LevelDataGenerator::reset();
        world.createObject("PlayerShootControl")->addComponent<PlayerShootControl>();
        world.runFrames(2);
        session->onRecieveBallHandler.invoke();
        world.step();
        tuto = world.findObjectOfType<DragBallTuto>();
    }
    // A drag straight at the goal, long and slow enough to be accepted.
    void dragToShoot() {
        // Pressed 1.5 m behind the ball and pulled 2 m further back: the shot goes opposite to the
        // drag, so this aims down the pitch.
        const Vector3 press{0, 0, ballPos().z - 1.5f};
        drag(press, press + Vector3{0, 0, -2}, 30);
    }
    // Counting the views, and not just reading one, shows that an old text has gone when the next
    // one appears.
    std::size_t views() const { return world.findObjectsOfType<TutoView>().size(); }

    DragBallTuto* tuto = nullptr;
};

// Follows step 1 through its locked start: a drag does nothing until the intro alert is closed,
// and the same drag is accepted afterwards.
TEST_F(ShotTuto, TheFirstStepWaitsForItsIntroAlertBeforeAnyDrag) {
    tutorialKick(100);
    ASSERT_NE(tuto, nullptr);
    EXPECT_FALSE(session->isControlEnable);
    dragToShoot();
    EXPECT_FALSE(session->powerAndDirSelected);
    world.runFrames(20);  // the alert comes 0.35 s in
    ASSERT_NE(TutoAlert::current(), nullptr);
    EXPECT_EQ(TutoAlert::current()->msg, LM::getText("tutoIntro"));
    EXPECT_FALSE(tuto->isWorking);
    // Closing the alert is what unlocks the controls; the drag text is still absent at this point
    // and follows on its own delay.
    TutoAlert::current()->onClose();
    EXPECT_TRUE(tuto->isWorking);
    EXPECT_TRUE(session->isControlEnable);
    EXPECT_EQ(views(), 0u);
    // 43 frames at 60 a second are about 0.72 s, just past the text's 0.7 s.
    world.runFrames(43);  // its line of text 0.7 s later
    ASSERT_EQ(views(), 1u);
    EXPECT_EQ(world.findObjectOfType<TutoView>()->str, LM::getText("dragTuto1"));
    dragToShoot();
    EXPECT_TRUE(session->powerAndDirSelected);
    world.runFrames(2);
    EXPECT_EQ(world.findObjectOfType<DragBallTuto>(), nullptr);
    ASSERT_EQ(views(), 1u);  // the drag's text went with it; the tap's has come
    EXPECT_EQ(world.findObjectOfType<TutoView>()->str, LM::getText("touchBallTuto1"));
}

// The finger and the aim mark take turns: the finger shows the stroke while nothing is pressed,
// and a press after its start swaps it for the mark in the goal.
TEST_F(ShotTuto, TheFingerDragsBackAndAPressShowsWhereTheBallWouldGo) {
    tutorialKick(101);  // step 2: an angled drag, no text, at once
    ASSERT_NE(tuto, nullptr);
    EXPECT_TRUE(tuto->isWorking);
    EXPECT_EQ(views(), 0u);
    engine::GameObject* hand = tuto->_finger->gameObject();
    engine::GameObject* aim = tuto->_aim->gameObject();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(aim->activeSelf());
    const DragBallTuto::Step step = DragBallTuto::stepOf(2);
    finger->press(screenOf(ballPos() + Vector3{0, 0, -1}));  // within 0.2 s: the finger stays
    world.step();
    EXPECT_TRUE(hand->activeSelf());
    finger->release();
    world.runFrames(12);  // the first stroke starts 0.2 s in
    // Twelve frames make exactly 0.2 s, so the finger should be at its start offset from the ball,
    // with the raised picture still showing.
    EXPECT_TRUE(Vector3::Approximately(tuto->_finger->position(), ballPos() + step.fingerStart, 1e-4f));
    EXPECT_TRUE(tuto->_finger->find("sprite0")->gameObject()->activeSelf());
    EXPECT_FALSE(tuto->_finger->find("sprite2")->gameObject()->activeSelf());
    world.runFrames(60 + 60);  // pressed down and halfway along
    EXPECT_TRUE(tuto->_finger->find("sprite2")->gameObject()->activeSelf());
    // The stroke aims the shot at the step's point of the goal line: the finger moves straight away from it.
    ASSERT_TRUE(step.goalX);
    // The goal line's z comes from the configuration and the step supplies only x, which is why
    // the optional must hold a value first.
    const Vector3 goalPoint{*step.goalX, 0, GameConfig::doorPos.z};
    const Vector3 at = tuto->_finger->position();
    EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    const Vector3 moved = MatchHelper::getNoYVec(at - (ballPos() + step.fingerStart));
    // Checked before the angle, since the direction of a near-zero movement would say nothing.
    EXPECT_GT(moved.magnitude(), 0.5f);
    // The finger's path is reversed and compared with the line from ball to goal, both flattened
    // to the ground, so height has no influence.
    EXPECT_LT(Vector3::Angle(-moved, MatchHelper::getNoYVec(goalPoint - ballPos())), 0.5f);

    finger->press(screenOf(ballPos() + Vector3{0, 0, -1}));
    world.step();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(aim->activeSelf());
    EXPECT_TRUE(Vector3::Approximately(aim->transform()->position(), goalPoint, 1e-3f));  // in the goal
    finger->release();
    world.step();
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(aim->activeSelf());
}

// Unlike step 1, this step needs no alert, and its tap mark appears a moment after the tap
// tutorial itself.
TEST_F(ShotTuto, TheThirdStepShowsItsTextAtOnceAndMarksTheSpotToTap) {
    tutorialKick(102);
    ASSERT_EQ(views(), 1u);
    EXPECT_EQ(world.findObjectOfType<TutoView>()->str, LM::getText("dragTuto3"));
    dragToShoot();
    world.step();
    auto* click = world.findObjectOfType<ClickBallTuto>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(views(), 1u);  // the drag's text went, the tap's came
    EXPECT_EQ(world.findObjectOfType<TutoView>()->str, LM::getText("touchBallTuto3"));
    engine::GameObject* mark = click->transform()->find("sprite")->gameObject();
    EXPECT_FALSE(mark->activeSelf());
    // Thirteen frames are about 0.22 s; the mark is still hidden when the tap tutorial starts.
    world.runFrames(13);
    ASSERT_TRUE(mark->activeSelf());
    // A tap on the ring's middle gives the touch point the ball's marker for the step stands for.
    const engine::Transform* spot = click->ball->transform()->find("tuto/3");
    // The marker's offset on the match ball divided by the collider's radius gives a touch point
    // in units of the radius, the same scale the big ball reports.
    const float radius = click->ball->getComponent<engine::SphereCollider>()->radius();
    auto* panel = world.findObjectOfType<TouchBallPanel>();
    // Goes the way a real tap does: the mark is projected to the screen through the big ball's own
    // camera and turned back into a touch point. No value would mean the mark lies off the ball.
    const std::optional<engine::Vector2> touch =
        panel->bigBall->touchPointAt(panel->bigBall->cam->worldToScreenPoint(mark->transform()->position()));
    ASSERT_TRUE(touch);
    EXPECT_NEAR(touch->x, spot->localPosition().x / radius, 0.01f);
    EXPECT_NEAR(touch->y, spot->localPosition().y / radius, 0.01f);
    // The tap lands on the projected centre of the big ball, not on the mark; it is accepted all
    // the same and takes the tutorial and its text away.
    const Vector3 c = panel->bigBall->cam->worldToScreenPoint(panel->bigBall->transform()->position());
    tap({c.x, c.y});
    world.step();
    EXPECT_EQ(world.findObjectOfType<ClickBallTuto>(), nullptr);
    EXPECT_EQ(views(), 0u);
}

// Runs the same steps as `tutorialKick` but leaves mode and level alone. Asking for the tap
// tutorial directly must also give nothing.
TEST_F(ShotTuto, NoTutorialOnAnOrdinaryKick) {
    world.createObject("PlayerShootControl")->addComponent<PlayerShootControl>();
    world.runFrames(2);
    session->onRecieveBallHandler.invoke();
    world.step();
    EXPECT_EQ(world.findObjectOfType<DragBallTuto>(), nullptr);
    EXPECT_EQ(ClickBallTuto::tryCreate(world.createObject("ball")), nullptr);
}

TEST_F(ShotTuto, ThePassHintMarksTheSecondTeamMateUntilTheFirstShot) {
    engine::GameObject* first = world.createObject("first");
    engine::GameObject* second = world.createObject("second");
    second->transform()->setPosition({6, 0, 25});
    session->teamMates = {first, second};
    PassHint* hint = PassHint::create(nullptr);
    world.step();
    ASSERT_TRUE(hint->graphic->activeSelf());
    // The hint floats 3 m above the second team mate, from height 0 to 3, and the next check has
    // it turned to face the camera.
    EXPECT_TRUE(Vector3::Approximately(hint->graphic->transform()->position(), {6, 3, 25}, 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(hint->graphic->transform()->forward(), -camera->transform()->forward(),
                                       1e-5f));
    camera->setEnabled(false);  // the touch-ball panel is open
    world.step();
    EXPECT_FALSE(hint->graphic->activeSelf());
    // The camera is switched back on first, so the hint staying hidden can only be due to the
    // shot.
    camera->setEnabled(true);
    session->shootedNum = 1;
    world.step();
    EXPECT_FALSE(hint->graphic->activeSelf());
}

TEST_F(ShotTuto, TheRepeaterReplaysTheStoredShotWithItsVariations) {
    auto* outside = world.createObject("repeat")->addComponent<RepeatLastShoot>();
    world.step();
    EXPECT_EQ(world.findObjectOfType<RepeatLastShoot>(), nullptr);  // outside developer mode it goes
    (void)outside;

    world.setDeveloperMode(true);
    RepeatLastShoot::saveData({0, 0, 1}, 0.7f, {0.2f, -0.1f});
    auto* repeat = world.createObject("repeat")->addComponent<RepeatLastShoot>();
    // A quarter turn takes the stored forward direction to the right; power becomes 0.7 + 0.1 =
    // 0.8 and the touch point's x 0.2 + 0.1 = 0.3.
    repeat->extraShootRotAngle = 90;
    repeat->extraShootPower = 0.1f;
    repeat->extraTouchPoint = {0.1f, 0};
    world.step();
    // A team mate has to exist before the button is pressed, because the replay names the first
    // one as the last to have played the ball.
    session->teamMates = {world.createObject("mate")};
    finger->queuePress(engine::MouseButton::Secondary);
    world.step();
    EXPECT_TRUE(session->powerAndDirSelected);
    EXPECT_TRUE(Vector3::Approximately(session->shootDir, Vector3::right, 1e-5f));
    EXPECT_NEAR(session->powerPercent, 0.8f, 1e-5f);
    EXPECT_NEAR(RepeatLastShoot::touchPoint.x, 0.3f, 1e-5f);
    // The replay leaves the session as if the player had both dragged and tapped, so neither input
    // is awaited.
    EXPECT_EQ(session->playerControlTime, 1);
    EXPECT_TRUE(session->touchedBigBall);
    EXPECT_EQ(session->lastHitBallPlayer, session->teamMates[0]);
    world.setDeveloperMode(false);
}

}  // namespace
