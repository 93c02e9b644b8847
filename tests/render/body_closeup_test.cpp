// Close-ups of dressed bodies in a real window: a team-mate in the kick's batched model from the front,
// behind and the side, standing and in mid-strike, the keeper in a dive and a wall player. The shirt number
// reads on the back and nowhere on the front. With K4R_KEEP_SHOTS set, the pictures are kept in that folder.
#include <gtest/gtest.h>

#include "FrameCapture.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "career/K4RLeagueMatch.h"
#include "content/BodyRig.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/Templates.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kick/BatchPlayer.h"

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

namespace {

// Builds a world with physics, a renderer and the pitch, and one camera to look through. A test
// stands a body at the origin, stops the clock, moves the camera with look() and examines the
// returned picture with count(). The seed, the player cache and the static session state are reset
// first, so that a test does not depend on the one run before it.
class BodyCloseUp : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
        engine::Random::InitState(5);
        Randomor::resetTable();
        KickSession::resetStatics();
        BatchPlayer::clearCache();
        ASSERT_TRUE(GamePhysics::setUp());
        window = engine::Window::open("bodies", 1280, 720);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 window here";
        auto made = engine::Renderer::create();
        ASSERT_TRUE(made);
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        renderer = world.addSystem(std::move(made));
        registerTemplates(world);
        buildPitch(world);
        KickSession::mode = KickGameMode::LEAGUE;
        K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
        // Both sides get the same kit, so the colours tested do not depend on which side a body is
        // dressed for.
        match.myKit = match.enemeyKit = 20;  // red and white stripes, a black number
        world.createObject("KickSession")->addComponent<KickSession>();
        GameObject* eye = world.createObject("Camera");
        camera = eye->addComponent<engine::Camera>();
        camera->fieldOfView = 30;
        camera->nearClipPlane = 0.1f;
    }
    // What is reset here is static and outlives the fixture; the tests leave the time scale at 0,
    // which would freeze the next one. GoogleTest calls this after a skipped SetUp too, so it uses
    // none of the members filled there.
    void TearDown() override {
        engine::Time::setTimeScale(1);
        BatchPlayer::clearCache();
        K4RLeagueMatch::remove();
        KickSession::resetStatics();
        GamePhysics::tearDown();
        engine::RenderSettings::reset();
        engine::Screen::reset();
    }

    // The body standing at the origin, facing +z, dressed and settled; then held still.
    GameObject* stand(GameObject* body) {
        // A kinematic body is not moved by gravity or contacts, so it stays at the origin, where
        // look() aims.
        body->getComponent<engine::Rigidbody>()->setIsKinematic(true);
        world.runFrames(3);
        return body;
    }
    void pose(GameObject* body, const char* state, int frames) {
        // The animation needs a running clock, which the tests have usually stopped by now. After
        // the given number of frames it is stopped again, so the looks that follow show the same
        // instant from different sides.
        engine::Time::setTimeScale(1);
        body->transform()
            ->find(BodyPaths::MODEL)
            ->gameObject()
            ->getComponent<engine::Animator>()
            ->play(state, 0);
        world.runFrames(frames);
        engine::Time::setTimeScale(0);
    }
    // A picture from a direction (yaw round the body, 0 in front of it) at a distance, aimed at a height.
    std::shared_ptr<engine::Texture2D> look(const std::string& tag, float yaw, float distance, float height) {
        // Yaw 0 gives sin 0 and cos 1, which puts the camera on +z before the body's face; 90 puts
        // it on +x and 180 on -z, behind the back. Standing 0.25 above the height it aims at, it
        // looks down by about 4.5 degrees from 3.2 units away.
        const float a = yaw * 3.14159265f / 180.0f;
        camera->transform()->setPosition({std::sin(a) * distance, height + 0.25f, std::cos(a) * distance});
        camera->transform()->lookAt({0, height, 0});
        auto image = captureFrame(world, *window, *renderer, tag);
        if (const char* keep = std::getenv("K4R_KEEP_SHOTS"))
            image->savePng(std::string(keep) + "/body_" + tag + ".png");
        return image;
    }
    // Pixels that pass a test in a box round a point of the body.
    int count(const engine::Texture2D& image, Vector3 at, int half,
              const std::function<bool(Color32)>& test) {
        // The point is projected with the camera as it stands now, so a picture has to be counted
        // before the next look() moves the camera. The box is 2 * half + 1 pixels wide: half 20
        // covers 41 x 41 = 1681 pixels, half 3 covers 49.
        const Vector3 s = camera->worldToScreenPoint(at);
        int n = 0;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                n += test(image.getPixel32(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy));
        return n;
    }

    engine::World world;
    std::unique_ptr<engine::Window> window;
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

