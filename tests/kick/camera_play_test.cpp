// The gameplay cameras during a kick: the side cameras' swing, the forward camera's placement, the
// corner camera's hand-over to the forward camera, following the scorer after a goal, and replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayCamTest.h"
#include "career/K4RLeagueMatch.h"
#include "core/GameConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/graphics/Light.h"
#include "kick/cam/CeleCam.h"
#include "kick/cam/CornorCam.h"
#include "kick/cam/ForwardCam.h"
#include "kick/cam/SideCam.h"

using engine::Vector3;

namespace {

// Puts the kick's cameras through whole frames of a test world and checks their poses, view edges
// and enabled flags. A test enables a camera by type or from level data, places the ball or a
// scorer, sets the win, steps the world and reads the camera back. The expected view edges are
// built from kPost, half the goal's width. Camera, session and the static mode and replay flag are
// shared state, so loops over several cases put back what the last case changed. Frame counts take
// 60 frames as a second: 18 frames are 0.3 s.
constexpr float kPost = GameConfig::doorWidth / 2;

class CameraPlay : public GameplayCamTest {
protected:
    ForwardCam* forward() const { return dynamic_cast<ForwardCam*>(cams[CamType::FORWARD]); }

    // A corner kick's camera, with the ball at x on the pitch 12 m out, under a team-mate's control.
    CornorCam* cornerWithBallAt(float x) {
        auto* corner = dynamic_cast<CornorCam*>(enable(CamType::LEFT_CORNOR));
        ballObject->transform()->setPosition({x, BallTemplate::radius, 28});
        return corner;
    }

    // The camera's pose, frame by frame, over some frames.
    std::vector<Vector3> track(const ACam& cam, int frames) {
        // The world steps before the position is read, so at[0] is the pose after one frame, not
        // the pose at the call.
        std::vector<Vector3> at;
        for (int i = 0; i < frames; ++i) {
            world.step();
            at.push_back(cam.transform()->position());
        }
        return at;
    }
    // Compares the two ends only, so a camera that left and came back to the same point counts as
    // unmoved. The track must hold at least one frame, since front() and back() of an empty vector
    // are undefined.
    static bool moved(const std::vector<Vector3>& at) { return at.front() != at.back(); }

