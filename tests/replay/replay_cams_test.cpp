// The replay cameras framing a ball along fixed paths: follow distances, dead zones and bounds, lens
// blends, the side camera's mirror and the back camera's frozen look point.
#include <gtest/gtest.h>

#include <cmath>

#include "ReplayFixtures.h"
#include "career/Cookie.h"
#include "career/TempDataFolder.h"
#include "content/ReplayCams.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "replay/cam/ReplayCamBackPers.h"
#include "replay/cam/ReplayCamFollow.h"
#include "replay/cam/ReplayCamFollowPlayer.h"
#include "replay/cam/ReplayCamOrg.h"
#include "replay/cam/ReplayCamSidePers.h"
#include "replay/cam/ReplayCamSupport.h"
#include "replay/cam/ReplayCamTop.h"
#include "replay/cam/ReplayCamTopPers.h"
#include "replay/cam/Touch2SwitchCamHint.h"

namespace {

using engine::Vector3;
// The expected numbers below hold for a goal at x 0 and z 40: a ball at z 25 is 15 m short of it,
// which is the 225 under the first follow case's root.
constexpr Vector3 G = GameConfig::doorPos;

// Catches the NaN or infinity that a zero-length direction or a view ray that never meets the
// ground could leave in a position.
bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The playback's face: which frame it shows, the replayed ball and team-mates.
struct Face : K4RReplayManager {
    // Nothing plays here, so a test picks the frame itself. Both fields change together, so a
    // camera gets the same frame whichever of the two it reads.
    void show(int frame) {
        _currentFrame = frame;
        renderFrame = frame;
    }
};

// Holds a playback, a ball and, once build() has run, the cameras. Each test calls build() itself
// because the cameras take the replay flag and the recording into account while being built, so a
// test that changes either does so first.
class ReplayCams : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag and the recording are static and outlive a test, so both are set anew here; one
        // test leaves the flag false and others edit the recording.
        KickSession::isReplay = true;
        K4RReplayManager::recording = replay_test::recording(40);
        face = world.createObject("K4RReplayManager")->addComponent<Face>();
        ball = world.createObject("Ball")->transform();
        ball->setPosition({0, 0.11f, 20});
        face->ballForReplay = ball;
        world.step();  // a frame's time for the smoothing
    }
    // A second call makes a new root and points cameras at it, so later lookups by name find the
    // newest set.
    void build() {
        cameras = world.createObject("Cameras")->transform();
        buildReplayCams(world, *cameras, ball);
    }
    // Looks only below the current cameras root, and gives null for a name that is not there.
    template <class T>
    T* camera(const char* name) {
        engine::Transform* t = cameras->find(name);
        return t ? t->gameObject()->getComponent<T>() : nullptr;
    }
    // The camera alone enabled, as the replay screen leaves it.
    template <class T>
    T* only(const char* name) {
        // Every camera goes off first, the wanted one included, and then that one comes on. The
        // name must exist, because the result of the lookup is used unchecked.
        for (int i = 0; i < cameras->childCount(); ++i) {
            cameras->child(i)->gameObject()->setActive(false);
        }
        T* cam = camera<T>(name);
        cam->gameObject()->setActive(true);
        cam->setEnabled(true);
        return cam;
    }
    Vector3 at(const engine::Component* c) const { return c->transform()->position(); }

    engine::World world;
    Face* face = nullptr;
    engine::Transform* ball = nullptr;
    engine::Transform* cameras = nullptr;
};

TEST_F(ReplayCams, OutsideAReplayEveryOneSwitchesItselfOff) {
    KickSession::isReplay = false;
    // No frame is stepped after this, so the cameras have to switch themselves off during the
    // build itself.
    build();
    for (int i = 0; i < cameras->childCount(); ++i) {
        engine::GameObject* go = cameras->child(i)->gameObject();
        EXPECT_FALSE(go->activeSelf()) << go->name();
        EXPECT_FALSE(go->getComponent<engine::Camera>()->enabled() && go->activeInHierarchy()) << go->name();
    }
}

