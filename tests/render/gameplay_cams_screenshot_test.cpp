// A picture through each of the nine gameplay cameras of a generated kick: the pitch, the goal, the ball
// and the players placed from the kick's level data through the camera's ratio mapping. The pictures are
// kept in camera-shots/ of the build folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FrameCapture.h"
#include "content/BallTemplate.h"
#include "content/BodyRig.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/Templates.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/Randomor.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "kick/cam/GameplayCams.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelDataGenerator.h"

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

namespace {

// One row of the test's work: the camera wanted, the kind of kick to generate for it, and a name
// that serves as picture file, capture tag and failure trace.
struct Shot {
    CamType cam;
    KickType kind;  // a kind of kick this camera films
    const char* file;
};

// A left and a right camera share a kind, because the kind alone does not settle the camera. A row
// is usable if its kind can yield its camera; otherwise kickFor() runs out of tries and fails the
// test.
const Shot kShots[] = {
    {CamType::FORWARD, KickType::NORMAL, "ForwardCam"},
    {CamType::LEFT_CORNOR, KickType::CORNOR, "LeftCornorCam"},
    {CamType::RIGHT_CORNOR, KickType::CORNOR, "RightCornorCam"},
    {CamType::LEFT_SIDE, KickType::NORMAL, "LeftSideCam"},
    {CamType::RIGHT_SIDE, KickType::NORMAL, "RightSideCam"},
    {CamType::LEFT_SIDE_CORNOR, KickType::SIDELINE, "LeftSideCornorCam"},
    {CamType::RIGHT_SIDE_CORNOR, KickType::SIDELINE, "RightSideCornorCam"},
    {CamType::LEFT_SIDE_PASS, KickType::SIDEPASS, "LeftSidePassCam"},
    {CamType::RIGHT_SIDE_PASS, KickType::SIDEPASS, "RightSidePassCam"},
};

// Counts the pixels whose red, green or blue differs at all, ignoring alpha. With no tolerance,
// the two frames must be taken with everything else at rest. Both pictures must have the same
// size, as b is read at a's coordinates.
int differing(const engine::Texture2D& a, const engine::Texture2D& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color32 p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    return n;
}

// Green has to lead both other channels by more than 25: (60, 100, 50) counts, a white line or a
// grey shadow does not.
bool grass(Color32 c) {
    return c.g > c.r + 25 && c.g > c.b + 25;
}

// Keeps one world with one goal, one ball and the nine cameras for the whole run of kicks.
// setUpKick() adds the players and enables a camera for one kick; the test has to take both away
// again before the next.
class GameplayCamShots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        engine::Random::InitState(77);
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("gameplay cameras", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        renderer = world.addSystem(std::move(made));
        registerTemplates(world);
        buildPitch(world);
        session = world.createObject("KickSession")->addComponent<KickSession>();
        auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        door = world.instantiate(kDoorTemplate);
        objects->doorTrans = door->transform();
        ball = world.instantiate(kBallTemplate);
        objects->ball = ball->getComponent<Ball>();
        scene = world.createObject("KickSceneInit")->addComponent<KickSceneInit>();
        cams = buildGameplayCams(world);
        cams.assignTo(*scene);
        outDir = std::filesystem::path(K4R_BINARY_DIR) / "camera-shots";
        std::filesystem::create_directories(outDir);
    }

    // A generated kick of the kind filmed by the camera.
    static KickLevelData kickFor(const Shot& shot) {
        // The generated kick brings its own camera, so kicks of the right kind are drawn until the
        // wanted one turns up. After 200 misses the failure is recorded without stopping, since a
        // function that returns a value cannot use ASSERT, and a default kick is returned.
        for (int i = 0; i < 200; ++i) {
            // Set on each try for the generator; setUpKick() switches the mode to LEAGUE once a
            // kick is found.
            KickSession::mode = KickGameMode::TEST_LEAGUE;
            LevelDataCondition condition{true, shot.kind};
            KickLevelData d = *LeagueLevelManager::getData(condition);
            if (d.camType == shot.cam) return d;
        }
        ADD_FAILURE() << "no kick for " << shot.file;
        return {};
    }

    // Turns the player to the ball, so the ball must already be placed. Height is dropped from the
    // direction to keep him upright, and a player exactly at the ball's spot keeps his rotation,
    // as a zero vector gives no direction. He is also listed for hiding and removal later.
    GameObject* place(GameObject* player, Vector3 at) {
        player->transform()->setPosition(at);
        Vector3 toBall = ball->transform()->position() - at;
        toBall.y = 0;
        if (toBall.sqrMagnitude() > 0)
            player->transform()->setRotation(engine::Quaternion::LookRotation(toBall));
        players.push_back(player);
        return player;
    }