    // A won kick whose scorer runs his celebration at `at`.
    engine::GameObject* goal(Vector3 at) {
        // The scorer stands in place before the win is set, so whatever reacts to the win already
        // finds him.
        engine::GameObject* player = scorer(at);
        session->setIsWin(true);
        return player;
    }
};

TEST_F(CameraPlay, ASideCameraSwingsOnlyWhenTheKickAsks) {
    struct Case {
        CamType type;
        float draw;  // the seeded table's first value
        float x, z, yaw;
    };
    // The right side mirrors the left: x changes sign and the yaw becomes 360 less the left one,
    // so 10 pairs with 350 and 25 with 335. A draw of 0 gives the small swing, 10 degrees, and a
    // draw of 1 the wide one, 25 degrees.
    const Case cases[] = {
        {CamType::LEFT_SIDE, 0, -10, -63.5f, 10},      {CamType::RIGHT_SIDE, 0, 10, -63.5f, 350},
        {CamType::LEFT_SIDE, 1, -25, -59.36f, 25},     {CamType::RIGHT_SIDE, 1, 25, -59.36f, 335},
        {CamType::LEFT_SIDE_PASS, 0, -10, -63.5f, 10},
    };
    for (const Case& c : cases) {
        const GameplayCamPose pose = gameplayCamPose(c.type);
        ACam* cam = cams[c.type];
        // LEFT_SIDE and RIGHT_SIDE come up twice in the table, so the pose is put back first;
        // otherwise the second round would begin from the swung pose and the check for no swing
        // would fail.
        cam->transform()->setLocalPosition(pose.localPosition);
        cam->transform()->setLocalEulerAngles(pose.localEulerAngles);
        KickLevelData d;
        d.camType = c.type;
        d.kickType = KickType::NORMAL;
        enable(d);
        EXPECT_EQ(cam->transform()->localPosition(), pose.localPosition);
        // The draw goes in right before the enable that asks for the swing. The enable above runs
        // without the flag and has to leave the pose exactly as it was.
        Randomor::randomValues()[0] = c.draw;
        d.useRandomSideCam = true;
        enable(d);
        const Vector3 at = cam->transform()->localPosition();
        const std::string where =
            "camera " + std::to_string(static_cast<int>(c.type)) + " draw " + std::to_string(c.draw);
        EXPECT_NEAR(at.x, c.x, 1e-4f) << where;
        // The swing changes x, z and yaw; height and pitch have to stay those of the unswung pose.
        EXPECT_FLOAT_EQ(at.y, pose.localPosition.y) << where;
        EXPECT_NEAR(at.z, c.z, 1e-4f) << where;
        EXPECT_NEAR(cam->transform()->localEulerAngles().y, c.yaw, 1e-3f) << where;
        EXPECT_NEAR(cam->transform()->localEulerAngles().x, pose.localEulerAngles.x, 1e-3f) << where;
    }
    // The forward camera never swings.
    KickLevelData d;
    d.useRandomSideCam = true;
    enable(d);
    EXPECT_EQ(forward()->transform()->localPosition(), gameplayCamPose(CamType::FORWARD).localPosition);
}

TEST_F(CameraPlay, TheForwardCameraStandsAsideWithItsFarEdge2MOutsideTheFarPost) {
    enable(CamType::FORWARD, ForwardCamType::MIDDLE);
    EXPECT_FLOAT_EQ(forward()->transform()->position().x, GameConfig::doorPos.x);
    // The width is measured in the middle position and reused for both sides, because standing
    // aside shifts the camera along x without changing how wide it sees.
    const float w = forward()->camW;
    EXPECT_NEAR(w, forward()->topRight.x - forward()->topLeft.x, 1e-3f);
    enable(CamType::FORWARD, ForwardCamType::LEFT);
    EXPECT_NEAR(forward()->topRight.x, kPost + 2, 1e-3f);
    // The camera's x is the far edge less half the width. With a half goal of 4 m and a view 20 m
    // wide, the right edge lies at 6 and the camera at 6 - 10 = -4, left of the centre.
    EXPECT_NEAR(forward()->transform()->position().x, kPost + 2 - w / 2, 1e-3f);
    enable(CamType::FORWARD, ForwardCamType::RIGHT);
    EXPECT_NEAR(forward()->topLeft.x, -kPost - 2, 1e-3f);
    // The width of the view at a depth runs from the far edge's to the near edge's.
    EXPECT_NEAR(forward()->getCamWith(forward()->topLeft.z), w, 1e-3f);
    // The top corners lie at the far depth and the bottom corners at the near one, so the same
    // function must give the wide and the narrow end of the view.
    EXPECT_NEAR(forward()->getCamWith(forward()->bottomLeft.z),
                forward()->bottomRight.x - forward()->bottomLeft.x, 1e-3f);
}

TEST_F(CameraPlay, TheCornerCameraHandsOverToTheForwardCameraOnlyInsideItsBand) {
    // The band: the forward camera's width at the ball's depth, less half the goal and 2 m, less 0.8 m.
    enable(CamType::FORWARD);
    // For example, with a view 20 m wide at the ball and a half goal of 4 m, the band reaches 20 -
    // 6 - 0.8 = 13.2 m to either side of the centre. It is measured with the forward camera
    // enabled.
    const float band = forward()->getCamWith(28) - (kPost + 2) - 0.8f;
    // The cases one metre outside a post count as inside the band, which holds only if the band
    // reaches further than that.
    ASSERT_GT(band, kPost + 2);
    struct Case {
        float x;
        bool hands;
        ForwardCamType type;
    };
    // The edge is probed 5 cm to either side. The type in rows that do not hand over is a filler,
    // as the loop goes on before reading it.
    const Case cases[] = {
        {0, true, ForwardCamType::MIDDLE},
        {kPost + 1, true, ForwardCamType::RIGHT},
        {-kPost - 1, true, ForwardCamType::LEFT},
        {band - 0.05f, true, ForwardCamType::RIGHT},
        {band + 0.05f, false, ForwardCamType::MIDDLE},
        {-band - 0.05f, false, ForwardCamType::MIDDLE},
        {band + 5, false, ForwardCamType::MIDDLE},
    };
    for (const Case& c : cases) {
        // Enabling the corner camera again undoes the hand-over of the case before, so the checks
        // that the forward camera is off are not met by leftovers or spoilt by them.
        CornorCam* corner = cornerWithBallAt(c.x);
        // The time is set to a value the clock never shows, so an untouched field can be told from
        // one written by the hand-over.
        session->switchCamTime = -1;
        world.step();
        // Called directly: no team-mate has been set up with the ball, and without one the camera
        // does not hand over by itself, even with the ball in the middle.
        corner->switchToForwardCam();
        const std::string at = "ball x " + std::to_string(c.x);
        EXPECT_EQ(scene->enableCam.get() == forward(), c.hands) << at;
        EXPECT_EQ(corner->enabled(), !c.hands) << at;
        EXPECT_EQ(forward()->enabled(), c.hands) << at;
        EXPECT_EQ(forward()->cam->enabled(), c.hands) << at;
        EXPECT_FLOAT_EQ(session->switchCamTime, c.hands ? engine::Time::time() : -1.0f) << at;
        if (!c.hands) continue;
        // Placed for its type and measured anew there.
        const float w = forward()->camW;
        // A ball on the right puts the view's left edge 2 m outside the left post, so the camera
        // stands half a width to the right of that edge; the left is the mirror image. Both posts
        // stay in view, as the base line checks below confirm.
        const float x = c.type == ForwardCamType::MIDDLE  ? 0.0f
                        : c.type == ForwardCamType::RIGHT ? -(kPost + 2) + w / 2
                                                          : kPost + 2 - w / 2;
        EXPECT_NEAR(forward()->transform()->position().x, x, 1e-3f) << at;
        EXPECT_NEAR(forward()->ratioToWorldPos({-1, 0, 0}).x, forward()->baseLineLeft.x, 1e-4f) << at;
        EXPECT_LT(forward()->baseLineLeft.x, -kPost) << at;
        EXPECT_GT(forward()->baseLineRight.x, kPost) << at;
    }
}

TEST_F(CameraPlay, TheHandOverWaitsForATeamMateWithTheBallOutOfPlay) {
    CornorCam* corner = cornerWithBallAt(0);
    // At 40 frames, about 0.67 s, the waiting time is over, so what still holds the camera back is
    // the missing team-mate.
    world.runFrames(40);  // past the first half second
    EXPECT_EQ(scene->enableCam.get(), corner);
    scorer({0, 0, 28}, false);
    world.runFrames(3);
    EXPECT_EQ(scene->enableCam.get(), corner) << "the ball still in play";
    // The last condition to be met; the very next frame has to hand over and record its time.
    session->isAcceptingBall = true;
    world.step();
    EXPECT_EQ(scene->enableCam.get(), forward());
    EXPECT_FLOAT_EQ(session->switchCamTime, engine::Time::time());
}

TEST_F(CameraPlay, SwitchingACameraSwitchesItsCameraAndItsLight) {
    ACam* cam = cams[CamType::LEFT_SIDE];
    engine::GameObject* lamp = world.createObject("lamp");
    // The light sits on an object of its own, so switching the camera must reach both that
    // object's active flag and the light component.
    cam->light = lamp->addComponent<engine::Light>();
    cam->setEnabled(true);
    EXPECT_TRUE(cam->cam->enabled());
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_TRUE(cam->light->enabled());
    cam->setEnabled(false);
    EXPECT_FALSE(cam->cam->enabled());
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(cam->light->enabled());
    // Built switched off: none of the nine draws until the kick enables one.
    for (CamType type : kAllCams)
        EXPECT_FALSE(buildGameplayCams(world)[type]->cam->enabled());
}

TEST_F(CameraPlay, InAReplayNoGameplayCameraDraws) {
    // Set before the cameras are built, so the new set comes up in a replay rather than being
    // switched to one later.
    KickSession::isReplay = true;
    const GameplayCams replayCams = buildGameplayCams(world);
    const std::vector<engine::Camera*> drawing = engine::Camera::allCameras();
    for (CamType type : kAllCams) {
        ACam* cam = replayCams[type];
        EXPECT_FALSE(cam->enabled());
        // The object itself has to be inactive, not just its components, and the camera must also
        // be absent from the engine's list of cameras.
        EXPECT_FALSE(cam->gameObject()->activeInHierarchy());
        EXPECT_FALSE(cam->cam->enabled());
        EXPECT_EQ(std::count(drawing.begin(), drawing.end(), cam->cam.get()), 0);
    }
}

TEST_F(CameraPlay, ASideCameraFollowsTheScorerOfAGoalButNeverOfAPassOrDribble) {
    const struct {
        KickType kind;
        bool follows;
    } cases[] = {{KickType::NORMAL, true}, {KickType::PASS, false}, {KickType::DRIBBLE, false}};
    for (const auto& c : cases) {
        KickLevelData d;
        d.camType = CamType::LEFT_SIDE;
        d.kickType = c.kind;
        ACam* cam = enable(d);
        // Read before the goal, since following also zooms in: a smaller field of view than this
        // one means the camera has zoomed.
        const float fov = cam->cam->fieldOfView;
        goal({-5, 0, 30});
        const std::vector<Vector3> at = track(*cam, 90);
        EXPECT_EQ(moved(at), c.follows) << static_cast<int>(c.kind);
        EXPECT_EQ(cam->cam->fieldOfView < fov, c.follows) << static_cast<int>(c.kind);
        if (c.follows) {
            // Nothing for the first 0.3 s of the win.
            EXPECT_EQ(at[0], at[16]);
            EXPECT_NE(at[20], at[16]);
        }
        session->setIsWin(false);
    }
}

TEST_F(CameraPlay, ACornerCameraFollowsOnlyInTheCareerAndStoryModes) {
    const struct {
        KickGameMode mode;
        bool follows;
    } cases[] = {{KickGameMode::LEAGUE, true},     {KickGameMode::TUTO, true},
                 {KickGameMode::DART_KICK, false}, {KickGameMode::COIN_KICK, false},
                 {KickGameMode::TRAINING, false},  {KickGameMode::REPLAY, false}};
    for (const auto& c : cases) {
        ACam* cam = enable(CamType::RIGHT_CORNOR);
        // The mode is static, so it is set anew for each case, before the goal that may start the
        // following.
        KickSession::mode = c.mode;
        goal({5, 0, 33});
        EXPECT_EQ(moved(track(*cam, 60)), c.follows) << static_cast<int>(c.mode);
        session->setIsWin(false);
    }
}

TEST_F(CameraPlay, AFollowingRightCornerCameraKeepsTheBottomOfItsViewInsideTheInitialView) {
    auto* cam = dynamic_cast<CornorCam*>(enable(CamType::RIGHT_CORNOR));
    // Taken before the goal, while the camera still shows its initial view; the middle of the
    // bottom edge is later held against this x.
    const float limit = cam->bottomLeft.x;
    const Vector3 start = cam->transform()->position();
    // A scorer who runs wide pulls the camera out past the touchline.
    goal({26, 0, 30});
    int following = 0;
    for (int i = 0; i < 200; ++i) {
        world.step();
        // Frames before the camera starts to follow say nothing about the limit and are left out.
        if (cam->transform()->position() == start) continue;
        ++following;
        // The shake may add its few centimetres after the limit is kept.
        EXPECT_LE(cam->viewPortToWorldPos({0.5f, 0, 0}).x, limit + 0.1f) << "frame " << i;
    }
    // Guards against a hollow pass: a camera that never moved would skip the check on all 200
    // frames.
    EXPECT_GT(following, 150);
}

TEST_F(CameraPlay, TheShakeLastsTwoSecondsFromItsFirstFrame) {
    ACam* cam = enable(CamType::LEFT_SIDE);
    world.step();
    std::vector<Vector3> at;
    for (int i = 0; i < 180; ++i) {
        // Shakes once a frame and reads the pose before the world steps, so at[0] belongs to the
        // first frame of the shake and at[120] to the frame two seconds later.
        cam->shakeCam();
        at.push_back(cam->transform()->position());
        world.step();
    }
    for (int i = 1; i < 120; ++i)
        EXPECT_NE(at[i], at[i - 1]) << "frame " << i;
    // From two seconds on, further calls to shakeCam must leave the camera where it is.
    for (int i = 121; i < 180; ++i)
        EXPECT_EQ(at[i], at[120]) << "frame " << i;
    // Each step is at most 0.06 * 0.5 per axis.
    const Vector3 step = at[1] - at[0];
    EXPECT_LE(std::abs(step.x), 0.03f + 1e-5f);
    EXPECT_GE(std::abs(step.x), 0.012f - 1e-5f);
}

TEST_F(CameraPlay, OnTheMatchsFinalChanceTheCelebrationCameraTakesOver) {
    for (bool finalChance : {false, true}) {
        K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
        // One chance in total makes this goal the last of the match; with three there are more to
        // come and the side camera keeps the scene.
        match.winData.totalChances = finalChance ? 1 : 3;
        // A camera of its own for each case: a kick's camera follows one goal only.
        ACam* cam = enable(finalChance ? CamType::RIGHT_SIDE : CamType::LEFT_SIDE);
        engine::GameObject* lamp = world.createObject("lamp");
        cam->light = lamp->addComponent<engine::Light>();
        goal({-5, 0, 30});
        // 0.3 s before following, then 0.65 s.
        world.runFrames(18);
        const float start = engine::Time::time();
        // Stops at the first frame at or past 0.64 s, just short of the change, and the three
        // frames after the check carry the clock over 0.65 s.
        while (engine::Time::time() - start < 0.64f)
            world.step();
        EXPECT_EQ(world.findObjectOfType<CeleCam>(), nullptr);
        world.runFrames(3);
        CeleCam* cele = world.findObjectOfType<CeleCam>();
        EXPECT_EQ(cele != nullptr, finalChance);
        EXPECT_EQ(cam->enabled(), !finalChance);
        EXPECT_EQ(cam->cam->enabled(), !finalChance);
        // The light stays on in both cases, although the side camera goes off on the final chance;
        // setEnabled(false) would have put it out as well.
        EXPECT_TRUE(lamp->activeSelf());
        EXPECT_TRUE(cam->light->enabled());
        if (cele) engine::destroy(cele->gameObject());
        session->setIsWin(false);
        world.step();
    }
}

}  // namespace