// The recorded kind picks the gameplay camera that lends its lens and light, while position and
// rotation come from the recording. The lenses, 7 and 18, differ so that the result tells which
// camera was copied.
TEST_F(ReplayCams, TheRecordedCameraIsTheGameplayCameraOfItsKindWhereItStood) {
    auto* init = world.createObject("KickSceneInit")->addComponent<KickSceneInit>();
    auto gameplay = [&](const char* name, float fov) {
        engine::GameObject* go = world.createObject(name);
        go->addComponent<engine::Camera>()->fieldOfView = fov;
        ACam* cam = go->addComponent<ACam>();
        // Each camera gets a light of its own, so comparing pointers later shows whose light was
        // taken.
        cam->light = world.createObject(std::string(name) + "Light")->addComponent<engine::Light>();
        return cam;
    };
    init->forwardCam = gameplay("forward", 7);
    init->leftSidePassCam = gameplay("sidePass", 18);
    K4RReplayManager::recording->camType = CamType::LEFT_SIDE_PASS;
    build();
    auto* org = camera<ReplayCamOrg>("ReplayCamOrg");
    EXPECT_EQ(org->cam->fieldOfView, 18);
    EXPECT_EQ(at(org), K4RReplayManager::recording->camPos);
    EXPECT_TRUE(engine::Quaternion::Approximately(org->transform()->rotation(),
                                                  K4RReplayManager::recording->camRot.normalized(), 0.01f));
    EXPECT_EQ(org->light, init->leftSidePassCam->light);

    // A kind the scene has no camera of: the forward camera's lens.
    K4RReplayManager::recording->camType = CamType::RIGHT_CORNOR;
    // The source camera is chosen again in refresh(), so a changed kind or a removed camera shows
    // only after this call.
    org->refresh();
    EXPECT_EQ(org->cam->fieldOfView, 7);
    init->forwardCam = nullptr;
    org->refresh();
    EXPECT_EQ(org->cam->fieldOfView, 7) << "no camera to copy: it stays as it was";
}

TEST_F(ReplayCams, TheFollowerStaysBesideAndBehindTheBallAndWidensAwayFromTheGoal) {
    build();
    auto* follow = only<ReplayCamFollow>("ReplayCamFollow");
    // The height is read once as placed, and the cases expect it to stay the same wherever the
    // ball goes.
    const float height = at(follow).y;
    struct Case {
        Vector3 ball;
        Vector3 expected;
        float fov;
    };
    // In the first case a sixth of the 30 m to the goal's x is 5, cut to 3.5, so x is -30 + 3.5 =
    // -26.5, and z is 25 - 7 = 18. In the second, 10 - 7 = 3 is raised to 12, and a distance of
    // about 42 m would give more than 98 degrees, so the lens stops there. In the last, 40.5 - 9 =
    // 31.5 is lowered to 30.
    const Case cases[] = {
        {{-30, 0, 25}, {-26.5f, height, 18}, 80 + 18 * std::sqrt(900.0f + 225) / 40},  // at most 3.5 m in
        {{30, 0, 10}, {25, height, 12}, 98},  // far right: (G.x - ball.x) / 6 unchanged; z held at 12
        {{2, 0, 30}, {2 - 1.0f / 3, height, 23}, 80 + 18 * std::sqrt(4.0f + 100) / 40},
        {{0, 0, 40.5f}, {0, height, 30}, 80 + 18 * 0.5f / 40},  // in the net: 9 m behind, held at 30
    };
    for (const Case& c : cases) {
        ball->setPosition(c.ball);
        // With false the camera goes straight to its place, so the cases need no frames between
        // them and do not depend on their order.
        follow->followBall(false);
        EXPECT_TRUE(Vector3::Approximately(at(follow), c.expected, 1e-3f)) << c.ball.x << " " << c.ball.z;
        EXPECT_NEAR(follow->cam->fieldOfView, c.fov, 1e-3f);
    }
    // Smoothed, it goes 4 dt of the way; on the first frames it is put there.
    face->show(10);
    const Vector3 from = at(follow);
    ball->setPosition({2, 0, 30});
    world.step();
    // Read after the step, so it is the time that step used; the starting point had to be saved
    // before it.
    const float s = 4 * engine::Time::deltaTime();
    EXPECT_TRUE(
        Vector3::Approximately(at(follow), Vector3::Lerp(from, {2 - 1.0f / 3, height, 23}, s), 1e-3f));
    face->show(1);
    // Level with the goal in x there is no sideways shift, and z is 20 - 7 = 13, reached in a
    // single step.
    ball->setPosition({0, 0, 20});
    world.step();
    EXPECT_TRUE(Vector3::Approximately(at(follow), {0, height, 13}, 1e-3f));
}

