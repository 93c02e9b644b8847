#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/SeasonFixture.h"
#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/KickSceneSetUp.h"
#include "kick/KickStatusManager.h"
#include "levelgen/LevelConfProxy.h"
#include "levelgen/LevelDataGenerator.h"

// The game's world over the real tables, a fresh data folder and real Bullet, with every scene and
// template the game registers, the kick's statics as at the start of a run. The scene loads happen at
// the end of a frame, as in the game.
class KickFlowTest : public SeasonFixture {
protected:
    static constexpr int kFps = 60;

    void SetUp() override {
        SeasonFixture::SetUp();
        ASSERT_TRUE(GamePhysics::setUp());
        world = std::make_unique<engine::World>();
        world->addSystem(std::make_unique<engine::PhysicsWorld>(*world));
        registerScenes(*world);
        world->sceneLoaded().add([this](const std::string& name) { loads.push_back(name); });
    }
    // The kick's statics as a new run of the game finds them.
    static void resetKick() {
        KickSession::resetStatics();
        resetLevelGenStatics();
        LevelConfProxy::reset();
        Randomor::resetTable();
        engine::Screen::reset();
    }

    // A free kick before the box: keeper, the set-up's wall, two team-mates and three opponents.
    static KickLevelData freeKick() {
        KickLevelData d;
        d.haveKeeper = true;
        d.kickType = KickType::FREEKICK;
        d.shootType = ShootType::FREE_KICK;
        d.camType = CamType::FORWARD;
        d.ballPos = {0.15f, 0, 0.55f};
        d.playerWallNum = -1;
        d.canHaveBullEye = false;
        d.friends = {{-0.6f, 0, 0.35f}, {0.7f, 0, 0.2f}};
        d.enemeys = {{-0.45f, 0, 0.3f}, {0.5f, 0, 0.12f}, {-0.1f, 0, 0.08f}};
        return d;
    }

    // "KickScene" for that kick in that mode, loaded and built.
    void kick(const KickLevelData& d, KickGameMode mode = KickGameMode::LEAGUE) {
        LevelDataGenerator::force(d);
        KickSession::mode = mode;
        KickSession::isReplay = false;
        world->loadScene(SceneNames::KICK_SCENE);
        world->runFrames(2);
    }

    void seconds(float s) { world->runFrames(static_cast<int>(s * kFps + 0.5f)); }
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            world->step();
            if (condition()) return true;
        }
        return false;
    }
    template <class T>
    T* find() const {
        return world->findObjectOfType<T>();
    }

    static KickSession& session() { return *KickSession::instance(); }
    static KickStatusManager& referee() { return *KickStatusManager::instance(); }

    // What the referee needs to see a kick in free play after its first shot.
    static void inPlay() {
        KickSession& s = session();
        s.setPlaying(true);
        s.isFirstBallReady = true;
        s.shootedNum = 1;
        s.playerControlTime = 1;
    }

    // The scene was loaded since the list was last cleared.
    bool loaded(const std::string& name) const {
        return std::find(loads.begin(), loads.end(), name) != loads.end();
    }

    std::unique_ptr<engine::World> world;
    std::vector<std::string> loads;  // every scene loaded, in order
};
