// The authored camera poses against what the kick asks of them: the ratio mappings, the view's bounds on
// the ground, the goal in view, and the ball spot of every kind of kick framed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameplayCamTest.h"
#include "career/K4RSideModeRuns.h"
#include "core/GameConfig.h"
#include "engine/camera/Camera.h"
#include "kick/cam/CornorCam.h"
#include "kick/cam/ForwardCam.h"
#include "kick/cam/SideCam.h"
#include "levelgen/CoinKickLevelManager.h"
#include "levelgen/DartKickLevelManager.h"
#include "levelgen/FreeKickLevelManager.h"
#include "levelgen/LeagueLevelManager.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/PracticeLevelManager.h"
#include "levelgen/TrainingLevelManager.h"

using engine::Vector3;

namespace {

constexpr float kGoalLine = GameConfig::doorPos.z;
constexpr float kPost = GameConfig::doorWidth / 2;

std::string nameOf(CamType type) {
    return "camera " + std::to_string(static_cast<int>(type));
}

bool isSideFamily(CamType type) {
    return type == CamType::FORWARD || type == CamType::LEFT_SIDE || type == CamType::RIGHT_SIDE ||
           type == CamType::LEFT_SIDE_PASS || type == CamType::RIGHT_SIDE_PASS;
}

class CameraFrame : public GameplayCamTest {
protected:
    // Inside the picture, a margin from its edges, in front of the camera.
    static ::testing::AssertionResult inPicture(const ACam& cam, Vector3 p, float margin = 0.02f) {
        const Vector3 v = cam.cam->worldToViewportPoint(p);
        if (v.z > 0 && v.x >= margin && v.x <= 1 - margin && v.y >= margin && v.y <= 1 - margin)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") shows at ("
                                             << v.x << ", " << v.y << ") depth " << v.z;
    }
    // Inside the camera's bounds on the ground, as the referee reads them.
    static ::testing::AssertionResult inBounds(const ACam& cam, Vector3 p) {
        if (p.x <= cam.getMaxX(p.z) && p.x >= cam.getMinX(p.z) && p.z >= cam.minZ())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "(" << p.x << ", " << p.z << ") outside x " << cam.getMinX(p.z) << ".." << cam.getMaxX(p.z)
               << ", z from " << cam.minZ();
    }

    void expectGoalInView(const ACam& cam, const std::string& at) {
        for (float z : {kGoalLine, kGoalLine + 1, kGoalLine + 2, kGoalLine + 10}) {
            EXPECT_LT(cam.getMinX(z), -kPost - 0.15f) << at << " z " << z;
            EXPECT_GT(cam.getMaxX(z), kPost + 0.15f) << at << " z " << z;
        }
        for (float x : {-kPost, kPost})
            for (float y : {0.0f, GameConfig::doorHeight})
                EXPECT_TRUE(inPicture(cam, {x, y, kGoalLine}, 0.0f)) << at;
    }