// The camera stands on the line from the ball through the player, on the player's far side and at
// the ball's height. Its distance depends on whether the shown frame is past the goal frame.
TEST_F(ReplayCams, ThePlayerCameraStandsBehindTheScorerAndStepsBackAfterTheGoal) {
    build();
    auto* follow = only<ReplayCamFollowPlayer>("ReplayCamFollowPlayer");
    const Vector3 still = at(follow);
    follow->followPlayer(false);
    EXPECT_EQ(at(follow), still) << "no team-mates: it does not move";

    engine::Transform* first = world.createObject("mate0")->transform();
    engine::Transform* scorer = world.createObject("mate1")->transform();
    first->setPosition({5, 0, 10});
    scorer->setPosition({0, 0, 30});
    face->friendsForReplay = {first, scorer};
    // The ball is straight ahead of the scorer, so 2 m behind him is z 30 - 2 = 28, with y 3 taken
    // from the ball.
    ball->setPosition({0, 3, 34});
    K4RReplayManager::recording->goalMan = 1;
    K4RReplayManager::recording->goalFrame = 20;
    face->show(10);
    follow->followPlayer(false);
    EXPECT_NEAR(follow->distance(), 2, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(at(follow), {0, 3, 28}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(follow->transform()->forward(), Vector3::forward, 1e-3f));
    face->show(25);
    // The distance grows smoothly, so it gets many frames to settle within a centimetre of 4.
    for (int i = 0; i < 120; ++i)
        world.step();
    EXPECT_NEAR(follow->distance(), 4, 1e-2f) << "4 m once the goal is in";
    // Team-mate 0 when goalMan names none of them, and 2 m when the goal came too early.
    K4RReplayManager::recording->goalMan = -1;
    // Frame 25 is still shown, well past this goal frame, yet the distance must return to 2 m.
    K4RReplayManager::recording->goalFrame = 5;
    for (int i = 0; i < 120; ++i)
        world.step();
    EXPECT_NEAR(follow->distance(), 2, 1e-2f);
    // From (5, 10) to the ball at (0, 34) is -5 across and 24 along, about 24.5 m. Two metres back
    // along that line gives x 5 + 0.41 = 5.41.
    EXPECT_NEAR(at(follow).x, 5 - 2 * (-5 / std::sqrt(25.0f + 576)), 0.05f);
    EXPECT_TRUE(finite(at(follow)));
}

// The side is chosen from the ball's x in the first recorded frame, so the set is built twice,
// with x 3 and then with x -3.
TEST_F(ReplayCams, TheSideCameraMirrorsForABallFromTheLeftAndTurnsOnlyNearTheGoal) {
    auto f = std::make_shared<K4RReaplayFrameData>(*K4RReplayManager::recording->frames[0]);
    f->ballData->pos.x = 3;
    K4RReplayManager::recording->frames[0] = f;
    build();
    auto* right = camera<ReplayCamSidePers>("ReplayCamSidePers");
    // Kept as a number because the camera it came from is destroyed before the comparison.
    const float placedX = at(right).x;
    world.destroy(cameras->gameObject());
    world.step();
    f = std::make_shared<K4RReaplayFrameData>(*f);
    f->ballData->pos.x = -3;
    K4RReplayManager::recording->frames[0] = f;
    build();
    auto* side = only<ReplayCamSidePers>("ReplayCamSidePers");
    // Twice the distance to the goal's x puts the camera equally far out on the other side: from
    // 10 m left of it to 10 m right.
    EXPECT_NEAR(at(side).x, placedX + 2 * std::abs(placedX - G.x), 1e-3f);

    const float fov = side->cam->fieldOfView;
    const engine::Quaternion turn = side->transform()->rotation();
    // At 36 m from the goal line neither lens nor rotation may change, so both were saved just
    // before.
    ball->setPosition({0, 0, G.z - 36});  // too far out
    side->followBall(false);
    EXPECT_EQ(side->cam->fieldOfView, fov);
    EXPECT_TRUE(engine::Quaternion::Approximately(side->transform()->rotation(), turn, 1e-3f));
    ball->setPosition({0, 0, G.z - 1});
    side->followBall(false);
    EXPECT_TRUE(Vector3::Approximately(side->transform()->forward(),
                                       (ball->position() - at(side)).normalized(), 1e-3f));
    // Turning to the ball must not tilt the horizon.
    EXPECT_NEAR(side->transform()->eulerAngles().z, 0, 1e-3f);
    EXPECT_LT(side->cam->fieldOfView, fov);
}

// The look point is set once when the ball is behind the goal line, and holds until the ball is in
// front again. A zero outPos means that none is set.
TEST_F(ReplayCams, TheBackCameraKeepsLookingWhereTheBallWentIn) {
    build();
    auto* back = only<ReplayCamBackPers>("replayCamBackPers");
    ball->setPosition({1, 1, G.z + 3});
    back->followBall(false);
    // The ball is 3 m past the line but the point is held at 2.5 m, with x and y taken from the
    // ball unchanged.
    EXPECT_TRUE(Vector3::Approximately(back->outPos(), {1, 1, G.z + 2.5f}, 1e-4f));
    const Vector3 looking = back->transform()->forward();
    ball->setPosition({-2, 0.5f, G.z + 4});
    back->followBall(false);
    EXPECT_TRUE(Vector3::Approximately(back->outPos(), {1, 1, G.z + 2.5f}, 1e-4f)) << "frozen";
    EXPECT_TRUE(Vector3::Approximately(back->transform()->forward(), looking, 1e-4f));
    ball->setPosition({0, 0.1f, 25});
    back->followBall(false);
    EXPECT_EQ(back->outPos(), Vector3::zero) << "back in front: it follows again";
    const Vector3 e = back->transform()->eulerAngles();
    EXPECT_GE(e.y, 90);
    EXPECT_LE(e.y, 270);
    // Euler angles come back as 0 to 360, so a slight upward tilt of -10 reads as 350 and is
    // brought back before the limits are checked.
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    EXPECT_GE(pitch, -15 - 1e-3f);
    EXPECT_LE(pitch, 10 + 1e-3f);
    // Far to one side the yaw stays within its limits.
    ball->setPosition({-30, 0, G.z + 1});
    back->followBall(false);
    EXPECT_GE(back->transform()->eulerAngles().y, 90 - 1e-3f);

    auto* high = only<ReplayCamBackPers>("replayCamBackPers2");
    const float fov = 48;  // as placed
    // At 30 m the lens narrows to nine tenths, 0.9 * 48 = 43.2 degrees, and on the goal line it is
    // back at 48.
    ball->setPosition({0, 0, G.z - 30});
    high->followBall(false);
    EXPECT_NEAR(high->cam->fieldOfView, 0.9f * fov, 1e-3f) << "zoomed on a far ball";
    ball->setPosition({0, 0, G.z});
    high->followBall(false);
    EXPECT_NEAR(high->cam->fieldOfView, fov, 1e-3f);
}

TEST_F(ReplayCams, TheHighCameraKeepsItsViewOnTheAttack) {
    build();
    auto* top = only<ReplayCamTopPers>("ReplayCamTopPers");
    const float fov = 45;  // as placed
    for (Vector3 b : {Vector3{0, 0, 44}, Vector3{28, 0, 30}, Vector3{-28, 0, 10}, Vector3{0, 0, 2}}) {
        ball->setPosition(b);
        // Repeated calls let the corrections settle, since moving the view back inside its limits
        // changes what the next call starts from.
        for (int i = 0; i < 3; ++i)
            top->followBall(false);
        // The viewport runs from 0, 0 at the near left to 1, 1 at the far right. The far corners
        // cover the widest strip of ground, so checking them bounds the view across.
        auto farLeft = replay_cam::groundPoint(*top->cam, 0, 1);
        auto farRight = replay_cam::groundPoint(*top->cam, 1, 1);
        auto nearLeft = replay_cam::groundPoint(*top->cam, 0, 0);
        ASSERT_TRUE(farLeft && farRight && nearLeft);
        EXPECT_LE(farLeft->z, G.z + 7 + 0.01f) << b.x << " " << b.z;
        EXPECT_GE(farLeft->x, G.x - ReplayCamTopPers::HALF_WIDTH - 0.01f);
        EXPECT_LE(farRight->x, G.x + ReplayCamTopPers::HALF_WIDTH + 0.01f);
    }
    ball->setPosition({0, 0, G.z - 15});
    top->followBall(false);
    // Halfway through the zoom range at 15 m, the lens is midway between 36 and 45 degrees, 40.5.
    EXPECT_NEAR(top->cam->fieldOfView, engine::Mathf::Lerp(0.8f * fov, fov, 0.5f), 1e-3f);
}

TEST_F(ReplayCams, TheOrthographicCamerasGlideInTheirDeadZoneJumpOutOfItAndKeepToThePitch) {
    build();
    struct Case {
        const char* name;
        float sizeNear, sizeFar;  // ball at minZ, at maxZ
        float pitchNear, pitchFar;
    };
    for (Case c : {Case{"ReplayCamTop", 14, 12, 90, 90}, Case{"ReplayCamForward", 14, 12, 55, 45},
                   Case{"ReplayCamBack", 15, 13, 45, 40}}) {
        SCOPED_TRACE(c.name);
        auto* cam = only<ReplayCamTop>(c.name);
        // The previous camera's case left frame 5 showing, where the ball would not be centred at
        // once.
        face->show(0);
        // Size and pitch depend on the ball's z within the frame's own range, so testing both ends
        // fixes the whole span.
        ball->setPosition({0, 0, cam->frame.minZ});
        cam->followBall();
        EXPECT_NEAR(cam->cam->orthographicSize, c.sizeNear, 1e-3f);
        EXPECT_NEAR(cam->transform()->eulerAngles().x, c.pitchNear, 0.01f);
        ball->setPosition({0, 0, cam->frame.maxZ});
        cam->followBall();
        EXPECT_NEAR(cam->cam->orthographicSize, c.sizeFar, 1e-3f);
        EXPECT_NEAR(cam->transform()->eulerAngles().x, c.pitchFar, 0.01f);

        // On frame 0 the ball is centred (as far as the bounds allow).
        ball->setPosition({2, 0, 20});
        cam->followBall();
        auto centre = replay_cam::groundPoint(*cam->cam, 0.5f, 0.5f);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, 2, 1e-3f);
        // A small step glides, a long one jumps to the dead zone's edge (on a pitch without bounds).
        const OrthoFollow placed = cam->frame;
        cam->frame.minX = -1000;
        cam->frame.maxX = 1000;
        face->show(5);
        ball->setPosition({3, 0, 20});
        cam->followBall();
        centre = replay_cam::groundPoint(*cam->cam, 0.5f, 0.5f);
        EXPECT_GT(centre->x, 2);
        // The ball moved 1 m, so the centre must move, but by less than half of that.
        EXPECT_LT(centre->x, 2.5f);
        ball->setPosition({40, 0, 20});
        cam->followBall();
        auto a = replay_cam::groundPoint(*cam->cam, 0, 0);
        auto b = replay_cam::groundPoint(*cam->cam, 1, 1);
        centre = replay_cam::groundPoint(*cam->cam, 0.5f, 0.5f);
        // The dead zone reaches a fifth of the visible width to each side of the centre, so after
        // the jump the ball sits exactly on its edge.
        EXPECT_NEAR(40 - centre->x, std::abs(b->x - a->x) / 5, 1e-2f);
        cam->frame = placed;
        // Whatever the ball does, the ground seen stays inside the bounds across.
        for (Vector3 p : {Vector3{29, 0, 44}, Vector3{-29, 0, 6}, Vector3{0, 0, 60}}) {
            ball->setPosition(p);
            for (int i = 0; i < 5; ++i)
                cam->followBall();
            a = replay_cam::groundPoint(*cam->cam, 0, 0);
            b = replay_cam::groundPoint(*cam->cam, 1, 1);
            // A camera facing the other way has its left corner at the larger x, so the corners
            // are sorted before comparing.
            EXPECT_GE(std::min(a->x, b->x), cam->frame.minX - 0.01f);
            EXPECT_LE(std::max(a->x, b->x), cam->frame.maxX + 0.01f);
            EXPECT_LE(std::max(a->z, b->z), cam->frame.maxZ + 0.01f);
            EXPECT_TRUE(finite(at(cam)));
        }
    }
}

