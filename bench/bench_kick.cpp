// What a player feels of a kick: loading "KickScene" from a level datum, its set-up included (the
// cameras, the ball, the keeper, the wall, team-mates and opponents with their first states), one frame
// of the kick in play with the ball in flight and every body in the scene, one frame of a crowded kick
// with ten team-mates and ten opponents on their real states, a whole kick from its set-up to the
// decision with the user's aim scripted, and the frames of the kicker's shot state from the
// player's drag to the boot's contact.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "ai/shot/ShootAI.h"
#include "content/KickField.h"
#include "content/KickShot.h"
#include "content/Scenes.h"
#include "content/ScriptedKickShot.h"
#include "controls/Shoot.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GamePhysics.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "core/SceneNames.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelgen/LevelDataGenerator.h"

namespace {

constexpr int kRelaunchEvery = 60;  // frames: the ball is struck again before it can reach the goal

// The launch velocity from start that reaches target in time t, falling at gravity (negative): with no
// spin the game's flight model is a fall at its own gravity.
engine::Vector3 launchVelocity(engine::Vector3 start, engine::Vector3 target, float t, float gravity) {
    engine::Vector3 v = (target - start) / t;
    v.y -= 0.5f * gravity * t;
    return v;
}

struct KickWorld {
    explicit KickWorld(const KickLevelData& kick = KickShot::levelData(),
                       std::uint64_t seed = KickShot::seed) {
        KickSession::resetStatics();
        resetLevelGenStatics();
        Randomor::resetTable();
        engine::Random::InitState(seed);
        GamePhysics::setUp();
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
        KickSession::mode = KickGameMode::TEST_LEAGUE;
        LevelDataGenerator::force(kick);
    }
    ~KickWorld() {
        resetLevelGenStatics();
        KickSession::resetStatics();
        GamePhysics::tearDown();
    }
    // Loaded at the end of the first frame, built in the second.
    void loadKick() {
        world.loadScene(SceneNames::KICK_SCENE);
        world.step();
        world.step();
    }
    engine::World world;
};

void BM_KickSceneLoad(benchmark::State& state) {
    KickWorld k;
    k.loadKick();
    for (auto _ : state)
        k.loadKick();
    state.SetLabel("load and set-up, and the frame that builds the kick");
}
BENCHMARK(BM_KickSceneLoad)->Unit(benchmark::kMillisecond);

// The ball on its spot, struck high towards the goal, as the kick's shot would leave it.
void strike(engine::Vector3 spot) {
    Ball* ball = Ball::instance();
    BallBody* body = ball->getComponent<BallBody>();
    body->setKinematic(false);
    body->setPosition(spot);
    body->setVelocity(launchVelocity(spot, {2.6f, 1.1f, 40.4f}, 1.5f, ball->realGravity()));
    body->setAngularVelocity({0, 4, 0});
    ball->reset();
    KickSession& s = *KickSession::instance();
    s.setPlaying(true);
    s.isFirstBallReady = true;
    s.shootedNum = 1;
    s.playerControlTime = 1;
}

void BM_KickFrameBallInFlight(benchmark::State& state) {
    KickWorld k;
    k.loadKick();
    const engine::Vector3 spot = Ball::instance()->transform()->position();
    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (frame++ % kRelaunchEvery == 0) {
            state.PauseTiming();
            strike(spot);
            state.ResumeTiming();
        }
        k.world.step();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The frame's share of the 16.7 ms a 60 fps frame has, in percent.
    state.counters["pct_of_frame"] = spent.count() / static_cast<double>(state.iterations()) * 60 * 100;
    state.SetLabel("a free kick: keeper, wall, two team-mates, three opponents");
}
BENCHMARK(BM_KickFrameBallInFlight)->Unit(benchmark::kMicrosecond);

void BM_KickFrameFieldAI(benchmark::State& state) {
    KickWorld k(KickField::levelData(), KickField::seed);
    k.loadKick();
    const engine::Vector3 spot = Ball::instance()->transform()->position();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kRelaunchEvery == 0) {
            state.PauseTiming();
            KickField::strike(spot);
            state.ResumeTiming();
        }
        k.world.step();
    }
    state.SetLabel("ten team-mates and ten opponents on their default states, the ball in flight");
}
BENCHMARK(BM_KickFrameFieldAI)->Unit(benchmark::kMicrosecond);

// The waiting striker's kick: the pass, the reception, the user's aim (scripted), the shot and the
// field's play until the referee decides.
KickLevelData passToTheStriker() {
    KickLevelData d = KickShot::levelData();
    d.kickType = KickType::NORMAL;
    d.shootType = ShootType::ACCEPET_BALL;
    d.playerWallNum = 0;
    return d;
}

// At the tap's end the bench strikes as the kicker's shot state would.
void strikeWhenAimed(bool& aimed) {
    KickSession* s = KickSession::instance();
    const engine::GameObject* holder = s ? s->HoldingBallTeamMate() : nullptr;
    const APlayer* p = holder ? holder->getComponent<APlayer>() : nullptr;
    if (!aimed || !s->touchedBigBall || !p || !p->currentAIAs<ShootAI>()) return;
    aimed = false;
    Ball::instance()->getComponent<Shoot>()->realShoot(ShootAction::NORMAL, "ShootStright_R");
}

void BM_WholeKick(benchmark::State& state) {
    KickWorld k(passToTheStriker());
    double frames = 0;
    for (auto _ : state) {
        k.loadKick();
        KickSession* s = KickSession::instance();
        bool aimed = false;
        s->onRecieveBallHandler.add([&aimed] {
            aimed = true;
            ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER,
                                       ScriptedKickShot::TOUCH);
        });
        for (int i = 0; i < 60 * 20 && !(s->isWin() || s->isLose() || s->isEnd); ++i) {
            strikeWhenAimed(aimed);
            k.world.step();
            ++frames;
        }
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.SetLabel("set-up, pass, reception, aim, shot, and the field's play to the decision");
}
BENCHMARK(BM_WholeKick)->Unit(benchmark::kMillisecond);
// The free kicker's shot state from the committed drag and tap to the strike: he turns to his run-up
// spot, runs up, plays the strike and launches the ball at the boot's contact. One iteration is that
// stretch of one kick, frame by frame; the kick's load is not counted.
void BM_KickFromDragToStrike(benchmark::State& state) {
    constexpr int kMaxFrames = 600;
    KickWorld k;
    long frames = 0;
    double spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        k.loadKick();
        ScriptedKickShot::takeShot(ScriptedKickShot::TARGET, ScriptedKickShot::POWER,
                                   ScriptedKickShot::TOUCH);
        const KickSession& s = *KickSession::instance();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kMaxFrames && s.shootedNum == 0; ++i, ++frames)
            k.world.step();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (s.shootedNum == 0) state.SkipWithError("the kicker did not strike");
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["frames_to_strike"] = static_cast<double>(frames) / iterations;
    // A frame's share of the 16.7 ms a 60 fps frame has, in percent.
    state.counters["pct_of_frame"] = frames > 0 ? spent / static_cast<double>(frames) * 60 * 100 : 0;
    state.SetLabel("a free kick from the drag to the strike: run-up, strike clip, contact");
}
BENCHMARK(BM_KickFromDragToStrike)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