// Red is judged by ratio, so a shaded (100, 40, 40) passes and white (200, 200, 200) fails. The
// floor of 90 keeps out dark pixels, where tiny differences make large ratios.
bool red(Color32 c) {
    return c.r > 90 && c.r > c.g * 2 && c.r > c.b * 2;
}
bool black(Color32 c) {
    return c.r < 50 && c.g < 50 && c.b < 50;
}

TEST_F(BodyCloseUp, TheNumberReadsOnTheBackOfTheShirtAndTheFrontStaysInTheKit) {
    GameObject* body = stand(buildFieldPlayer(world));
    const Vector3 chest = body->transform()->find(BodyPaths::CHEST)->position() + Vector3{0, 0.05f, 0};
    engine::Time::setTimeScale(0);
    auto front = look("front", 0, 3.2f, 1.0f);
    // The offset along +z moves the point from the chest joint towards the front of the shirt. 300
    // of 1681 pixels is under a fifth, which leaves room for the white stripes, while a single
    // black pixel fails the next check.
    EXPECT_GT(count(*front, chest + Vector3{0, 0, 0.12f}, 20, red), 300) << "the shirt's front";
    EXPECT_EQ(count(*front, chest + Vector3{0, 0, 0.12f}, 20, black), 0) << "no number on the front";
    auto back = look("back", 180, 3.2f, 1.0f);
    EXPECT_GT(count(*back, chest - Vector3{0, 0, 0.12f}, 20, black), 150) << "the number on the back";
    EXPECT_GT(count(*back, chest - Vector3{0, 0, 0.12f}, 20, red), 300) << "on the shirt";
    // The pictures from here on are not tested for colour; they serve whoever keeps the shots to
    // look at.
    look("side", 90, 3.2f, 1.0f);
    look("three_quarter", 35, 2.2f, 1.2f);
    look("boots", 20, 1.4f, 0.15f);
    pose(body, "ShootStright_R", 20);
    look("strike", 60, 3.2f, 1.0f);
    look("strike_back", 200, 3.2f, 1.0f);
    pose(body, "Run", 25);
    look("run", 80, 3.2f, 1.0f);
}

TEST_F(BodyCloseUp, TheKeeperWearsGlovesAndLongSleevesInHisDive) {
    GameObject* keeper = stand(buildKeeperPlayer(world));
    engine::Time::setTimeScale(0);
    look("keeper", 20, 3.2f, 1.0f);
    pose(keeper, "SaveHighFly", 20);
    auto dive = look("keeper_dive", 0, 5.0f, 1.3f);
    for (const char* hand : {BodyPaths::HAND_L, BodyPaths::HAND_R}) {
        SCOPED_TRACE(hand);
        engine::Transform* h = keeper->transform()->find(hand);
        // The offset is in the hand's own space, so it follows the hand however the dive has
        // turned it.
        const Vector3 palm = h->transformPoint({0, -0.08f, 0});
        // Halfway between the hand and its parent joint lies the forearm, which a short sleeve
        // would leave bare.
        const Vector3 forearm = (h->position() + h->parent()->position()) * 0.5f;
        // More than half of the 49 pixels must be a fairly bright near-grey: (120, 125, 135)
        // passes, the green of the sleeve does not.
        EXPECT_GT(
            count(*dive, palm, 3,
                  [](Color32 c) { return c.r > 80 && std::abs(c.r - c.g) < 20 && std::abs(c.r - c.b) < 25; }),
            25)
            << "a glove, white in the shade";
        EXPECT_GT(count(*dive, forearm, 3, [](Color32 c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 25)
            << "his sleeve";
    }
}

TEST_F(BodyCloseUp, AWallPlayerStandsWithHisHandsCrossed) {
    GameObject* wall = stand(buildStaticPlayerModel(world));
    engine::Time::setTimeScale(0);
    const Vector3 hands = (wall->transform()->find(BodyPaths::HAND_L)->position() +
                           wall->transform()->find(BodyPaths::HAND_R)->position()) *
                          0.5f;
    auto image = look("wall", 0, 3.2f, 1.0f);
    // Half 14 gives 29 x 29 = 841 pixels, of which more than 40 must be skin. White cloth fails
    // because its red does not lead its blue, and a red stripe such as (200, 30, 30) because its
    // green does not.
    EXPECT_GT(count(*image, hands + Vector3{0, -0.06f, 0}, 14,
                    [](Color32 c) {
                        return c.r > c.b + 30 && c.g > c.b + 10 && c.r > 90;  // skin
                    }),
              40)
        << "the hands over the shorts";
}

}  // namespace
