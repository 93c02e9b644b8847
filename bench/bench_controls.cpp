// The player's shot input, one frame at a time, on a kick scene under the physics world: the drag in
// progress with all its aids, the touch-ball panel's moving magnified ball, and the frame of the tap.
// Each prints its share of a 60 fps frame (pct_of_frame); each must stay under 2 %.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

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
#include "controls/TouchBallPanel.h"
#include "core/ACam.h"
#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/GamePhysics.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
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

BENCHMARK_MAIN();
