// The player's shot input and ball control, one frame at a time, on a kick scene under the physics world:
// the drag in progress with all its aids, the touch-ball panel's moving magnified ball, the frame of the
// tap, and a query of the dribble direction finder's 11-ray fan. Each must stay under 2 % of a 60 fps
// frame (333 us).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "career/K4RLeagueMatch.h"
#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/Templates.h"
#include "controls/AimLine.h"
#include "controls/BigBall3D.h"
#include "controls/DragAssist.h"
#include "controls/DragBallDirtection.h"
#include "controls/DragHintEffect.h"
#include "controls/DribbleDirFinder.h"
#include "controls/TouchBallPanel.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GameConfig.h"
#include "core/GamePhysics.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Times the loop's body and reports its share of a 60 fps frame, in percent.
class FrameShare {
public:
    explicit FrameShare(benchmark::State& state) : state_(state), start_(std::chrono::steady_clock::now()) {}
    ~FrameShare() {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
        const double perFrame =
            spent.count() / static_cast<double>(std::max<benchmark::IterationCount>(1, state_.iterations()));
        state_.counters["pct_of_frame"] = perFrame * 60 * 100;
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

// A settings store of its own, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_controls_XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The kick scene of the shot: pitch, goal, a still ball 20 m out, a gameplay camera high behind it.
class ShotScene {
public:
    ShotScene() {
        platform::DataFolder::setRoot(dir_.path());
        platform::SettingsStore::resetShared();
        KickSession::resetStatics();
        KickSession::mode = KickGameMode::FIRST_KICK;
        KickSession::setLevel(1);
        GamePhysics::setUp();
        world_ = std::make_unique<engine::World>();
        engine::World& w = *world_;
        w.addSystem(std::make_unique<engine::PhysicsWorld>(w));
        registerTemplates(w);
        session = w.createObject("KickSession")->addComponent<KickSession>();
        auto* objects = w.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        buildPitch(w);
        engine::GameObject* door = w.instantiate(kDoorTemplate);
        engine::GameObject* ball = w.instantiate(kBallTemplate);
        objects->doorTrans = door->transform();
        objects->leftPostTrans = door->transform()->find("leftPost");
        objects->rightPostTrans = door->transform()->find("rightPost");
        objects->ball = ball->getComponent<Ball>();
        ball->transform()->setPosition({0, BallTemplate::radius, 20});
        engine::GameObject* camGo = w.createObject("KickCam");
        camera = camGo->addComponent<engine::Camera>();
        camera->fieldOfView = 40;
        camGo->transform()->setPosition({0, 9, 8});
        camGo->transform()->lookAt({0, 0, 21.3f});
        w.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam =
            camGo->addComponent<ACam>();
        w.runFrames(2);
        ball->getComponent<BallBody>()->setKinematic(true);
        session->isFirstBallReady = true;
        session->setPlaying(false);
        session->teamMates = {w.createObject("striker")};
    }
    ~ShotScene() {
        world_.reset();
        K4RLeagueMatch::remove();
        engine::Input::reset();
        GamePhysics::tearDown();
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
    }
    engine::World& world() { return *world_; }
    Vector2 screenOf(Vector3 p) const {
        const Vector3 s = camera->worldToScreenPoint(p);
        return {s.x, s.y};
    }

    KickSession* session = nullptr;
    engine::Camera* camera = nullptr;

private:
    TempFolder dir_;
    std::unique_ptr<engine::World> world_;
};

// A drag held past the dead zone, restrained to the goal sector, with the hint, the assist and the aim
// line following it; the finger moves every frame.
void BM_DragInputFrame(benchmark::State& state) {
    ShotScene scene;
    ItemVO aim;
    aim.aimLine = true;
    K4RLeagueMatch::create(K4RAgainstVO{}, {aim}, 0);
    engine::World& w = scene.world();
    DragBallDirtection* drag = DragBallDirtection::create([](Vector3, float) {});
    drag->restrainToShootDir = true;
    auto* aimLine = drag->gameObject()->addComponent<AimLine>();
    w.step();
    const Vector3 press{0, 0, 18.5f};
    engine::InputState& input = engine::Input::state();
    input.beginFrame();
    input.press(engine::MouseButton::Primary, scene.screenOf(press));
    w.step();
    input.beginFrame();
    auto* assist = w.findObjectOfType<DragAssist>();
    DragHintEffect* hint = drag->hint.get();
    const Vector2 ends[] = {scene.screenOf(press + Vector3{0.6f, 0, -2}),
                            scene.screenOf(press + Vector3{-0.4f, 0, -2.2f})};
    int i = 0;
    {
        FrameShare share(state);
        for (auto _ : state) {
            input.moveTo(ends[i++ & 1]);
            drag->update();
            if (assist) assist->lateUpdate();
            aimLine->lateUpdate();
            if (hint) hint->lateUpdate();
            benchmark::DoNotOptimize(drag->powerPercent);
        }
    }
    if (!drag->isDragingBall() || !drag->dragLongEnough()) state.SkipWithError("the drag did not hold");
}
BENCHMARK(BM_DragInputFrame);

// The close-up open on a ball arriving from the left: the magnified ball moves, spins and casts its
// shadow, the panel watches for the miss and the ball for a tap.
void BM_TouchPanelFrame(benchmark::State& state) {
    ShotScene scene;
    engine::World& w = scene.world();
    scene.session->shootedNum = 1;
    scene.session->setLastBallVel({4, 0, 8});
    scene.session->shootDir = Vector3::forward;
    engine::GameObject* go = w.instantiate(TouchBallPanel::TEMPLATE);
    w.runFrames(8);  // under way
    auto* panel = go->getComponent<TouchBallPanel>();
    BigBall3D* big = panel->bigBall.get();
    engine::Input::state().beginFrame();
    {
        FrameShare share(state);
        for (auto _ : state) {
            big->update();
            big->lateUpdate();
            panel->update();
            if (big->isOut) {  // back to the side it came from, to keep it crossing
                big->isOut = false;
                big->transform()->setLocalPosition(big->initPos);
            }
            benchmark::DoNotOptimize(big->_vel);
        }
    }
    if (big->_vel == Vector3::zero) state.SkipWithError("the magnified ball stood still");
}
BENCHMARK(BM_TouchPanelFrame);

// The frame of a tap on the magnified ball: the ray against the panel's layer and the touch point from
// the ball's size on the screen.
void BM_TouchPanelTapFrame(benchmark::State& state) {
    ShotScene scene;
    engine::World& w = scene.world();
    scene.session->shootDir = Vector3::forward;
    engine::GameObject* go = w.instantiate(TouchBallPanel::TEMPLATE);
    w.runFrames(3);
    BigBall3D* big = go->getComponent<TouchBallPanel>()->bigBall.get();
    int taps = 0;
    big->onClickHandler = [&taps](Vector2) { ++taps; };
    const Vector3 centre = big->cam->worldToScreenPoint(big->transform()->position());
    engine::InputState& input = engine::Input::state();
    input.beginFrame();
    input.press(engine::MouseButton::Primary, {centre.x + 30, centre.y - 20});
    {
        FrameShare share(state);
        for (auto _ : state) {
            big->_clicked = false;
            big->lateUpdate();
            benchmark::DoNotOptimize(big->_touchPoint);
        }
    }
    if (taps == 0) state.SkipWithError("the tap missed the ball");
}
BENCHMARK(BM_TouchPanelTapFrame);

}  // namespace

// One dribble touch's direction search, the eleven-direction fan with every cast and obstacle test, in a
// kick scene under the physics world: a team-mate carrier against four defenders and the keeper, with the
// way ahead open (every candidate is cast) and crowded (some are refused early). Each must stay under 2%
// of a 60 fps frame (333 us); the figure is printed with the run.
namespace {

using engine::Vector3;

// A camera that sees the whole half.
class WideCam : public ACam {
public:
    WideCam() {
        _minX = -24;
        _maxX = 24;
        _minZ = -20;
    }
};

engine::GameObject* body(engine::World& world, Vector3 at, float yaw, const char* layer) {
    engine::GameObject* go = world.createObject("player");
    go->setActive(false);
    go->transform()->setPosition(at);
    go->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    go->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* capsule = go->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    capsule->setCenter({0, 0.9f, 0});
    engine::GameObject* armature = world.createObject("Armature");
    armature->transform()->setParent(go->transform(), false);
    go->addComponent<APlayer>()->armatureTrans = armature->transform();
    go->setLayer(Layers::getLayerMask(layer));
    go->setActive(true);
    return go;
}

void fan(benchmark::State& state, const std::vector<Vector3>& defenders) {
    KickSession::resetStatics();
    GamePhysics::setUp();
    {
        engine::World world;
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerTemplates(world);
        KickSession* session = world.createObject("KickSession")->addComponent<KickSession>();
        auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
        buildPitch(world);
        engine::GameObject* door = world.instantiate(kDoorTemplate);
        objects->doorTrans = door->transform();
        engine::GameObject* ballObject = world.instantiate(kBallTemplate);
        objects->ball = ballObject->getComponent<Ball>();
        ballObject->getComponent<BallBody>()->setPosition({1, BallTemplate::radius, 18.5f});
        ballObject->getComponent<BallBody>()->setKinematic(true);
        engine::GameObject* camObject = world.createObject("ForwardCam");
        camObject->addComponent<engine::Camera>();
        world.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam =
            camObject->addComponent<WideCam>();

        engine::GameObject* carrier = body(world, {1, 0, 18}, 10, Layers::FRIEND);
        for (Vector3 d : defenders)
            session->enemeysAndKeeper.emplace_back(body(world, d, 180, Layers::ENEMEY));
        session->enemeysAndKeeper.emplace_back(body(world, {0, 0, 38.5f}, 180, Layers::KEEPER));
        world.runFrames(2);

        DribbleDirFinder finder;
        std::size_t free = 0;
        for (auto _ : state) {
            std::vector<Vector3> dirs =
                finder.find(*carrier->transform(), GameConfig::doorPos, session->enemeysAndKeeper,
                            GameConfig::dribbleDis, 90, Vector3::forward);
            free = dirs.size();
            benchmark::DoNotOptimize(dirs.data());
            benchmark::ClobberMemory();
        }
        state.counters["directions"] = static_cast<double>(free);
    }
    GamePhysics::tearDown();
    KickSession::resetStatics();
}

void BM_DribbleDirFinderFanOpen(benchmark::State& state) {
    fan(state, {{-8, 0, 30}, {8, 0, 31}, {-12, 0, 22}, {13, 0, 24}});
}
BENCHMARK(BM_DribbleDirFinderFanOpen);

void BM_DribbleDirFinderFanCrowded(benchmark::State& state) {
    fan(state, {{1.5f, 0, 21}, {-1.5f, 0, 20.5f}, {3.5f, 0, 18.5f}, {-2.5f, 0, 17}});
}
BENCHMARK(BM_DribbleDirFinderFanCrowded);

}  // namespace

BENCHMARK_MAIN();
