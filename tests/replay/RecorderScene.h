/*
 * Builds the stage that the recorder and playback tests share, on top of the plain kick scene. A
 * test composes it in steps: the scene and its body templates come first, live bodies are stood in
 * it if the test films a kick, and the recorder comes last, wired to this fixture. Playback leaves
 * the live bodies out, because there the recorder builds them from the templates. The recorder
 * reaches the fixture through callbacks that feed it looks and note what it dresses, so a test
 * compares those tables with the recording, which is a static shared by the whole process.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/BodyRig.h"
#include "content/PlayerTemplates.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/BasePlayer.h"
#include "core/KickSceneInit.h"
#include "replay/K4RReplayRecorder.h"
#include "support/KickSceneFixture.h"

// A kick scene with two team-mates, an opponent, a wall player and a keeper, the body templates of a
// rebuild, and a recorder whose links dress and read looks from a table of its own.
class RecorderScene : public KickSceneTest {
protected:
    static constexpr const char* kFieldPlayer = "test/FieldPlayer";
    static constexpr const char* kKeeper = "test/Keeper";
    static constexpr const char* kWall = "test/Wall";

    // The base set-up runs first because the camera and world used here come from it. The screen
    // size is fixed so that a recording's width to height ratio is known.
    void SetUp() override {
        KickSceneTest::SetUp();
        engine::Screen::setSize(1600, 900);
        sceneInit = world.createObject("KickSceneInit")->addComponent<KickSceneInit>();
        sceneInit->enableCam = camera->gameObject()->addComponent<ACam>();
        world.registerTemplate(kFieldPlayer, [](engine::World& w) { return buildFieldPlayer(w); });
        world.registerTemplate(kKeeper, [](engine::World& w) { return keeperBody(w); });
        world.registerTemplate(kWall, [](engine::World& w) { return buildStaticPlayerModel(w); });
    }

    // The live keeper and the keeper template both go through this builder, so a filmed keeper and
    // a rebuilt one carry the same components.
    static engine::GameObject* keeperBody(engine::World& w) {
        engine::GameObject* go = buildKeeperBody(w);
        go->addComponent<AniControler>();
        go->addComponent<APlayer>();
        return go;
    }

    void addBodies() {
        for (float x : {-4.0f, 3.0f}) {
            engine::GameObject* mate = buildFieldPlayer(world);
            mate->transform()->setPosition({x, 0, 24});
            mate->getComponent<BasePlayer>()->setIsFriend(true);
            // List order matters: the mate at x = 3 becomes index 1, which is how a recording
            // names a scorer.
            session->teamMates.emplace_back(mate);
        }
        engine::GameObject* enemey = buildFieldPlayer(world, BodyKit::away());
        enemey->transform()->setPosition({1, 0, 30});
        session->enemeys.emplace_back(enemey);
        engine::GameObject* wall = buildStaticPlayerModel(world);
        wall->transform()->setPosition({0.5f, 0, 29.15f});
        session->walls.emplace_back(wall);
        keeper = keeperBody(world);
        keeper->transform()->setPosition({0, 0, 39.4f});
        keeper->transform()->setEulerAngles({0, 180, 0});
        objects->keeper = keeper;
    }

    K4RReplayRecorder* addRecorder() {
        recorder = world.createObject("K4RReplayManager")->addComponent<K4RReplayRecorder>();
        recorder->fieldPlayerTemplate = kFieldPlayer;
        recorder->keeperTemplate = kKeeper;
        recorder->wallTemplate = kWall;
        // Looking up a body without an entry inserts an empty one, so a test fills in just the
        // bodies whose looks it checks.
        recorder->links.looksOf = [this](engine::GameObject& b) { return looks[&b]; };
        // Calls are kept in order, which lets a test check who is dressed first as well as in
        // what.
        recorder->links.dress = [this](engine::GameObject& b, const ReplayLooks& l) {
            dressed.emplace_back(&b, l);
        };
        return recorder;
    }

    // Frames until the recorder takes its frames.
    void startRecording() {
        ASSERT_TRUE(runUntil([this] { return recorder->isRecording(); }, 10));
    }
    // Needs a current recording, so call it after startRecording or once a test has set one.
    int frames() const { return K4RReplayManager::recording->frameCount(); }

    K4RReplayRecorder* recorder = nullptr;
    KickSceneInit* sceneInit = nullptr;
    engine::GameObject* keeper = nullptr;
    std::map<engine::GameObject*, ReplayLooks> looks;
    std::vector<std::pair<engine::GameObject*, ReplayLooks>> dressed;
};