    // The kick set up as the scene builder does: the camera enabled and measured, the ball placed by it,
    // the players at their mapped places, a kicker behind the ball and the keeper in his goal.
    ACam* setUpKick(const KickLevelData& kick) {
        KickSession::mode = KickGameMode::LEAGUE;
        *LevelDataGenerator::data() = kick;
        ACam* cam = cams[kick.camType];
        scene->enableCam = cam;
        cam->setEnabled(true);
        // The order counts: init() measures the camera, putBall() then places the ball through it,
        // and only after that can the players be mapped by ratioToWorldPos() and turned to the
        // ball.
        cam->init();
        cam->putBall(door, ball);
        const Vector3 b = ball->transform()->position();
        // The direction from the goal to the spot under the ball. The kicker stands 1.5 units
        // further along it, so the ball lies between him and the goal; the keeper stands 1.2 units
        // out from the goal on the same line.
        Vector3 fromGoal = Vector3{b.x, 0, b.z} - GameConfig::doorPos;
        fromGoal = fromGoal.normalized();
        place(buildFieldPlayer(world), Vector3{b.x, 0, b.z} + fromGoal * 1.5f);
        for (const Vector3& r : kick.friends)
            place(buildFieldPlayer(world), cam->ratioToWorldPos(r));
        for (const Vector3& r : kick.enemeys)
            place(buildFieldPlayer(world, BodyKit::away()), cam->ratioToWorldPos(r));
        if (kick.haveKeeper) place(buildKeeperBody(world), GameConfig::doorPos + fromGoal * 1.2f);
        return cam;
    }

    std::shared_ptr<engine::Texture2D> frame(const char* tag) {
        return captureFrame(world, *window, *renderer, tag);
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    KickSession* session = nullptr;
    GameObject* door = nullptr;
    GameObject* ball = nullptr;
    KickSceneInit* scene = nullptr;
    GameplayCams cams;
    // The players of the present kick, owned by the world. The list has to be emptied when they
    // are destroyed, or the next kick would reach through stale pointers.
    std::vector<GameObject*> players;
    std::filesystem::path outDir;
};

// Takes a full picture for each camera, then removes the ball, the players and the goal in turn
// and counts the pixels that change. Each is put back before the next one goes, so a difference
// belongs to one of them alone.
TEST_F(GameplayCamShots, EachCameraShowsThePitchTheGoalTheBallAndThePlayers) {
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.file);
        // A camera left enabled would draw as well, so all nine are switched off before
        // setUpKick() enables the one being tested.
        for (CamType type : {CamType::FORWARD, CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR,
                             CamType::LEFT_SIDE, CamType::RIGHT_SIDE, CamType::LEFT_SIDE_CORNOR,
                             CamType::RIGHT_SIDE_CORNOR, CamType::LEFT_SIDE_PASS, CamType::RIGHT_SIDE_PASS})
            cams[type]->setEnabled(false);
        ACam* cam = setUpKick(kickFor(shot));
        // The bodies settle into their stance, then everything holds still.
        engine::Time::setTimeScale(1);
        world.runFrames(3);
        engine::Time::setTimeScale(0);

        auto with = frame(shot.file);
        ASSERT_EQ(with->width(), engine::Screen::width());
        EXPECT_TRUE(with->savePng((outDir / (std::string(shot.file) + ".png")).string()));
        // Every fourth pixel in both directions samples a sixteenth of the picture: 57600 points
        // at 1280 x 720, of which more than 19200 must be grass.
        int green = 0;
        for (int y = 0; y < with->height(); y += 4)
            for (int x = 0; x < with->width(); x += 4)
                green += grass(with->getPixel32(x, y));
        EXPECT_GT(green, with->width() * with->height() / 16 / 3) << "the pitch fills a third of the picture";

        // What goes with each thing's removal is that thing, where the camera shows it.
        auto* ballMesh = ball->getComponent<engine::MeshRenderer>();
        ballMesh->setEnabled(false);
        const int ballPixels = differing(*with, *frame(shot.file));
        ballMesh->setEnabled(true);
        const Vector3 centre = cam->cam->worldToScreenPoint(ball->transform()->position());
        const float radius = cam->cam->projectedRadius(ball->transform()->position(), BallTemplate::radius);
        // A whole disc covers about 3.14 * r * r pixels; 40 percent of that is enough, which
        // allows for a ball partly covered by a player. At a radius of 10 pixels the bound is
        // 125.6, so 126 pixels must change.
        EXPECT_GT(ballPixels, 3.14f * radius * radius * 0.4f)
            << "ball of " << radius << " px at " << centre.x << ", " << centre.y;
        for (GameObject* p : players)
            p->setActive(false);
        const int playerPixels = differing(*with, *frame(shot.file));
        for (GameObject* p : players)
            p->setActive(true);
        // The bound is on the group's total, so near players make up for far or covered ones. With
        // 8 players more than 1200 pixels must change.
        EXPECT_GT(playerPixels, 150 * static_cast<int>(players.size())) << players.size() << " players";
        door->setActive(false);
        EXPECT_GT(differing(*with, *frame(shot.file)), 800) << "the goal";
        door->setActive(true);

        for (GameObject* p : players)
            engine::destroy(p);
        players.clear();
        cam->setEnabled(false);
        engine::Time::setTimeScale(1);
        // Destroyed players go in the course of a frame, so one step is run before the next kick
        // is set up.
        world.step();
    }
}

}  // namespace
