// One dribble touch's direction search, the eleven-direction fan with every cast and obstacle test, in a
// kick scene under the physics world: a team-mate carrier against four defenders and the keeper, with the
// way ahead open (every candidate is cast) and crowded (some are refused early). Each must stay under 2%
// of a 60 fps frame (333 us); the figure is printed with the run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/BallTemplate.h"
#include "content/DoorTemplate.h"
#include "content/Pitch.h"
#include "content/Templates.h"
#include "controls/DribbleDirFinder.h"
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
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// A camera that sees the whole half.
class WideCam : public ACam {
public:
    // The pitch positions used below lie between x -12 and 13 and from z 17 up, well inside these
    // bounds.
    WideCam() {
        _minX = -24;
        _maxX = 24;
        _minZ = -20;
    }
};

// Builds one standing body. It stays inactive until its components, armature and layer are in
// place, so it never takes part in the world half built.
engine::GameObject* body(engine::World& world, Vector3 at, float yaw, const char* layer) {
    engine::GameObject* go = world.createObject("player");
    go->setActive(false);
    go->transform()->setPosition(at);
    go->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    // Kinematic, so gravity and contacts can't shift it and the layout stays as placed.
    go->addComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* capsule = go->addComponent<engine::CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    // Half the height of 1.8, which puts the capsule's foot at the object's origin on the ground;
    // change the two together.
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
        // The world lives in this inner block so that it is destroyed, with its objects, before
        // the physics set-up and session statics are torn down.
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
        // Resting on the ground half a metre ahead of the carrier, who stands at z 18.
        ballObject->getComponent<BallBody>()->setPosition({1, BallTemplate::radius, 18.5f});
        ballObject->getComponent<BallBody>()->setKinematic(true);
        engine::GameObject* camObject = world.createObject("ForwardCam");
        camObject->addComponent<engine::Camera>();
        world.createObject("KickSceneInit")->addComponent<KickSceneInit>()->enableCam =
            camObject->addComponent<WideCam>();

        engine::GameObject* carrier = body(world, {1, 0, 18}, 10, Layers::FRIEND);
        // The finder is handed this same list, so a body left out of it would not be passed as an
        // opponent.
        for (Vector3 d : defenders)
            session->enemeysAndKeeper.emplace_back(body(world, d, 180, Layers::ENEMEY));
        session->enemeysAndKeeper.emplace_back(body(world, {0, 0, 38.5f}, 180, Layers::KEEPER));
        // Start-up work is done here, ahead of the timed loop.
        world.runFrames(2);

        DribbleDirFinder finder;
        std::size_t free = 0;
        // The world isn't stepped inside the loop, so each pass repeats the same search on the
        // same layout. The cost of the returned vector is part of the figure.
        for (auto _ : state) {
            std::vector<Vector3> dirs =
                finder.find(*carrier->transform(), GameConfig::doorPos, session->enemeysAndKeeper,
                            GameConfig::dribbleDis, 90, Vector3::forward);
            free = dirs.size();
            benchmark::DoNotOptimize(dirs.data());
            benchmark::ClobberMemory();
        }
        // The count from the last pass, which shows whether a changed layout still leaves
        // directions open.
        state.counters["directions"] = static_cast<double>(free);
    }
    GamePhysics::tearDown();
    KickSession::resetStatics();
}

// The nearest defender, at (13, 24), is about 13.4 m from the carrier at (1, 18).
void BM_DribbleDirFinderFanOpen(benchmark::State& state) {
    fan(state, {{-8, 0, 30}, {8, 0, 31}, {-12, 0, 22}, {13, 0, 24}});
}
BENCHMARK(BM_DribbleDirFinderFanOpen);

// All four stand within about 2.5 to 3.7 m of the carrier: (3.5, 18.5) is the closest, and (-2.5,
// 17) is slightly behind him.
void BM_DribbleDirFinderFanCrowded(benchmark::State& state) {
    fan(state, {{1.5f, 0, 21}, {-1.5f, 0, 20.5f}, {3.5f, 0, 18.5f}, {-2.5f, 0, 17}});
}
BENCHMARK(BM_DribbleDirFinderFanCrowded);

}  // namespace

BENCHMARK_MAIN();
