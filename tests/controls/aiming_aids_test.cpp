// What the drag shows: the flashing cone, the assist line, the aim line, the hint, and the alternate
// sweeping arrow.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotFixture.h"
#include "career/K4RLeagueMatch.h"
#include "controls/AimLine.h"
#include "controls/ChooseDirAndPower.h"
#include "controls/Cone.h"
#include "controls/DashLine.h"
#include "controls/DragAssist.h"
#include "controls/DragDirectionCam.h"
#include "controls/DragHintEffect.h"
#include "controls/PlayerShootControl.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// Plays finger input through the fixed camera and checks the objects that help the player aim.
// Most tests create the shot control with control(), then invoke session->onRecieveBallHandler,
// which brings up the input and its aids. holdDrag() then puts the finger down and pulls it toward
// the camera, so the shot points at the goal. The cone, dash line and mirror camera tests build
// their object directly. Finger input takes effect on the next frame, so a step has to come
// between queuing it and checking its result.
class AimingAids : public ShotFixture {
protected:
    // The two frames let the component start and subscribe; a hand-over invoked sooner could find
    // nobody listening.
    PlayerShootControl* control() {
        auto* c = world.createObject("PlayerShootControl")->addComponent<PlayerShootControl>();
        world.runFrames(2);
        return c;
    }
    // The press point on the ground 1.5 m behind the ball, and a point `length` metres behind it.
    Vector3 pressPoint() const { return {0, 0, ballPos().z - 1.5f}; }
    // `length` is in metres, not a share of full power. The press gets a frame of its own so that
    // the drag is measured from that point, and the finger stays down: the caller has to release
    // it.
    void holdDrag(float length) {
        finger->press(screenOf(pressPoint()));
        world.step();
        finger->move(screenOf(pressPoint() + Vector3{0, 0, -length}));
        world.runFrames(20);
    }
};

Cone* coneWith(engine::World& world, float anglefov) {
    engine::GameObject* go = world.createObject("cone");
    go->setActive(false);  // it wakes on activation, with its half angle set
    go->addComponent<engine::MeshRenderer>()->setSharedMaterial(engine::Material::defaultUnlitTransparent());
    auto* cone = go->addComponent<Cone>();
    cone->anglefov = anglefov;
    go->setActive(true);
    return cone;
}

TEST_F(AimingAids, TheConesSegmentsAreFixedWhenMadeAndItsFanFollowsItsAngles) {
    // The three counts fit half of `anglefov`, held between 2 and 20: 30 gives 15, 2 would give 1
    // and is raised to 2, and 90 would give 45 and is cut to 20.
    EXPECT_EQ(coneWith(world, 30)->quality(), 15);
    EXPECT_EQ(coneWith(world, 2)->quality(), 2);
    EXPECT_EQ(coneWith(world, 90)->quality(), 20);
    Cone* cone = coneWith(world, 30);
    cone->anglefov = 50;  // later changes keep 15 segments
    cone->degreeY = 10;
    cone->dist_min = 1;
    cone->dist_max = 4;
    world.step();
    const engine::Mesh& mesh = *cone->mesh();
    // Fifteen segments have 16 edges with an inner and an outer vertex each, so 32 vertices; two
    // triangles per segment make 15 * 2 * 3 = 90 indices.
    ASSERT_EQ(mesh.vertices().size(), 32u);
    EXPECT_EQ(mesh.triangles(0).size(), 90u);
    auto at = [](float degrees, float r) {
        const float a = degrees * Mathf::Deg2Rad;
        return Vector3{std::sin(a), 0, std::cos(a)} * r;
    };
    // The fan starts at degreeY + anglefov = 60 degrees and ends at 10 - 50 = -40. Even vertices
    // lie at dist_min and odd ones at dist_max, so vertex 30 is the inner end of the last edge.
    EXPECT_TRUE(Vector3::Approximately(mesh.vertices()[0], at(60, 1), 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(mesh.vertices()[1], at(60, 4), 1e-5f));
    EXPECT_TRUE(Vector3::Approximately(mesh.vertices()[30], at(-40, 1), 1e-5f));
    EXPECT_EQ(mesh.uv()[1], (engine::Vector2{1, 1}));
    EXPECT_EQ(mesh.uv()[30], (engine::Vector2{0, 0}));
    const auto& t = mesh.triangles(0);
    // Both triangles of a segment wind the same way and share the edge between vertices 1 and 2.
    EXPECT_EQ((std::vector<std::uint32_t>{t[0], t[1], t[2], t[3], t[4], t[5]}),
              (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1}));
}

