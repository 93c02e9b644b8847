#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/Templates.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/BallCollision.h"
#include "core/GamePhysics.h"
#include "core/GoalNet.h"
#include "core/K4RReplayManager.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "services/SoundManager.h"

// Sounds as the sound manager was asked to play them.
class SoundLog : public SoundManager {
public:
    std::vector<std::pair<std::string, float>> played;
    void play(std::string_view clip, float, float volume, float) override {
        played.emplace_back(clip, volume);
    }
    int count(std::string_view clip) const {
        int n = 0;
        for (const auto& p : played)
            n += p.first == clip;
        return n;
    }
};

// A recording that has recorded `frames` frames, as the recorder's face in the scene; the ball, the goal
// and the bodies add their events to it.
class ReplayLog : public K4RReplayManager {
public:
    static constexpr int frames = 40;
    void awake() override {
        K4RReplayManager::awake();
        recording = std::make_shared<K4RReplayData>();
        for (int i = 0; i < frames; ++i)
            recording->frames.push_back(std::make_shared<const K4RReaplayFrameData>());
    }
    const std::vector<K4RReplayData::EventPtr>& events() const { return recording->events; }
    void clearEvents() { recording->events.clear(); }
    int goalFrame() const { return recording->goalFrame; }
    int count(int type) const {
        int n = 0;
        for (const auto& e : recording->events)
            n += e->type == type;
        return n;
    }
};

// A kick scene under real Bullet: the pitch, the goal and the match ball from their templates, the
// session, and a main camera behind the ball looking at the goal. 60 frames and 50 physics steps a second.
class KickSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(GamePhysics::setUp());
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerTemplates(world);
        session = world.createObject("KickSession")->addComponent<KickSession>();
        objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        buildPitch(world);
        door = world.instantiate(kDoorTemplate);
        engine::GameObject* go = world.instantiate(kBallTemplate);
        objects->doorTrans = door->transform();
        objects->leftPostTrans = door->transform()->find("leftPost");
        objects->rightPostTrans = door->transform()->find("rightPost");
        ball = go->getComponent<Ball>();
        objects->ball = ball;
        body = go->getComponent<BallBody>();
        collision = go->getComponent<BallCollision>();
        net = door->getComponent<GoalNet>();
        go->transform()->setPosition({0, BallTemplate::radius, 20});
        engine::GameObject* cam = world.createObject("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        camera = cam->addComponent<engine::Camera>();
        world.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam =
            cam->addComponent<ACam>();
        cam->transform()->setPosition({0, 2, 12});
        cam->transform()->lookAt({0, 1, 40});
        sounds = world.createObject("SoundManager")->addComponent<SoundLog>();
        world.runFrames(2);
    }
    // A recording for the kick, as the recorder would start it.
    ReplayLog* record() { return world.createObject("K4RReplayManager")->addComponent<ReplayLog>(); }

    // Strikes the ball from `from` as the player's shot would, when the player has made his input.
    void shoot(engine::Vector3 from, engine::Vector3 velocity, engine::Vector3 spin = {},
               bool byThePlayer = true) {
        body->setPosition(from);
        body->setVelocity(velocity);
        body->setAngularVelocity(spin);
        ball->reset();
        session->setPlaying(true);
        session->shootedNum += 1;
        session->shootTime = engine::Time::time();
        if (byThePlayer) session->playerControlTime += 1;
    }

    // Frames until the condition holds (true) or maxFrames have run (false).
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            world.step();
            if (condition()) return true;
        }
        return false;
    }

    engine::World world;
    KickSession* session = nullptr;
    ObjectsInScene* objects = nullptr;
    engine::GameObject* door = nullptr;
    Ball* ball = nullptr;
    BallBody* body = nullptr;
    BallCollision* collision = nullptr;
    GoalNet* net = nullptr;
    engine::Camera* camera = nullptr;
    SoundLog* sounds = nullptr;
};