TEST_F(ReplayCams, ACameraThatDoesNotSeeTheGroundStaysWhereItIs) {
    build();
    auto* top = only<ReplayCamTop>("ReplayCamTop");
    top->transform()->setEulerAngles({-30, 0, 0});  // looking up
    // Keeps followBall from choosing a pitch by the ball's z, so the upward view set above is the
    // one it works with.
    top->frame.pitch = OrthoFollow::Pitch::Kept;
    const Vector3 still = at(top);
    ball->setPosition({10, 0, 30});
    top->followBall();
    EXPECT_EQ(at(top), still);
    auto* high = only<ReplayCamTopPers>("ReplayCamTopPers");
    high->transform()->setEulerAngles({-60, 0, 0});
    high->followBall(false);
    // This camera may move, but without ground in view its position must still be a real number.
    EXPECT_TRUE(finite(at(high)));
}

TEST_F(ReplayCams, EachRestartPutsTheChosenCameraOnTheBall) {
    build();
    auto* follow = only<ReplayCamFollow>("ReplayCamFollow");
    face->show(30);
    ball->setPosition({-8, 0, 26});
    world.step();
    // A sixth of the 8 m to the goal's x is 1.33, under the 3.5 limit, and z is 26 - 7 = 19.
    const Vector3 expected{-8 + 8.0f / 6, at(follow).y, 19};
    EXPECT_FALSE(Vector3::Approximately(at(follow), expected, 1e-2f)) << "smoothed";
    face->show(0);
    // The frame is set before the event, as at a restart, and the camera must reach its place
    // without a world step.
    face->onFirstFrame.invoke();
    EXPECT_TRUE(Vector3::Approximately(at(follow), expected, 1e-3f));
    follow->setEnabled(false);
    // The other cameras were switched off by only(), so an empty list shows that none of them is
    // still listening either.
    EXPECT_EQ(face->onFirstFrame.size(), 0u) << "a camera switched off lets go";
}