// One flash rises to full opacity after about half a second and is gone after about one; a second
// refusal starts it again from transparent.
TEST_F(AimingAids, AConeFlashLastsAboutASecond) {
    Cone* cone = coneWith(world, 30);
    auto alpha = [&] { return cone->getComponent<engine::MeshRenderer>()->material()->color().a; };
    cone->flash();
    float peak = 0;
    int peakAt = 0, goneAt = 0;
    // The loop stops at the first frame the cone is hidden. At 60 frames a second, frame 31 is
    // about 0.52 s and frame 63 about 1.05 s. If the cone never hid, `goneAt` would stay 0 and
    // fail the check below.
    for (int f = 1; f <= 90 && !goneAt; ++f) {
        world.step();
        if (!cone->visible()) goneAt = f;
        if (alpha() > peak) {
            peak = alpha();
            peakAt = f;
        }
    }
    EXPECT_NEAR(peakAt, 31, 1);
    EXPECT_NEAR(peak, 1, 1e-3f);
    EXPECT_NEAR(goneAt, 63, 1);
    cone->flash();
    world.runFrames(20);
    // After 20 of about 31 rising frames the cone is already well past 0.1 opacity, so the low
    // value one frame later shows a restart, not a flash carried on.
    cone->flash();
    world.step();
    EXPECT_LT(alpha(), 0.1f);
    EXPECT_TRUE(cone->visible());
}

TEST_F(AimingAids, TheAssistsEndMarkerStaysWithinFullPowersReach) {
    control();
    session->onRecieveBallHandler.invoke();
    world.step();
    auto* assist = world.findObjectOfType<DragAssist>();
    ASSERT_NE(assist, nullptr);  // on by default
    DragBallDirtection* d = DragBallDirtection::instance();
    EXPECT_FALSE(assist->child->activeSelf());
    holdDrag(0.5f * d->maxDragDis);
    ASSERT_TRUE(assist->child->activeSelf());
    EXPECT_NEAR(
        Vector3::Distance(assist->startObj->transform()->position(), assist->endObj->transform()->position()),
        0.5f * d->maxDragDis, 0.02f);
    EXPECT_TRUE(assist->_lineRender->enabled());
    finger->move(screenOf(pressPoint() + Vector3{0, 0, -2.5f * d->maxDragDis}));
    world.step();
    // The finger is 2.5 full lengths away, but the marker stops at one.
    EXPECT_NEAR(
        Vector3::Distance(assist->startObj->transform()->position(), assist->endObj->transform()->position()),
        d->maxDragDis, 1e-3f);
    // The line is drawn only between the rims of the two markers, so both radii come off its
    // length before the texture's repeats are worked out.
    EXPECT_NEAR(assist->lineRenderMat->mainTextureScale.x,
                (d->maxDragDis - assist->startRadius - assist->endRadius) * assist->texScaleRatio, 0.01f);
    finger->release();
    world.runFrames(2);
    EXPECT_EQ(world.findObjectOfType<DragAssist>(), nullptr);  // gone with its drag
}

