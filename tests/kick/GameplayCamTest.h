#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "ai/field/SlideCeleAI.h"
#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/PlayerTemplates.h"
#include "content/Templates.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GamePhysics.h"
#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/cam/GameplayCams.h"
#include "levelgen/LevelGenTest.h"

// A kick scene's camera rig as the kick scene holds it: the nine authored cameras in the builder's slots,
// the session, the goal and the match ball, on the reference screen. A camera is enabled and measured
// as the set-up does it, for a level datum of the test's making.
class GameplayCamTest : public LevelGenTest {
protected:
    void SetUp() override {
        LevelGenTest::SetUp();
        ASSERT_TRUE(GamePhysics::setUp());
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerTemplates(world);
        session = world.createObject("KickSession")->addComponent<KickSession>();
        objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        door = world.instantiate(kDoorTemplate);
        objects->doorTrans = door->transform();
        ballObject = world.instantiate(kBallTemplate);
        objects->ball = ballObject->getComponent<Ball>();
        scene = world.createObject("KickSceneInit")->addComponent<KickSceneInit>();
        cams = buildGameplayCams(world);
        cams.assignTo(*scene);
    }

    // The kick's level data is this datum (a league kick unless the mode is set after).
    static KickLevelData& useLevelData(const KickLevelData& d) {
        KickSession::mode = KickGameMode::LEAGUE;
        KickLevelData* data = LevelDataGenerator::data();
        *data = d;
        return *data;
    }

    // The camera of the datum's kind, enabled and measured as the kick's one, the ball placed by it.
    ACam* enable(const KickLevelData& d) {
        useLevelData(d);
        for (CamType type : kAllCams)
            cams[type]->setEnabled(false);
        ACam* cam = cams[d.camType];
        scene->camType = d.camType;
        scene->enableCam = cam;
        cam->setEnabled(true);
        cam->init();
        cam->putBall(door, ballObject);
        return cam;
    }
    ACam* enable(CamType type, ForwardCamType forward = ForwardCamType::MIDDLE) {
        KickLevelData d;
        d.camType = type;
        d.forwardCamType = forward;
        d.kickType = KickType::NORMAL;
        d.ballPos = {0, 0, 0.5f};
        return enable(d);
    }

    engine::Vector3 ballAt() const { return ballObject->transform()->position(); }

    // A team-mate who scored and holds the ball; celebrating unless told otherwise.
    engine::GameObject* scorer(engine::Vector3 at, bool celebrating = true) {
        engine::GameObject* player = buildFieldPlayer(world);
        player->transform()->setPosition(at);
        APlayer* body = player->getComponent<APlayer>();
        body->setIsFriend(true);
        if (celebrating) body->setAI<SlideCeleAI>()->init();
        session->setHoldingBallTeamMate(player);
        return player;
    }
    SlideCeleAI* celebration(engine::GameObject* player) const {
        return dynamic_cast<SlideCeleAI*>(player->getComponent<APlayer>()->currentAI.get());
    }

    static constexpr CamType kAllCams[] = {
        CamType::FORWARD,           CamType::LEFT_CORNOR,    CamType::RIGHT_CORNOR,
        CamType::LEFT_SIDE,         CamType::RIGHT_SIDE,     CamType::LEFT_SIDE_CORNOR,
        CamType::RIGHT_SIDE_CORNOR, CamType::LEFT_SIDE_PASS, CamType::RIGHT_SIDE_PASS,
    };

    engine::World world;
    KickSession* session = nullptr;
    ObjectsInScene* objects = nullptr;
    engine::GameObject* door = nullptr;
    engine::GameObject* ballObject = nullptr;
    KickSceneInit* scene = nullptr;
    GameplayCams cams;
};