class SwitchCamHint : public TempDataFolder {};

// The hint needs replay mode and a cookie that is not yet set; otherwise it is gone within the
// first frames. Lifting the finger removes it and sets the cookie, so it does not come back.
TEST_F(SwitchCamHint, ShowsInOneReplayFromTheListUntilAFingerLifts) {
    struct Case {
        KickGameMode mode;
        bool hinted;
        bool stays;
    };
    for (Case c : {Case{KickGameMode::REPLAY, false, true}, Case{KickGameMode::REPLAY, true, false},
                   Case{KickGameMode::LEAGUE, false, false}}) {
        KickSession::mode = c.mode;
        Cookie::setIsTouch2SwichCamHintted(c.hinted);
        engine::World world;
        engine::ScriptedInput script;
        // The finger goes down at 5 and up at 8, so the first four frames pass untouched and the
        // next four take in the whole tap.
        script.press(5, {10, 10}).release(8);
        world.addSystem(
            std::make_unique<engine::InputSystem>(std::make_unique<engine::ScriptedInput>(script)));
        // The reference turns false once the object is destroyed, so it can be tested afterwards
        // where a plain pointer could not.
        engine::Ref<engine::GameObject> hint = world.createObject("hint");
        hint->addComponent<Touch2SwitchCamHint>();
        world.runFrames(4);
        EXPECT_EQ(static_cast<bool>(hint), c.stays);
        world.runFrames(4);
        EXPECT_FALSE(hint);
        // In the league case no hint was shown, so the same tap must leave the cookie unset.
        EXPECT_EQ(Cookie::isTouch2SwichCamHintted(), c.hinted || c.stays) << "set by the finger lifted";
        // Input state is static and outlives this case's world, so it is cleared before the next
        // one.
        engine::Input::reset();
    }
}

}  // namespace