TEST_F(AimingAids, TheAimLineRunsFromBeyondTheArrowToTheBoundary) {
    ItemVO aim;
    aim.aimLine = true;
    // The match holding the aim line item is created before the hand-over, because the drag input
    // made there is expected to carry the AimLine.
    K4RLeagueMatch::create(K4RAgainstVO{}, {aim}, 0);
    control();
    session->onRecieveBallHandler.invoke();
    world.step();
    DragBallDirtection* d = DragBallDirtection::instance();
    auto* line = d->getComponent<AimLine>();
    ASSERT_NE(line, nullptr);
    world.step();
    engine::LineRenderer* dashes = line->dashLine()->line();
    finger->press(screenOf(pressPoint()));
    world.step();
    finger->move(screenOf(pressPoint() + Vector3{0, 0, -0.05f * d->maxDragDis}));
    world.runFrames(3);
    EXPECT_FALSE(dashes->enabled());  // within the dead zone
    finger->move(screenOf(pressPoint() + Vector3{0, 0, -0.5f * d->maxDragDis}));
    world.runFrames(3);
    ASSERT_TRUE(dashes->enabled());
    const float p = d->powerPercent;
    ASSERT_EQ(dashes->positions.size(), 2u);
    // The start moves out with power. With a full length of 3 m, half power puts it 0.5 * 3.5 =
    // 1.75 m beyond the ball.
    EXPECT_NEAR(dashes->positions[0].z, ballPos().z + p * (d->maxDragDis + 0.5f), 0.01f);
    EXPECT_NEAR(dashes->positions[0].y, ballPos().y, 1e-5f);
    EXPECT_GT(dashes->positions[1].z, 40.0f);  // the boundary behind the goal
    // These frames take the drag past 0.2 s. Released sooner, a half-power drag would count as too
    // quick a flick and be refused, and the line would stay.
    world.runFrames(10);
    finger->release();
    world.runFrames(2);
    EXPECT_EQ(world.findObjectOfType<AimLine>(), nullptr);  // gone once the shot is chosen
    EXPECT_EQ(world.findObjectOfType<DashLine>(), nullptr);

    // From close to the goal line the start lies beyond it: hidden.
    body->setPosition({0, BallTemplate::radius, 38.5f});
    // The first input went with its shot, so `d` must not be used from here on; the next hand-over
    // makes a new one.
    session->reset();
    world.step();
    session->onRecieveBallHandler.invoke();
    world.runFrames(2);
    DragBallDirtection* near = DragBallDirtection::instance();
    const Vector3 press{0, 0, 37};
    finger->press(screenOf(press));
    world.step();
    // Full length is over 2 m, so the start lies at least 38.5 + 0.9 * 2.5 = 40.75 m along, past
    // the goal line at 40.
    finger->move(screenOf(press + Vector3{0, 0, -0.9f * near->maxDragDis}));
    world.runFrames(3);
    EXPECT_FALSE(near->getComponent<AimLine>()->dashLine()->line()->enabled());
}

TEST_F(AimingAids, DashesKeepTheirSizeAndScroll) {
    engine::GameObject* go = world.instantiate(DashLine::TEMPLATE);
    auto* dash = go->getComponent<DashLine>();
    dash->setPos({0, 0, 0}, {0, 0, 10});
    // The material is fetched once, so the later checks also need setPos and the scrolling to keep
    // writing to this same one.
    auto mat = dash->line()->material();
    EXPECT_NEAR(mat->mainTextureScale.x, 10 * 5 * 0.5f, 1e-4f);
    dash->setPos({0, 0, 0}, {10, 0, 0});  // across the pitch: half as long again... twice
    // The same 10 m takes 50 repeats across the pitch against 25 along it.
    EXPECT_NEAR(mat->mainTextureScale.x, 2 * 10 * 5 * 0.5f, 1e-3f);
    world.runFrames(30);
    // The offset comes from the world's total time, not from the time since the line was made.
    EXPECT_NEAR(mat->mainTextureOffset.x, -engine::Time::time() * 2, 1e-4f);
    EXPECT_EQ(dash->line()->startColor, dash->startColor);
}

