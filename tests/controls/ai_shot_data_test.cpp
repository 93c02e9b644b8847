// The AI's shot data: aim points on the goal line chosen against a real sphere cast at the keeper.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotFixture.h"
#include "controls/AutoSetShootDataCommand.h"
#include "controls/AutoSetUrgentShootDataCommand.h"
#include "controls/SetToDoorShootDataCoomand.h"
#include "controls/ShootAimPoints.h"
#include "core/APlayer.h"
#include "core/GameConfig.h"
#include "core/Layers.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"

using engine::Vector3;

namespace {

class AiShotData : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        engine::Random::InitState(7);
        engine::GameObject* go = world.createObject("shooter");
        shooter = go->addComponent<APlayer>();
        go->transform()->setPosition({0, 0, 19});
    }
    // A keeper-sized block on the goal line, over x from..to.
    void keeperAcross(float from, float to) {
        engine::GameObject* go = world.createObject("keeper");
        go->setLayer(Layers::getLayerMask(Layers::KEEPER));
        go->transform()->setPosition({(from + to) / 2, 1, GameConfig::doorPos.z - 0.5f});
        go->addComponent<engine::BoxCollider>()->setSize({to - from, 2, 0.4f});
        world.runFrames(2);
    }
    // The goal-line x the shot data aims at.
    float aimedX(Vector3 from) const {
        return from.x + session->shootDir.x * (40 - from.z) / session->shootDir.z;
    }

    APlayer* shooter = nullptr;
};

TEST_F(AiShotData, ElevenPointsFromInsideTheLeftPostToInsideTheRight) {
    const auto points = ShootAimPoints::candidates();
    EXPECT_NEAR(points.front().x, -3.75f + 0.7f, 1e-5f);
    EXPECT_NEAR(points.back().x, 3.75f - 0.7f, 1e-5f);
    EXPECT_NEAR(points[5].x, 0, 1e-5f);
    for (const Vector3& p : points)
        EXPECT_EQ(p.z, 40);
}

TEST_F(AiShotData, TheUrgentShotTakesTheFreePointNearestThePreferredLine) {
    keeperAcross(-1.5f, 1.0f);  // the middle is covered, a little more on the left
    const Vector3 from{0, 0.4f, 20};
    AutoSetUrgentShootDataCommand().excute(shooter, from, Vector3::zero);  // no preference: straight on
    EXPECT_NEAR(aimedX(from), 1.83f, 0.01f);  // the nearest free point, clear by the 0.6 m cast
    EXPECT_GE(session->powerPercent, 0.85f);
    EXPECT_LE(session->powerPercent, 0.9f);
    EXPECT_GE(session->touchPoint.x, -0.15f);
    EXPECT_LE(session->touchPoint.x, 0.15f);
    EXPECT_GE(session->touchPoint.y, -0.35f);
    EXPECT_LE(session->touchPoint.y, 0.1f);
    EXPECT_TRUE(session->touchedBigBall);
    EXPECT_FALSE(session->powerAndDirSelected);
    // Preferring the left, the free point on the left.
    AutoSetUrgentShootDataCommand().excute(shooter, from, Vector3{-0.12f, 0, 1});
    EXPECT_NEAR(aimedX(from), -2.44f, 0.01f);
}

TEST_F(AiShotData, TheAutomaticShotTakesTheFirstFreePointFromTheLeft) {
    keeperAcross(-3.75f, -1.2f);
    const Vector3 from{0, 1.2f, 22};
    AutoSetShootDataCommand().excute(shooter, from);
    EXPECT_GT(aimedX(from), -0.5f);  // the first point clear of the keeper by the 1 m cast
    EXPECT_LT(aimedX(from), 1.0f);
    EXPECT_TRUE(session->powerAndDirSelected);
    EXPECT_EQ(session->HoldingBallTeamMate(), shooter->gameObject());
    EXPECT_EQ(session->lastHitBallPlayer.get(), shooter->gameObject());
    EXPECT_GE(session->powerPercent, 0.95f);
    // The touch point's height follows the ball's: at 1.2 m just over or under the middle.
    EXPECT_GE(session->touchPoint.y, -0.1f);
    EXPECT_LE(session->touchPoint.y, 0.15f);
    struct Height {
        float y, lo, hi;
    } heights[] = {{1.8f, 0, 0.35f}, {0.3f, -0.3f, -0.1f}, {0.8f, -0.15f, 0.1f}};
    for (const Height& h : heights) {
        for (int i = 0; i < 20; ++i) {
            AutoSetShootDataCommand().excute(shooter, {0, h.y, 22});
            EXPECT_GE(session->touchPoint.y, h.lo) << h.y;
            EXPECT_LE(session->touchPoint.y, h.hi) << h.y;
        }
    }
}

TEST_F(AiShotData, AWholeGoalCoveredFallsBackToTheSideTheShooterFaces) {
    keeperAcross(-5, 5);
    const Vector3 from{0, 0.3f, 22};
    shooter->transform()->setForward(Vector3{0.2f, 0, 1}.normalized());
    AutoSetShootDataCommand().excute(shooter, from);
    EXPECT_NEAR(aimedX(from), 3.05f, 1e-3f);
    shooter->transform()->setForward(Vector3{-0.2f, 0, 1}.normalized());
    AutoSetUrgentShootDataCommand().excute(shooter, from, Vector3::zero);
    EXPECT_NEAR(aimedX(from), -3.05f, 1e-3f);
}

TEST_F(AiShotData, AimVectorsKeepTheirLengthAndNeverPointBack) {
    const Vector3 from{0, 0.3f, 22};
    AutoSetShootDataCommand().excute(shooter, from);
    EXPECT_NEAR(session->shootDir.z, 18, 1e-4f);  // the whole vector to the goal line
    EXPECT_EQ(session->shootDir.y, 0);
    const Vector3 behind{2, 0.3f, 41};  // beyond the goal line
    AutoSetUrgentShootDataCommand().excute(shooter, behind, Vector3::zero);
    EXPECT_EQ(session->shootDir.z, 0.1f);
    SetToDoorShootDataCoomand().excute(shooter, behind);
    EXPECT_EQ(session->shootDir.z, -1);  // at the centre, however it points
    EXPECT_GE(session->touchPoint.x, -1);
    EXPECT_LE(session->touchPoint.x, -0.5f);
    EXPECT_EQ(session->touchPoint.y, 0);
    EXPECT_GE(session->powerPercent, 0.9f);
    EXPECT_TRUE(session->powerAndDirSelected);
}

}  // namespace
