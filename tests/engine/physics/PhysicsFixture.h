/*
 * Gives the physics tests a small world that they fill with simple shapes and step by hand.
 * TinyWorld resets the global Physics settings, sets the frame rate and adds a PhysicsWorld; its
 * helpers then create objects in that world, and steps() runs frames so that bodies move and
 * contact callbacks fire. A ContactLog on an object turns those callbacks into strings that tests
 * count or compare in order. PhysicsTest offers the same world to TEST_F cases, while tests that
 * loop over cases build a local TinyWorld for each.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

// Writes every contact and trigger hook as "hook:other" (other = the other collider's object).
class ContactLog : public engine::Component {
public:
    std::vector<std::string> lines;
    // Whole collisions are kept beside the strings, so a test can look at normals, velocities and
    // colliders after the step has ended.
    std::vector<engine::Collision> enters;

    void onCollisionEnter(const engine::Collision& c) override {
        add("enter", c);
        enters.push_back(c);
    }
    void onCollisionStay(const engine::Collision& c) override { add("stay", c); }
    void onCollisionExit(const engine::Collision& c) override { add("exit", c); }
    void onTriggerEnter(engine::Collider& other) override { lines.push_back("triggerEnter:" + other.name()); }
    void onTriggerStay(engine::Collider& other) override { lines.push_back("triggerStay:" + other.name()); }
    void onTriggerExit(engine::Collider& other) override { lines.push_back("triggerExit:" + other.name()); }

    // Compares whole lines, so "enter:ball" does not count a "triggerEnter:ball".
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }

private:
    void add(const char* hook, const engine::Collision& c) {
        // An empty collider reference is logged as "hook:?" instead of being followed.
        lines.push_back(std::string(hook) + ":" + (c.collider ? c.collider->name() : "?"));
    }
};

// A tiny world stepping physics exactly once per frame (50 frames a second, 0.02 s steps).
struct TinyWorld {
    engine::World world;
    engine::PhysicsWorld* physics = nullptr;

    TinyWorld() {
        // The settings are static and outlive a world, so layer changes made by one test would
        // reach the next; the destructor resets them again for the same reason.
        engine::Physics::resetSettings();
        world.timeState().targetFrameRate = 50;
        // The world owns the system; physics is only a borrowed pointer, valid as long as world
        // is.
        physics = world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
    }
    ~TinyWorld() { engine::Physics::resetSettings(); }

    void steps(int n) { world.runFrames(n); }

    engine::GameObject* ground(float top = 0.0f) {
        engine::GameObject* go = world.createObject("ground");
        // The box is 1 high, so its centre goes half a unit below the wanted surface: top 0 gives
        // a centre at -0.5.
        go->transform()->setPosition({0, top - 0.5f, 0});
        go->addComponent<engine::BoxCollider>()->setSize({100, 1, 100});
        return go;
    }
    // The same ground as a plane, as the pitch has it.
    engine::GameObject* groundPlane(float top = 0.0f) {
        engine::GameObject* go = world.createObject("ground");
        go->transform()->setPosition({0, top, 0});
        go->addComponent<engine::PlaneCollider>()->setSize(100, 100);
        return go;
    }
    engine::GameObject* box(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* go = world.createObject(name);
        go->transform()->setPosition(at);
        go->addComponent<engine::BoxCollider>()->setSize(size);
        return go;
    }
    engine::Rigidbody* ball(const std::string& name, engine::Vector3 at, float radius = 0.11f) {
        engine::GameObject* go = world.createObject(name);
        go->transform()->setPosition(at);
        go->addComponent<engine::SphereCollider>()->setRadius(radius);
        return go->addComponent<engine::Rigidbody>();
    }
};

class PhysicsTest : public ::testing::Test, public TinyWorld {};
