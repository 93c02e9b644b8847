/*
 * Checks the order in which a world drives components and systems through a frame, and what
 * happens to objects when they are switched off, destroyed or searched for. Most tests add a
 * recording component, step the world and compare the journal with the expected lines. The journal
 * is declared before the world so that it outlives the hooks called in teardown. Frames are 1/60 s
 * and physics steps 0.02 s, and the expected counts follow from these two numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Recorder.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Ref;
using engine::World;

namespace {

TEST(FrameCycle, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    Journal j;
    World world;
    GameObject* go = world.createObject("a");
    go->addComponent<Recorder>(j, "a");
    // Compared before any step, so both hooks must have run inside addComponent itself.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    world.step();
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate"}));
}

TEST(FrameCycle, PhasesInOrderWithPhysicsStepsBeforeUpdates) {
    Journal j;
    World world;
    world.addSystem(std::make_unique<StepRecorder>(j));
    world.createObject("a")->addComponent<Recorder>(j, "a", true);
    world.createObject("b")->addComponent<Recorder>(j, "b", true);
    world.step();                                         // 1/60 s: no physics step is due yet
    world.step();                                         // 2/60 s: one step of 0.02 s
    j.lines.erase(j.lines.begin(), j.lines.begin() + 4);  // the awake/onEnable pairs
    // The first frame has the starts but no fixed step. By the second, 0.0333 s have passed: one
    // step of 0.02 s fits and 0.0133 s is left over. Both fixedUpdates come before the system's
    // physics entry, and each phase finishes for all components before the next one begins.
    std::vector<std::string> expected = {
        "input",        "a.start",  "b.start",      "a.update",      "b.update",      "a.lateUpdate",
        "b.lateUpdate", "draw",     "input",        "a.fixedUpdate", "b.fixedUpdate", "physics",
        "a.update",     "b.update", "a.lateUpdate", "b.lateUpdate",  "draw"};
    EXPECT_EQ(j.lines, expected);
}

TEST(FrameCycle, FiftyPhysicsStepsPerSecondAtSixtyFrames) {
    Journal j;
    World world;
    world.addSystem(std::make_unique<StepRecorder>(j));
    world.runFrames(60);
    // 60 frames of 1/60 s make one second, and 1 / 0.02 = 50. Rounding that lost or gained a step
    // along the way would show here as 49 or 51.
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "physics"), 50);
}

TEST(FrameCycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        Journal* j;
        bool done = false;
        void update() override {
            // Spawns once only; without the guard the second step would add another recorder and
            // more lines.
            if (done) return;
            done = true;
            gameObject()->addComponent<Recorder>(*j, "late");
            j->add("spawned");
        }
    };
    Journal j;
    World world;
    // The journal pointer is filled in after addComponent returns. That is early enough, since
    // only update() reads it and no update runs before the first step.
    world.createObject("s")->addComponent<Spawner>()->j = &j;
    world.step();
    world.step();
    // awake inside the call, nothing more that frame; start then update in the next one
    EXPECT_EQ(j.lines, (std::vector<std::string>{"late.awake", "late.onEnable", "spawned", "late.start",
                                                 "late.update", "late.lateUpdate"}));
}

TEST(FrameCycle, ExecutionOrderPutsLowerOrderFirst) {
    // Given to the object created second, so creation order alone would put a first and the test
    // would fail without the -10.
    struct Early : Recorder {
        using Recorder::Recorder;
        int executionOrder() const override { return -10; }
    };
    Journal j;
    World world;
    world.createObject("a")->addComponent<Recorder>(j, "a");
    world.createObject("b")->addComponent<Early>(j, "b");
    world.step();
    EXPECT_LT(j.indexOf("b.update"), j.indexOf("a.update"));
    EXPECT_LT(j.indexOf("b.lateUpdate"), j.indexOf("a.lateUpdate"));
}

// Tweens move in afterUpdate and animation is evaluated in animate: both after every update and the
// routines resumed after the updates, both before any lateUpdate.
TEST(FrameCycle, SystemHooksRunBetweenUpdatesAndLateUpdates) {
    struct Hooks : engine::System {
        explicit Hooks(Journal& journal) : j(journal) {}
        void afterUpdate() override { j.add("afterUpdate"); }
        void animate() override { j.add("animate"); }
        Journal& j;
    };
    struct Waiter : Recorder {
        using Recorder::Recorder;
        void start() override {
            // The journal is passed as a parameter, not captured. A coroutine keeps its parameters
            // in its own frame, while captures live in the lambda object, a temporary that is gone
            // by the time the routine resumes a frame later.
            startRoutine([](Journal& j) -> engine::Routine {
                co_await engine::nextFrame();
                j.add("routine");
            }(journal_));
        }
    };
    Journal j;
    World world;
    world.addSystem(std::make_unique<Hooks>(j));
    world.createObject("a")->addComponent<Waiter>(j, "a");
    // This frame runs start(), which leaves the routine waiting. Clearing the journal afterwards
    // keeps only the frame in which it resumes.
    world.step();
    j.clear();
    world.step();
    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"a.update", "routine", "afterUpdate", "animate", "a.lateUpdate"}));
}

TEST(FrameCycle, InactiveObjectDefersAwakeUntilActivation) {
    Journal j;
    World world;
    GameObject* go = world.createObject("a");
    // Must come before addComponent: on an active object awake and onEnable would run at once.
    go->setActive(false);
    go->addComponent<Recorder>(j, "a");
    world.step();
    EXPECT_TRUE(j.lines.empty());
    go->setActive(true);
    // Both deferred hooks run inside setActive, with no step in between; start still waits for the
    // next frame.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    world.step();
    EXPECT_TRUE(j.has("a.start"));
}

// Switched on frames later, a component starts in the next frame, once, before its first update.
TEST(FrameCycle, AComponentSwitchedOnLaterStartsInTheNextFrame) {
    // The three ways a component can be off: by its own flag, by its object's, or through a
    // parent. Each must lead to the same journal.
    enum class Off { Component, Object, Parent };
    for (Off off : {Off::Component, Off::Object, Off::Parent}) {
        Journal j;
        World world;
        GameObject* parent = world.createObject("p");
        GameObject* go = world.createObject("a");
        go->transform()->setParent(parent->transform());
        // Added while everything is active, so awake and the first onEnable have already run. That
        // is why the list expected below begins with onEnable and has no second awake.
        auto* rec = go->addComponent<Recorder>(j, "a");
        auto switchOn = [&](bool on) {
            if (off == Off::Component) rec->setEnabled(on);
            if (off == Off::Object) go->setActive(on);
            if (off == Off::Parent) parent->setActive(on);
        };
        // Switched off before the first step, so start is still owed when the component comes
        // back.
        switchOn(false);
        world.runFrames(3);
        EXPECT_FALSE(j.has("a.start"));
        j.clear();
        switchOn(true);
        // Two frames, to show that start belongs to the first of them and does not repeat in the
        // second.
        world.runFrames(2);
        EXPECT_EQ(j.lines, (std::vector<std::string>{"a.onEnable", "a.start", "a.update", "a.lateUpdate",
                                                     "a.update", "a.lateUpdate"}))
            << static_cast<int>(off);
    }
}

// The phases and the contact delivery pass over the components whose type leaves a hook to Component.
TEST(ComponentHooks, ReadFromTheTypeThroughItsBases) {
    namespace h = engine::hooks;
    struct None : engine::Component {};
    struct Updates : engine::Component {
        void update() override {}
    };
    // Overrides nothing itself; its mask must come from the override in Updates.
    struct FromBase : Updates {};
    struct Late : FromBase {
        void lateUpdate() override {}
    };
    struct Contacts : engine::Component {
        void onCollisionStay(const engine::Collision&) override {}
        void onTriggerEnter(engine::Collider&) override {}
    };
    class Hidden : public engine::Component {
        void fixedUpdate() override {}  // not visible to the engine: taken as overridden
    };
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of macro arguments.
    EXPECT_EQ((engine::componentHooks<None, engine::Component>()), 0);
    EXPECT_EQ((engine::componentHooks<Updates, engine::Component>()), h::kUpdate);
    EXPECT_EQ((engine::componentHooks<FromBase, engine::Component>()), h::kUpdate);
    EXPECT_EQ((engine::componentHooks<Late, engine::Component>()), h::kUpdate | h::kLateUpdate);
    EXPECT_EQ((engine::componentHooks<Contacts, engine::Component>()), h::kCollisionStay | h::kTriggerEnter);
    EXPECT_EQ((engine::componentHooks<Hidden, engine::Component>()), h::kFixedUpdate);
    World world;
    // The same answer from a live object, where the hooks found for its type are asked for at run
    // time.
    EXPECT_TRUE(world.createObject("a")->addComponent<Late>()->overrides(h::kLateUpdate));
}

// However many components an object has, switching it off and destroying it reaches each of them once, in
// order.
TEST(FrameCycle, EveryComponentOfALargeObjectIsSwitchedOffAndDestroyed) {
    Journal j;
    World world;
    GameObject* go = world.createObject("a");
    std::vector<std::string> disabled, destroyed;
    for (int i = 0; i < 40; ++i) {
        go->addComponent<Recorder>(j, std::to_string(i));
        disabled.push_back(std::to_string(i) + ".onDisable");
        destroyed.push_back(std::to_string(i) + ".onDestroy");
    }
    // Drops the awake and onEnable lines, so what follows is the work of setActive alone.
    j.clear();
    go->setActive(false);
    EXPECT_EQ(j.lines, disabled);
    // Switched on again so that destruction has to disable the components first; the onEnable
    // lines this adds are cleared.
    go->setActive(true);
    j.clear();
    world.destroyImmediate(go);
    // Within one object all components are disabled before the first is destroyed: 0.onDisable to
    // 39.onDisable, then 0.onDestroy to 39.onDestroy.
    std::vector<std::string> ends = disabled;
    ends.insert(ends.end(), destroyed.begin(), destroyed.end());
    EXPECT_EQ(j.lines, ends);
}

TEST(FrameCycle, DeactivatingAParentDisablesChildren) {
    Journal j;
    World world;
    GameObject* parent = world.createObject("p");
    GameObject* child = world.createObject("c");
    child->transform()->setParent(parent->transform());
    child->addComponent<Recorder>(j, "c");
    world.step();
    parent->setActive(false);
    // The child's own flag is untouched by the parent. Only the combined state changes, so
    // switching the parent on again can restore the child.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(j.has("c.onDisable"));
    j.clear();
    world.step();
    EXPECT_TRUE(j.lines.empty());
}

// More children than a snapshot keeps inline: each is switched off, and destroyed, once and in order.
TEST(FrameCycle, EveryChildOfAWideParentIsSwitchedOffAndDestroyed) {
    Journal j;
    World world;
    GameObject* parent = world.createObject("p");
    std::vector<std::string> disabled, destroyed;
    for (int i = 0; i < 20; ++i) {
        GameObject* child = world.createObject("c");
        child->transform()->setParent(parent->transform());
        // The children share one name, so the label of the component is what tells them apart in
        // the journal.
        child->addComponent<Recorder>(j, std::to_string(i));
        disabled.push_back(std::to_string(i) + ".onDisable");
        destroyed.push_back(std::to_string(i) + ".onDestroy");
    }
    j.clear();
    parent->setActive(false);
    EXPECT_EQ(j.lines, disabled);
    parent->setActive(true);
    j.clear();
    world.destroyImmediate(parent);
    std::vector<std::string> ends;
    // Across children the order differs from that within one object: each child is disabled and
    // destroyed before the next is touched, giving 0.onDisable, 0.onDestroy, 1.onDisable and so
    // on.
    for (std::size_t i = 0; i < disabled.size(); ++i) {
        ends.push_back(disabled[i]);
        ends.push_back(destroyed[i]);
    }
    EXPECT_EQ(j.lines, ends);
    // Destroyed along with the parent, not left behind as new roots.
    EXPECT_TRUE(world.rootObjects().empty());
}

TEST(Lifetime, DestroyIsDeferredToTheEndOfTheFrame) {
    // Destroys its target in the middle of a frame and then reads it again, to see whether it is
    // still usable for the rest of that update.
    struct Killer : engine::Component {
        Ref<GameObject> target;
        bool seenAfterDestroy = false;
        void update() override {
            // A Ref turns null once its object is gone, so later updates do nothing.
            if (!target) return;
            engine::destroy(target.get());
            seenAfterDestroy = target && target->name() == "victim";
        }
    };
    Journal j;
    World world;
    GameObject* victim = world.createObject("victim");
    victim->addComponent<Recorder>(j, "v");
    Ref<GameObject> ref = victim;
    // A Ref to the component is kept too: destroying the object must clear both kinds.
    Ref<Recorder> compRef = victim->getComponent<Recorder>();
    auto* killer = world.createObject("k")->addComponent<Killer>();
    killer->target = victim;
    world.step();
    EXPECT_TRUE(killer->seenAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world.find("victim"), nullptr);
    EXPECT_TRUE(j.has("v.onDisable"));
    EXPECT_TRUE(j.has("v.onDestroy"));
}

TEST(Lifetime, DelayedDestroyWaitsForScaledTime) {
    World world;
    GameObject* go = world.createObject("x");
    Ref<GameObject> ref = go;
    world.destroy(go, 1.0f);
    // 59 frames make 59/60 s, about 0.983, which is short of the delay; the 60th reaches the full
    // second.
    world.runFrames(59);
    EXPECT_TRUE(ref);
    world.step();
    EXPECT_FALSE(ref);
}

TEST(Lifetime, DestroyingAParentDestroysChildrenAndTheirComponents) {
    Journal j;
    World world;
    GameObject* parent = world.createObject("p");
    GameObject* child = world.createObject("c");
    child->transform()->setParent(parent->transform());
    child->addComponent<Recorder>(j, "c");
    Ref<GameObject> childRef = child;
    // Only the parent is named. The child goes because it hangs below it, and the step is needed
    // because destruction waits for the end of the frame.
    world.destroy(parent);
    world.step();
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(j.has("c.onDestroy"));
    EXPECT_TRUE(world.rootObjects().empty());
}

TEST(Lifetime, RefOfARecycledSlotStaysNull) {
    World world;
    GameObject* a = world.createObject("a");
    Ref<GameObject> ref = a;
    world.destroyImmediate(a);
    GameObject* b = world.createObject("b");  // may reuse a's slot
    EXPECT_FALSE(ref);
    // A new Ref finds b even if b sits in the slot a had, while the old Ref above stays null. A
    // Ref therefore has to tell apart successive users of one slot.
    EXPECT_EQ(Ref<GameObject>(b).get(), b);
}

TEST(Lifetime, DestroyingAComponentLeavesTheObject) {
    Journal j;
    World world;
    GameObject* go = world.createObject("a");
    auto* rec = go->addComponent<Recorder>(j, "a");
    world.step();
    // Deferred like the destruction of an object, hence the second step before the checks.
    world.destroy(rec);
    world.step();
    EXPECT_EQ(go->getComponent<Recorder>(), nullptr);
    EXPECT_TRUE(j.has("a.onDestroy"));
    EXPECT_TRUE(Ref<GameObject>(go));
}

TEST(Components, FoundByTypeIncludingDerivedInChildrenAndParents) {
    struct Base : engine::Component {};
    struct Derived : Base {};
    World world;
    GameObject* root = world.createObject("root");
    GameObject* mid = world.createObject("mid");
    GameObject* leaf = world.createObject("leaf");
    // Builds root > mid > leaf, with a Base on root, a Derived on leaf and nothing on mid.
    mid->transform()->setParent(root->transform());
    leaf->transform()->setParent(mid->transform());
    auto* d = leaf->addComponent<Derived>();
    auto* b = root->addComponent<Base>();
    EXPECT_EQ(leaf->getComponent<Base>(), d);
    // The search begins with the object itself, so root's own component wins over the one further
    // down.
    EXPECT_EQ(root->getComponentInChildren<Base>(), b);
    EXPECT_EQ(mid->getComponentInChildren<Base>(), d);
    EXPECT_EQ(leaf->getComponentInParent<Base>(), d);
    // Mid has no match of its own, so the search goes on up to root.
    EXPECT_EQ(mid->getComponentInParent<Base>(), b);
    EXPECT_EQ(root->getComponentsInChildren<Base>().size(), 2u);
    // The walk without a list sees what the list holds, derived types included, in order.
    struct Other : engine::Component {};
    // Placed between the two matches to show that unrelated types are skipped without disturbing
    // the order.
    root->addComponent<Other>();
    auto* d2 = root->addComponent<Derived>();
    std::vector<Base*> walked;
    root->eachComponent<Base>([&](Base& c) { walked.push_back(&c); });
    EXPECT_EQ(walked, (std::vector<Base*>{b, d2}));
    EXPECT_EQ(walked, root->getComponents<Base>());
    leaf->setActive(false);
    // The search through children passes over inactive objects unless true is given, as in the
    // next check.
    EXPECT_EQ(mid->getComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(mid->getComponentInChildren<Base>(true), d);
}

TEST(Components, MessageTravelsUpToTheFirstReceiver) {
    struct Receiver : engine::Component {
        int got = 0;
        // Returning true ends the journey of the message; false lets it go on to the next object
        // up.
        bool onMessage(std::string_view m, const void* arg) override {
            if (m != "hit") return false;
            // The argument is an untyped pointer, so sender and receiver must agree on its type by
            // the name of the message; for "hit" it is an int.
            got = *static_cast<const int*>(arg);
            return true;
        }
    };
    World world;
    GameObject* root = world.createObject("root");
    GameObject* leaf = world.createObject("leaf");
    leaf->transform()->setParent(root->transform());
    auto* r = root->addComponent<Receiver>();
    int value = 7;
    EXPECT_TRUE(leaf->sendMessageUpwards("hit", &value));
    EXPECT_EQ(r->got, 7);
    // Root's receiver turns this one down and nothing is above it, so the call reports that nobody
    // took the message.
    EXPECT_FALSE(leaf->sendMessageUpwards("other"));
}

}  // namespace