TEST_F(AimingAids, TheHintShrinksUnderTheFingerAndGoesWithThePanelOrTheShot) {
    control();
    session->onRecieveBallHandler.invoke();
    world.runFrames(2);
    DragHintEffect* hint = world.findObjectOfType<DragHintEffect>();
    ASSERT_NE(hint, nullptr);
    world.runFrames(30);
    EXPECT_TRUE(Vector3::Approximately(hint->transform()->position(), ballPos(), 1e-5f));
    EXPECT_NEAR(hint->transform()->localScale().x, 1, 1e-4f);  // grown in
    auto* animation = hint->getComponent<engine::LegacyAnimation>();
    EXPECT_FALSE(animation->enabled());
    world.runFrames(75);  // 1.2 s after it grew, the hint animates
    EXPECT_TRUE(animation->enabled());
    // This is 0.5 m: past the dead zone, which is a tenth of a full length of 2 to 4 m.
    holdDrag(0.5f);
    EXPECT_EQ(animation->playingClip(), DragHintEffect::STATE);
    EXPECT_EQ(animation->speed(), 0);
    // The finger shrinks the child to a fifth of its size; the growing in was checked on the
    // hint's own scale, so the two do not disturb each other.
    EXPECT_NEAR(hint->transform()->child(0)->localScale().x, 0.2f * hint->orgScale(), 1e-3f);
    // Back at the press point the drag has no length, so the release is refused and the hint
    // survives to grow back. Released at 0.5 m, it would have been a shot.
    finger->move(screenOf(pressPoint()));
    world.step();
    finger->release();
    world.runFrames(40);
    EXPECT_EQ(animation->speed(), 1);
    EXPECT_NEAR(hint->transform()->child(0)->localScale().x, hint->orgScale(), 1e-3f);

    session->onTouchBigBallStart.invoke();
    world.step();
    EXPECT_EQ(world.findObjectOfType<DragHintEffect>(), nullptr);
    // Each cause of removal destroys the hint, so the next one is tested on a fresh hint.
    DragHintEffect::create();
    world.step();
    session->shootedNum += 1;  // the first shot
    world.step();
    EXPECT_EQ(world.findObjectOfType<DragHintEffect>(), nullptr);
    DragHintEffect::create();
    world.step();
    session->isDribble = true;
    session->setPlaying(true);
    world.step();
    EXPECT_EQ(world.findObjectOfType<DragHintEffect>(), nullptr);
}

// The alternate input: the arrow sweeps between the posts and a tap shoots where it points, at full
// power, struck in the middle.
TEST_F(AimingAids, TheSweepingArrowShootsWhereATapStopsIt) {
    PlayerShootControl* c = control();
    // The flag has to be cleared before the hand-over, which chooses the kind of input to create.
    c->usingDragControl = false;
    session->onRecieveBallHandler.invoke();
    world.step();
    auto* arrow = world.findObjectOfType<ChooseDirAndPower>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->rotSpd, 80);
    float lo = 180, hi = -180;
    // Five seconds cover several sweeps: the range is about 51 degrees, which takes some 0.64 s
    // one way at 80 degrees a second.
    for (int f = 0; f < 300; ++f) {
        world.step();
        const Vector3 d = arrow->getDirection();
        const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        lo = std::min(lo, yaw);
        hi = std::max(hi, yaw);
    }
    const float post = std::atan2(3.75f, 20.0f) * Mathf::Rad2Deg;
    // The post stands atan(3.75 / 20) = 10.6 degrees off, so the arrow turns back near 25.6. It
    // moves 1.33 degrees a frame, hence the tolerance of 1.5.
    EXPECT_NEAR(hi, post + 15, 1.5f);  // each post plus 15 degrees, give or take a frame's turn
    EXPECT_NEAR(lo, -post - 15, 1.5f);
    EXPECT_NEAR(arrow->arrowTrans->position().y, ballPos().y + 0.1f, 1e-5f);
    const Vector3 pointing = arrow->getDirection();
    tap({100, 100});
    EXPECT_TRUE(session->powerAndDirSelected);
    EXPECT_EQ(session->powerPercent, 1);
    EXPECT_EQ(session->touchPoint, (engine::Vector2{0, 0}));
    EXPECT_TRUE(session->touchedBigBall);  // no panel: the shot data is complete at once
    // `pointing` was read before the tap, and the arrow may still turn for a frame; 1.33 degrees
    // shifts a unit vector by about 0.023, within the 0.05 allowed.
    EXPECT_TRUE(Vector3::Approximately(session->shootDir, pointing, 0.05f));
    EXPECT_EQ(world.findObjectOfType<ChooseDirAndPower>(), nullptr);
}

TEST_F(AimingAids, TheMirrorCameraFollowsTheGameplayCameraWhileTheBallWaits) {
    auto* mirror = world.createObject("DragDirectionCam");
    mirror->addComponent<engine::Camera>();
    mirror->addComponent<DragDirectionCam>();
    world.step();
    EXPECT_TRUE(
        Vector3::Approximately(mirror->transform()->position(), camera->transform()->position(), 1e-5f));
    session->setPlaying(true);
    // The camera has to move here: if it stayed put, a mirror that had stopped would look the same
    // as one still following.
    camera->transform()->setPosition({5, 5, 5});
    world.step();
    EXPECT_FALSE(
        Vector3::Approximately(mirror->transform()->position(), camera->transform()->position(), 1e-3f));
}

}  // namespace
