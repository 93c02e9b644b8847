// The cost of the looks: dressing and batching one body with an empty cache (what the first body of a
// role pays), a whole kick's bodies with a warm cache (what every later kick of a match pays), and a load
// of "KickScene" in a league kick with every body dressed (the scene load the player waits through).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "content/PlayerTemplates.h"
#include "content/Scenes.h"
#include "core/BasePlayer.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "kick/BatchPlayer.h"
#include "levelgen/LevelDataGenerator.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kFieldPlayers = 22;

// A league match in progress and a settings store of the benchmark's own, in a folder of its own.
struct LeagueKick {
    std::string dir = (std::filesystem::temp_directory_path() / "bench_looks_XXXXXX").string();
    LeagueKick() {
        engine::Log::setStderrLevel(engine::LogLevel::Error);
        if (!::mkdtemp(dir.data())) dir = std::filesystem::temp_directory_path().string();
        platform::DataFolder::setRoot(dir);
        platform::SettingsStore::resetShared();
        GamePhysics::setUp();
        engine::Random::InitState(20170901);
        K4RGlobalCookie::setCurrentLeagueData({});
        KickSession::mode = KickGameMode::LEAGUE;
        K4RLeagueMatch& match = K4RLeagueMatch::create({}, {}, 0);
        match.myKit = 16;
        match.enemeyKit = 2;
    }
    ~LeagueKick() {
        BatchPlayer::clearCache();
        K4RLeagueMatch::remove();
        K4RGlobalCookie::clearCurrentLeagueData();
        KickSession::resetStatics();
        GamePhysics::tearDown();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

std::vector<engine::GameObject*> bodies(engine::World& world, KickSession& session, int count) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = buildFieldPlayer(world);
        bool mate = i % 2 == 0;
        go->getComponent<BasePlayer>()->setIsFriend(mate);
        (mate ? session.teamMates : session.enemeys).emplace_back(go);
        out.push_back(go);
    }
    return out;
}

void BM_DressAndBatchOneBodyCold(benchmark::State& state) {
    LeagueKick kick;
    engine::World world;
    auto* session = world.createObject("KickSession")->addComponent<KickSession>();
    for (auto _ : state) {
        state.PauseTiming();
        BatchPlayer::clearCache();
        std::vector<engine::GameObject*> one = bodies(world, *session, 1);
        state.ResumeTiming();
        world.step();  // the body starts: merged, atlas packed, dressed
        state.PauseTiming();
        world.destroyImmediate(one.front());
        session->teamMates.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DressAndBatchOneBodyCold)->Unit(benchmark::kMicrosecond);

void BM_DressAKicksBodiesWarm(benchmark::State& state) {
    LeagueKick kick;
    engine::World world;
    auto* session = world.createObject("KickSession")->addComponent<KickSession>();
    std::vector<engine::GameObject*> warm = bodies(world, *session, 2);  // fills both roles' caches
    world.step();
    for (auto _ : state) {
        state.PauseTiming();
        for (engine::GameObject* b : warm)
            world.destroyImmediate(b);
        session->teamMates.clear();
        session->enemeys.clear();
        session->usedFriendNumbers.clear();
        session->usedEnemeyNumbers.clear();
        warm = bodies(world, *session, kFieldPlayers);
        state.ResumeTiming();
        world.step();  // 22 bodies start: each binds its role's mesh and atlas and is dressed
    }
    state.counters["bodies"] = kFieldPlayers;
}
BENCHMARK(BM_DressAKicksBodiesWarm)->Unit(benchmark::kMillisecond);

// A league free kick with a full load: the kicker and three team-mates, four opponents, a wall of four and
// the keeper.
KickLevelData crowdedKick() {
    KickLevelData d;
    d.haveKeeper = true;
    d.kickType = KickType::FREEKICK;
    d.shootType = ShootType::FREE_KICK;
    d.camType = CamType::FORWARD;
    d.ballPos = {0.1f, 0, 0.6f};
    d.playerWallNum = 4;
    d.canHaveBullEye = false;
    d.friends = {{-0.6f, 0, 0.4f}, {0.65f, 0, 0.3f}, {-0.2f, 0, 0.2f}};
    d.enemeys = {{-0.3f, 0, 0.25f}, {0.3f, 0, 0.2f}, {0.8f, 0, 0.45f}, {-0.8f, 0, 0.3f}};
    return d;
}

// A warm load of a league kick: the match's caches filled by its first kick, as for every next chance.
void BM_KickSceneLoadDressed(benchmark::State& state) {
    LeagueKick kick;
    LevelDataGenerator::force(crowdedKick());
    engine::World world;
    world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
    registerScenes(world);
    world.loadScene(SceneNames::KICK_SCENE);
    world.runFrames(3);
    int dressed = 0;
    for (auto _ : state) {
        LevelDataGenerator::reset();
        world.loadScene(SceneNames::KICK_SCENE);
        world.step();  // the load at the end of this frame
        world.step();  // the bodies start and dress
        dressed += static_cast<int>(world.findObjectsOfType<BatchPlayer>().size());
    }
    state.counters["bodies"] = benchmark::Counter(dressed, benchmark::Counter::kAvgIterations);
    LevelDataGenerator::clearForced();
}
BENCHMARK(BM_KickSceneLoadDressed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