    // The ball where the camera put it is framed and inside its bounds.
    void expectBallFramed(const KickLevelData& d, const std::string& at) {
        const ACam* cam = enable(d);
        const Vector3 ball = ballAt();
        EXPECT_TRUE(inPicture(*cam, ball)) << at;
        EXPECT_TRUE(inBounds(*cam, ball)) << at;
    }
};

TEST_F(CameraFrame, TheSideFamilyMapsTheGoalLineAndTheNearEdge) {
    for (CamType type : kAllCams) {
        if (!isSideFamily(type)) continue;
        auto* cam = dynamic_cast<SideCam*>(enable(type));
        ASSERT_NE(cam, nullptr) << nameOf(type);
        const std::string at = nameOf(type);
        const Vector3 goalLeft = cam->ratioToWorldPos({-1, 0, 0});
        EXPECT_FLOAT_EQ(goalLeft.x, cam->baseLineLeft.x) << at;
        EXPECT_FLOAT_EQ(goalLeft.z, kGoalLine) << at;
        EXPECT_FLOAT_EQ(cam->ratioToWorldPos({1, 0, 0}).x, cam->baseLineRight.x) << at;
        const Vector3 nearRight = cam->ratioToWorldPos({1, 5, 1});  // y is ignored
        EXPECT_NEAR(nearRight.x, cam->bottomRight.x, 1e-4f) << at;
        EXPECT_NEAR(nearRight.z, cam->bottomRight.z, 1e-4f) << at;
        EXPECT_EQ(nearRight.y, 0) << at;
        // The ratio's corners are the picture's: the near edge is the bottom of the picture.
        const Vector3 v = cam->cam->worldToViewportPoint(cam->ratioToWorldPos({-1, 0, 1}));
        EXPECT_NEAR(v.x, 0, 1e-3f) << at;
        EXPECT_NEAR(v.y, 0, 1e-3f) << at;
        // Past the near edge z keeps coming nearer while x stays on the near edge.
        const Vector3 beyond = cam->ratioToWorldPos({1, 0, 1.5f});
        EXPECT_NEAR(beyond.x, cam->bottomRight.x, 1e-4f) << at;
        EXPECT_LT(beyond.z, cam->bottomRight.z) << at;
    }
}

TEST_F(CameraFrame, TheCornerCamerasMapFromTheCornerFlagAlongTheGoalLine) {
    for (CamType type : {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR, CamType::LEFT_SIDE_CORNOR,
                         CamType::RIGHT_SIDE_CORNOR}) {
        auto* cam = dynamic_cast<CornorCam*>(enable(type));
        ASSERT_NE(cam, nullptr) << nameOf(type);
        const std::string at = nameOf(type);
        EXPECT_TRUE(cam->isCornorCam());
        const float flagSide = cam->isLeftCam ? -1.0f : 1.0f;
        for (float rx : {-1.0f, -0.3f, 0.4f, 1.0f})
            EXPECT_FLOAT_EQ(cam->ratioToWorldPos({rx, 0, 0}).z, kGoalLine) << at << " rx " << rx;
        // The touchline side of the ratio ends at the corner flag.
        const Vector3 flag = cam->ratioToWorldPos({flagSide, 0, 0});
        EXPECT_FLOAT_EQ(flag.x, flagSide * CornorCam::halfPitchWidth) << at;
        // Down the touchline to where the view's inner edge crosses it.
        const Vector3 touchline = cam->ratioToWorldPos({flagSide, 0, 1});
        EXPECT_FLOAT_EQ(touchline.x, flagSide * CornorCam::halfPitchWidth) << at;
        EXPECT_LT(touchline.z, kGoalLine - 15) << at;
        // The far end of the goal line lies beyond the far post.
        EXPECT_GT(-flagSide * cam->ratioToWorldPos({-flagSide, 0, 0}).x, kPost + 3) << at;
    }
}

TEST_F(CameraFrame, TheGoalMouthIsInsideEveryCamerasViewAndBounds) {
    for (CamType type : kAllCams)
        expectGoalInView(*enable(type), nameOf(type));
    for (ForwardCamType forward : {ForwardCamType::LEFT, ForwardCamType::RIGHT})
        expectGoalInView(*enable(CamType::FORWARD, forward),
                         "forward type " + std::to_string(static_cast<int>(forward)));
    // Side cameras swing by a seeded 10 to 25 degrees: both ends of the swing.
    for (float draw : {0.0f, 1.0f}) {
        Randomor::randomValues()[0] = draw;
        for (CamType type :
             {CamType::LEFT_SIDE, CamType::RIGHT_SIDE, CamType::LEFT_SIDE_PASS, CamType::RIGHT_SIDE_PASS}) {
            KickLevelData d;
            d.camType = type;
            d.useRandomSideCam = true;
            d.kickType = KickType::NORMAL;
            expectGoalInView(*enable(d), nameOf(type) + " swung by " + std::to_string(10 + 15 * draw));
            // Back to the scene pose for the next one.
            const GameplayCamPose pose = gameplayCamPose(type);
            cams[type]->transform()->setLocalPosition(pose.localPosition);
            cams[type]->transform()->setLocalEulerAngles(pose.localEulerAngles);
        }
    }
}

TEST_F(CameraFrame, EveryKindOfKickHasItsBallFramed) {
    int checked = 0;
    auto check = [&](const KickLevelData& d, const std::string& what) {
        expectBallFramed(d, what + " on " + nameOf(d.camType));
        ++checked;
    };
    const std::vector<KickType> kinds = {KickType::NORMAL,   KickType::CHIPSHOT,     KickType::SIDEPASS,
                                         KickType::ONEONONE, KickType::ONEONONEPASS, KickType::CORNOR,
                                         KickType::FREEKICK, KickType::SIDELINE,     KickType::PENALTY,
                                         KickType::PASS,     KickType::FREEKICKCOP};
    for (KickType kind : kinds) {
        for (int i = 0; i < 60; ++i) {
            KickSession::mode = KickGameMode::TEST_LEAGUE;
            LevelDataCondition condition{true, kind};
            check(*LeagueLevelManager::getData(condition),
                  "league kind " + std::to_string(static_cast<int>(kind)));
        }
    }
    for (int i = 0; i < 60; ++i) {
        KickSession::mode = KickGameMode::COIN_KICK;
        K4RKickCoinMatch::create().points = i % 50;
        LevelDataGenerator::reset();
        check(*LevelDataGenerator::data(), "coin kick");
        KickSession::mode = KickGameMode::DART_KICK;
        K4RKickDartMatch::create().usedChances = i % 10;
        LevelDataGenerator::reset();
        check(*LevelDataGenerator::data(), "dart kick");
        KickSession::mode = KickGameMode::FREE_KICK;
        LevelDataGenerator::reset();
        check(*LevelDataGenerator::data(), "free-kick challenge");
        KickSession::mode = KickGameMode::TRAINING;
        K4RTraningMatch::create(1 + i % 30);
        LevelDataGenerator::reset();
        check(*LevelDataGenerator::data(), "training level " + std::to_string(1 + i % 30));
        PracticeLevelManager::reset();
        check(*PracticeLevelManager::getData(), "practice");
    }
    for (int level = 0; level <= 102; ++level) {
        if (const KickLevelData* d = LevelConfProxy::instance().getDataByLevel(level))
            check(*d, "scripted level " + std::to_string(level));
    }
    EXPECT_GT(checked, 900);
}

TEST_F(CameraFrame, TheBallGoesToItsMappedSpotOrToTheSpotOfItsKind) {
    for (CamType type : {CamType::LEFT_SIDE, CamType::LEFT_SIDE_CORNOR}) {
        KickLevelData normal;
        normal.camType = type;
        normal.kickType = KickType::NORMAL;
        normal.ballPos = {0.3f, 0, 0.6f};
        const ACam* cam = enable(normal);
        const Vector3 spot = cam->ratioToWorldPos(normal.ballPos);
        EXPECT_NEAR((ballAt() - (spot + Vector3{0, BallTemplate::radius, 0})).magnitude(), 0, 1e-4f);
        EXPECT_EQ(session->realBallPos, ballAt());
    }
    KickLevelData penalty;
    penalty.kickType = KickType::PENALTY;
    penalty.ballPos = {0.8f, 0, 0.9f};
    enable(penalty);
    EXPECT_NEAR(ballAt().x, 0, 1e-5f);
    EXPECT_NEAR(ballAt().z, kGoalLine - 11, 1e-4f);
    EXPECT_NEAR(ballAt().y, BallTemplate::radius, 1e-5f);
    EXPECT_EQ(session->realBallPos, ballAt());
    for (CamType type : {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR}) {
        KickLevelData corner;
        corner.camType = type;
        corner.kickType = KickType::CORNOR;
        corner.ballPos = {0.3f, 0, 0.6f};
        enable(corner);
        const float side = type == CamType::LEFT_CORNOR ? -1.0f : 1.0f;
        EXPECT_NEAR(ballAt().x, side * (CornorCam::halfPitchWidth - 0.3f), 1e-4f);
        EXPECT_NEAR(ballAt().z, kGoalLine - 0.3f, 1e-4f);
        EXPECT_NEAR(ballAt().y, BallTemplate::radius, 1e-5f);
    }
}

// The forward camera looks straight down the pitch: its side edges have a yaw whose tangent is zero,
// so nearer than its near edge its bounds keep the near edge's x instead of dividing by zero.
TEST_F(CameraFrame, BoundsNearerThanTheNearEdgeOfAStraightCameraKeepTheNearEdge) {
    auto* forward = dynamic_cast<ForwardCam*>(enable(CamType::FORWARD));
    ASSERT_NE(forward, nullptr);
    const float z = forward->minZ() - 5;
    EXPECT_TRUE(std::isfinite(forward->getMaxX(z)));
    EXPECT_NEAR(forward->getMaxX(z), forward->bottomRight.x, 1e-4f);
    EXPECT_NEAR(forward->getMinX(z), forward->bottomLeft.x, 1e-4f);
    // A turned camera's bounds run on along its side edges.
    auto* side = dynamic_cast<SideCam*>(enable(CamType::LEFT_SIDE));
    ASSERT_NE(side, nullptr);
    const float e = 4;
    const float yaw = gameplayCamPose(CamType::LEFT_SIDE).localEulerAngles.y;
    EXPECT_NEAR(side->getMaxX(side->bottomRight.z - e),
                side->bottomRight.x - e / std::tan(yaw * engine::Mathf::Deg2Rad), 1e-3f);
}

}  // namespace
