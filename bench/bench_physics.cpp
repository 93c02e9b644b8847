// One physics frame of a kick scene: 25 kinematic players running, a ball
// shot at the goal again and again, the pitch and the goal's posts, bar and
// trigger. Reports the time inside Bullet's step and the engine's own work
// around it (syncing transforms, contact events and their hooks).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// Runs a circle, as the animation of a kinematic player would move him.
struct Runner : Component {
    Vector3 centre{};
    float radius = 3;
    float angle = 0;
    float speed = 0.4f;  // rad/s
    void fixedUpdate() override {
        angle += speed * 0.02f;
        transform()->setPosition(centre + Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
};

// Counts the ball's contacts and shoots it at the goal again once it has settled or left.
struct Shooter : Component {
    int contacts = 0;
    int shot = 0;
    void onCollisionEnter(const Collision&) override { ++contacts; }
    void onTriggerEnter(Collider&) override { ++contacts; }
    void fixedUpdate() override {
        Rigidbody* rb = getComponent<Rigidbody>();
        Vector3 p = rb->position();
        if (shot > 0 && rb->velocity().magnitude() > 0.5f && std::fabs(p.z) < 45 && std::fabs(p.x) < 40)
            return;
        ++shot;
        float aim = static_cast<float>(shot % 7) - 3.0f;  // across the goal mouth and onto the posts
        rb->transform()->setPosition({aim * 1.5f, 0.11f, 15});
        rb->setVelocity({aim * 0.2f, 4, 22});
        rb->setAngularVelocity({0, 6, 0});
    }
};

GameObject* staticBox(World& w, const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject* go = w.createObject(name);
    go->transform()->setPosition(at);
    BoxCollider* box = go->addComponent<BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return go;
}

void buildKickScene(World& w) {
    w.createObject("pitch")->addComponent<PlaneCollider>()->setSize(70, 110);
    staticBox(w, "postLeft", {-3.72f, 1.22f, 40}, {0.12f, 2.44f, 0.12f});
    staticBox(w, "postRight", {3.72f, 1.22f, 40}, {0.12f, 2.44f, 0.12f});
    staticBox(w, "bar", {0, 2.5f, 40}, {7.56f, 0.12f, 0.12f});
    staticBox(w, "goal", {0, 1.22f, 41}, {7.32f, 2.44f, 2}, true);
    for (int i = 0; i < 25; ++i) {
        GameObject* p = w.createObject("player" + std::to_string(i));
        Rigidbody* rb = p->addComponent<Rigidbody>();
        rb->setIsKinematic(true);
        CapsuleCollider* body = p->addComponent<CapsuleCollider>();
        body->setRadius(0.3f);
        body->setHeight(1.8f);
        body->setCenter({0, 0.9f, 0});
        Runner* run = p->addComponent<Runner>();
        run->centre = {static_cast<float>(i % 5) * 6 - 12, 0, static_cast<float>(i / 5) * 6 + 10};
        run->angle = static_cast<float>(i);
    }
    GameObject* ball = w.createObject("ball");
    ball->addComponent<SphereCollider>()->setRadius(0.11f);
    Rigidbody* rb = ball->addComponent<Rigidbody>();
    rb->setMaxAngularVelocity(18);
    ball->getComponent<SphereCollider>()->material().bounciness = 0.6f;
    ball->addComponent<Shooter>();
}

void BM_PhysicsFrame(benchmark::State& state) {
    World world;
    world.timeState().targetFrameRate = 50;  // one physics step in every frame
    PhysicsWorld* physics = world.addSystem(std::make_unique<PhysicsWorld>(world));
    buildKickScene(world);
    world.runFrames(100);
    double bullet = 0, engine = 0;
    for (auto _ : state) {
        world.step();
        bullet += physics->lastStepTimes().bulletSeconds;
        engine += physics->lastStepTimes().engineSeconds;
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["bullet_us"] = bullet / frames * 1e6;
    state.counters["engine_us"] = engine / frames * 1e6;
    state.counters["engine_per_bullet"] = bullet > 0 ? engine / bullet : 0;
    state.counters["ball_contacts"] = world.find("ball")->getComponent<Shooter>()->contacts;
}
BENCHMARK(BM_PhysicsFrame);

}  // namespace

BENCHMARK_MAIN();
