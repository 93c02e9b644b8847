/*
 * Checks which contact and trigger callbacks reach which objects, in what order and with what
 * data. The tests put a ContactLog on one or both sides of a pair, step the world, and read the
 * first, last and counted lines to follow enter, stay and exit. Some act from inside a callback,
 * by destroying objects, changing velocities or adding systems. Others switch colliders, layers or
 * the layer matrix between steps and expect the following steps to honour it; there the pair count
 * of the last step also tells whether a filtered pair was examined at all.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

using Contacts = PhysicsTest;

ContactLog* logOn(GameObject* go) {
    return go->addComponent<ContactLog>();
}

// Returns its argument, so it can be wrapped around ball() in one expression.
Rigidbody* floating(Rigidbody* rb, Vector3 velocity) {
    rb->setUseGravity(false);
    rb->setVelocity(velocity);
    return rb;
}

TEST_F(Contacts, BallThroughATriggerBoxEntersAndExitsOnce) {
    GameObject* zone = box("zone", {2, 0, 0}, {1, 1, 1});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    // At 0.1 m a step the ball overlaps the zone (x from 1.5 to 2.5) while its centre is between
    // about 1.39 and 2.61. That is some 12 of the 40 steps, enough for more than three stays with
    // time left to exit.
    Rigidbody* rb = floating(ball("ball", {0, 0, 0}), {5, 0, 0});
    ContactLog* ballLog = logOn(rb->gameObject());
    ContactLog* zoneLog = logOn(zone);
    steps(40);
    // Both sides must hear the pair, each naming the other one.
    for (auto [log, other] : {std::pair{ballLog, "zone"}, std::pair{zoneLog, "ball"}}) {
        EXPECT_EQ(log->count(std::string("triggerEnter:") + other), 1);
        EXPECT_EQ(log->count(std::string("triggerExit:") + other), 1);
        EXPECT_GT(log->count(std::string("triggerStay:") + other), 3);
        EXPECT_EQ(log->lines.front(), std::string("triggerEnter:") + other);
        EXPECT_EQ(log->lines.back(), std::string("triggerExit:") + other);
    }
    EXPECT_EQ(rb->velocity(), (Vector3{5, 0, 0}));  // a trigger does not push
}

TEST(ContactRules, TriggersNeedABodyOnOneSideAndTwoTriggersNeverPair) {
    // Static stands for a collider without a Rigidbody.
    enum Kind { Static, Kinematic, Dynamic };
    struct Side {
        Kind kind;
        bool trigger;
    };
    struct Case {
        Side a, b;
        const char* expected;  // the kind of event A hears, or "" for none
    };
    // Two rules cover the table. A trigger event needs exactly one trigger in the pair and a
    // Rigidbody on at least one side, kinematic or not. A collision needs two solid colliders and
    // at least one dynamic body.
    const Case cases[] = {
        {{Static, true}, {Static, false}, ""},
        {{Static, true}, {Kinematic, false}, "trigger"},
        {{Kinematic, true}, {Static, false}, "trigger"},
        {{Static, true}, {Dynamic, true}, ""},
        {{Dynamic, false}, {Static, false}, "collision"},
        {{Kinematic, false}, {Static, false}, ""},
        {{Kinematic, false}, {Kinematic, false}, ""},
        {{Kinematic, false}, {Dynamic, false}, "collision"},
        {{Dynamic, true}, {Dynamic, false}, "trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.kind << c.a.trigger << " with " << c.b.kind << c.b.trigger);
        TinyWorld t;
        ContactLog* log = nullptr;
        for (const Side& s : {c.a, c.b}) {
            // log is still null in the first pass only, so it also selects name and place: "a" at
            // 0 and "b" at 0.4. With sides of 0.5 the boxes overlap by 0.1 from the start, and no
            // motion is needed.
            GameObject* go = t.box(log ? "b" : "a", {log ? 0.4f : 0.0f, 0, 0}, {0.5f, 0.5f, 0.5f});
            go->getComponent<BoxCollider>()->setIsTrigger(s.trigger);
            if (s.kind != Static) {
                Rigidbody* rb = go->addComponent<Rigidbody>();
                rb->setIsKinematic(s.kind == Kinematic);
                rb->setUseGravity(false);
            }
            if (!log) log = logOn(go);
        }
        t.steps(3);
        // The first line decides the kind. rfind with position 0 tests for a prefix, and the
        // collision hooks are logged as enter, stay or exit, so none of them begins with
        // "trigger".
        std::string heard = log->lines.empty()                            ? ""
                            : log->lines.front().rfind("trigger", 0) == 0 ? "trigger"
                                                                          : "collision";
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(Contacts, EnterStayAndExitFollowTheTouchingPair) {
    GameObject* g = ground();
    Rigidbody* rb = ball("ball", {0, 0.3f, 0});
    ContactLog* groundLog = logOn(g);
    // The ball falls 0.19 m in about 0.2 s, or ten steps, which leaves most of the 60 for settling
    // and staying.
    steps(60);
    ASSERT_FALSE(groundLog->lines.empty());
    EXPECT_EQ(groundLog->lines.front(), "enter:ball");
    EXPECT_EQ(groundLog->count("enter:ball"), 1);
    EXPECT_EQ(groundLog->lines.back(), "stay:ball");
    int stays = groundLog->count("stay:ball");
    steps(5);
    // Exactly one stay is due per step while the pair touches; a skipped or doubled callback would
    // change the sum.
    EXPECT_EQ(groundLog->count("stay:ball"), stays + 5);
    rb->transform()->setPosition({0, 2, 0});
    steps(2);
    EXPECT_EQ(groundLog->lines.back(), "exit:ball");
    EXPECT_EQ(groundLog->count("exit:ball"), 1);
}

TEST_F(Contacts, HeadOnHitReportsTheRelativeVelocityFromBeforeTheStep) {
    Rigidbody* a = floating(ball("a", {-1, 0, 0}), {5, 0, 0});
    Rigidbody* b = floating(ball("b", {1, 0, 0}), {-5, 0, 0});
    a->gameObject()->getComponent<Collider>()->material().bounciness = 0.5f;
    ContactLog* logA = logOn(a->gameObject());
    ContactLog* logB = logOn(b->gameObject());
    // The gap of 1.78 m closes by 0.2 m a step, so the hit falls in the ninth step and the rest
    // leaves time to bounce apart.
    steps(20);
    ASSERT_EQ(logA->enters.size(), 1u);
    ASSERT_EQ(logB->enters.size(), 1u);
    const Collision& hitA = logA->enters[0];
    // Relative velocity is the other body's minus one's own: -5 - 5 = -10 for a, and +10 for b.
    // Taken after the bounce it would be smaller and of opposite sign.
    EXPECT_TRUE(Vector3::Approximately(hitA.relativeVelocity, {-10, 0, 0}, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(logB->enters[0].relativeVelocity, {10, 0, 0}, 1e-3f));
    EXPECT_EQ(hitA.rigidbody.get(), b);
    EXPECT_EQ(hitA.gameObject(), b->gameObject());
    ASSERT_GE(hitA.contactCount(), 1);
    const ContactPoint& p = hitA.GetContact(0);
    EXPECT_TRUE(Vector3::Approximately(p.normal, {-1, 0, 0}, 1e-3f));  // from b toward a
    EXPECT_NEAR(p.point.x, 0.0f, 0.01f);
    EXPECT_EQ(p.thisCollider.get(), a->gameObject()->getComponent<Collider>());
    EXPECT_EQ(p.otherCollider.get(), b->gameObject()->getComponent<Collider>());
    EXPECT_NEAR(logB->enters[0].GetContact(0).normal.x, 1.0f, 1e-3f);
    EXPECT_EQ(logA->count("exit:b"), 1);  // they bounce apart
}

TEST_F(Contacts, ColliderOnAChildReportsToItsObjectAndToTheBodys) {
    GameObject* g = ground();
    GameObject* root = world.createObject("player");
    root->transform()->setPosition({0, 0.5f, 0});
    Rigidbody* rb = root->addComponent<Rigidbody>();
    GameObject* foot = world.createObject("foot");
    foot->transform()->setParent(root->transform(), false);
    // The foot's centre is at height 0.2 with radius 0.1, so it has 0.1 m to fall before it
    // touches the ground.
    foot->transform()->setLocalPosition({0, -0.3f, 0});
    foot->addComponent<SphereCollider>()->setRadius(0.1f);
    ContactLog* rootLog = logOn(root);
    ContactLog* footLog = logOn(foot);
    ContactLog* groundLog = logOn(g);
    steps(30);
    EXPECT_EQ(rootLog->count("enter:ground"), 1);
    EXPECT_EQ(footLog->count("enter:ground"), 1);
    // Two objects on the player's side hear this contact, but the ground must hear it once.
    ASSERT_EQ(groundLog->enters.size(), 1u);
    const Collision& c = groundLog->enters[0];
    EXPECT_EQ(c.collider.get(), foot->getComponent<Collider>());
    EXPECT_EQ(c.rigidbody.get(), rb);
    // The collider names the child that touched, while gameObject() and transform() lead to the
    // object that carries the body.
    EXPECT_EQ(c.gameObject(), root);
    EXPECT_EQ(c.transform(), root->transform());
}

TEST(ContactLeaving, ColliderThatLeavesEndsItsPairsWithOneExit) {
    enum Way { Disable, Deactivate, DestroyCollider, DestroyObject };
    for (Way way : {Disable, Deactivate, DestroyCollider, DestroyObject}) {
        SCOPED_TRACE(way);
        TinyWorld t;
        ContactLog* groundLog = t.ground()->addComponent<ContactLog>();
        // Placed at its resting height, the ball touches the ground from the start and the pair is
        // soon in its stay phase.
        Rigidbody* rb = t.ball("ball", {0, 0.11f, 0});
        t.steps(10);
        ASSERT_EQ(groundLog->lines.back(), "stay:ball");
        Collider* c = rb->gameObject()->getComponent<Collider>();
        if (way == Disable) c->setEnabled(false);
        if (way == Deactivate) rb->gameObject()->setActive(false);
        if (way == DestroyCollider) destroy(c);
        if (way == DestroyObject) destroy(rb->gameObject());
        EXPECT_EQ(groundLog->count("exit:ball"), 0);  // nothing before the frame ends or the next step
        // The ball, its body and c may be gone after this, so only the ground's log is read from
        // here on.
        t.steps(3);
        // The exit has to name the ball even when its collider or object was destroyed. It must
        // therefore be sent while the collider can still be reached, or the log would write
        // "exit:?".
        EXPECT_EQ(groundLog->count("exit:ball"), 1);
        EXPECT_EQ(groundLog->lines.back(), "exit:ball");
    }
}

TEST_F(Contacts, ReenabledColliderEntersAgain) {
    ContactLog* groundLog = logOn(ground());
    Rigidbody* rb = ball("ball", {0, 0.11f, 0});
    steps(5);
    Collider* c = rb->gameObject()->getComponent<Collider>();
    c->setEnabled(false);
    // Both switches happen between two steps, so no step ever runs with the collider off. The old
    // pair must still be closed before a new one opens, instead of going on as a stay.
    c->setEnabled(true);
    steps(1);
    // Taking the last two lines is valid because the five steps before have already logged an
    // enter and several stays.
    std::vector<std::string> tail(groundLog->lines.end() - 2, groundLog->lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"exit:ball", "enter:ball"}));
}

TEST_F(Contacts, HandlersMayDestroyObjectsAndChangeVelocities) {
    struct Destroyer : Component {
        void onCollisionEnter(const Collision& c) override {
            // destroy() does not remove the object at once, so the log that sits after this
            // component on the ground still hears the enter. No stay may follow it.
            if (c.gameObject()->name() == "doomed") destroy(c.gameObject());
        }
    };
    struct Kicker : Component {
        void onCollisionEnter(const Collision&) override {
            getComponent<Rigidbody>()->setVelocity({0, 7, 0});
        }
    };
    struct Vanisher : Component {
        // Unlike destroy(), this removes the object in the middle of the callback, while the same
        // event is still due to the zone's log.
        void onTriggerEnter(Collider& other) override { world().destroyImmediate(other.gameObject()); }
    };
    GameObject* g = ground();
    g->addComponent<Destroyer>();
    ContactLog* groundLog = logOn(g);
    // A Ref turns false once its object is destroyed; a raw pointer could not be tested after the
    // steps.
    Ref<GameObject> doomed = ball("doomed", {0, 0.3f, 0})->gameObject();
    Rigidbody* kicked = ball("kicked", {2, 0.3f, 0});
    kicked->gameObject()->addComponent<Kicker>();
    GameObject* zone = box("zone", {-3, 0.3f, 0}, {1, 1, 1});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    zone->addComponent<Vanisher>();
    ContactLog* zoneLog = logOn(zone);
    Ref<GameObject> vanishing = floating(ball("vanishing", {-4.5f, 0.3f, 0}), {5, 0, 0})->gameObject();
    steps(20);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(vanishing);
    EXPECT_EQ(groundLog->count("enter:doomed"), 1);
    EXPECT_EQ(groundLog->count("stay:doomed"), 0);
    // The vanisher came first and took the ball: the log only learns that the pair ended.
    EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"triggerExit:vanishing"});
    // A velocity set in a callback must survive the step. At 7 m/s the ball would rise about 2.5
    // m, so it is still high in the air when the 20 steps end.
    EXPECT_GT(kicked->position().y, 0.5f);
}

TEST_F(Contacts, AHandlerMayPlugInASystemThatTakesPartFromThatStepOn) {
    // A module's first use from a contact (a tween started when the ball hits a target) adds a system while
    // the world is walking its systems.
    struct Counting : System {
        int steps = 0;
        int frames = 0;
        void fixedStep(float) override { ++steps; }
        void endFrame() override { ++frames; }
    };
    struct PlugIn : Component {
        // The world owns the systems; these pointers only allow the test to read the counters
        // later.
        std::vector<Counting*> added;
        void onCollisionEnter(const Collision&) override {
            for (int i = 0; i < 8; ++i)  // enough to move the vector whatever its spare room
                added.push_back(world().addSystem(std::make_unique<Counting>()));
        }
    };
    PlugIn* plug = ground()->addComponent<PlugIn>();
    ball("ball", {0, 0.3f, 0});
    // Stops after the frame whose contact added the systems, so the counters below cover exactly
    // that frame. The limit of 30 ends the loop if no contact comes.
    for (int frame = 0; frame < 30 && plug->added.empty(); ++frame)
        steps(1);
    ASSERT_EQ(plug->added.size(), 8u);
    for (Counting* c : plug->added) {
        // The systems are added while the physics step is running, yet they still get their own
        // fixedStep and endFrame in that same frame.
        EXPECT_EQ(c->steps, 1);  // the step whose contact added it
        EXPECT_EQ(c->frames, 1);
    }
    steps(2);
    // One step from the frame that added it plus the two just run.
    EXPECT_EQ(plug->added.back()->steps, 3);
}

TEST_F(Contacts, LayerMatrixKeepsLayersApartAndRunTimeChangesCountNextStep) {
    Physics::setLayerName(8, "ball");
    Physics::setLayerName(9, "onlyCollideGround");
    Physics::IgnoreLayerCollision(8, LayerMask::NameToLayer("Default"));
    GameObject* g = ground();
    ContactLog* groundLog = logOn(g);
    Rigidbody* rb = ball("ball", {0, 0.11f, 0});
    Rigidbody* blocker = floating(ball("blocker", {0, 0.5f, 0}), {0, 0, 0});
    // Layer 9 is not ignored against Default, so the ball still rests on the ground although layer
    // 8 would not.
    rb->gameObject()->setLayer(9);
    steps(10);
    EXPECT_NEAR(rb->position().y, 0.11f, 0.01f);
    EXPECT_NEAR(blocker->position().y, 0.5f, 1e-4f);
    // On "ball" it no longer meets the Default ground: it leaves the contact and falls.
    rb->gameObject()->setLayer(8);
    steps(2);
    EXPECT_EQ(groundLog->lines.back(), "exit:ball");
    steps(20);
    // About 22 steps of free fall cover roughly 1 m, taking the ball from 0.11 to near -0.9, far
    // below the limit.
    EXPECT_LT(rb->position().y, -0.5f);
    // The matrix itself may change while bodies touch, too.
    Physics::IgnoreLayerCollision(8, LayerMask::NameToLayer("Default"), false);
    rb->transform()->setPosition({0, 0.11f, 0});
    // A teleport keeps the velocity, and the ball is falling at over 4 m/s by now; without this it
    // would strike the ground at that speed.
    rb->setVelocity(Vector3::zero);
    steps(10);
    EXPECT_NEAR(rb->position().y, 0.11f, 0.01f);
}

// Layer pairs the matrix keeps apart never reach the narrow phase: a player's
// ball sensor over the ground, and a body whose solids all sit on such a layer.
TEST_F(Contacts, PairsTheMatrixKeepsApartNeverReachTheNarrowPhase) {
    constexpr int kSensor = 8;
    Physics::IgnoreLayerCollision(kSensor, 0);
    ContactLog* groundLog = logOn(ground());
    // Reads the count of the latest step each time it is called, so it must follow the steps it is
    // meant to judge.
    auto pairs = [&] { return physics->lastStepCounts().pairs; };
    ball("ball", {0, 0.11f, 0});
    steps(3);
    // The later counts build on this one pair, so the test stops here if the baseline is wrong.
    ASSERT_EQ(pairs(), 1);  // the ball on the ground

    GameObject* player = world.createObject("player");
    player->transform()->setPosition({5, 0, 0});
    player->addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* sensor = world.createObject("sensor");
    sensor->transform()->setParent(player->transform(), false);
    sensor->setLayer(kSensor);
    auto* volume = sensor->addComponent<CapsuleCollider>();
    volume->setIsTrigger(true);
    volume->setCenter({0, 1, 0});
    // Height and radius are both 0.3, so the ball just touches the ground and only the layer
    // matrix can keep the pair out.
    Rigidbody* ghost = ball("ghost", {-5, 0.3f, 0}, 0.3f);
    ghost->gameObject()->setLayer(kSensor);
    // With its layer ignoring the ground, gravity would pull it through and out of reach before
    // the matrix changes below.
    ghost->setUseGravity(false);
    steps(3);
    EXPECT_EQ(pairs(), 1);
    EXPECT_EQ(groundLog->count("triggerEnter:sensor"), 0);

    // Layer changes at run time are honoured from the next step.
    sensor->setLayer(0);
    steps(1);
    // The resting ball and the sensor, each with the ground.
    EXPECT_EQ(pairs(), 2);
    EXPECT_EQ(groundLog->count("triggerEnter:sensor"), 1);
    sensor->setLayer(kSensor);
    steps(1);
    // Leaving by a layer change ends the pair like any other parting: the count drops and the log
    // gets its exit.
    EXPECT_EQ(pairs(), 1);
    EXPECT_EQ(groundLog->lines.back(), "triggerExit:sensor");

    // So are matrix changes, for compounds as for single colliders.
    Physics::IgnoreLayerCollision(kSensor, 0, false);
    steps(1);
    // Ball, sensor and ghost now all meet the ground. The sensor reports as a trigger, the ghost
    // as a collision.
    EXPECT_EQ(pairs(), 3);
    EXPECT_EQ(groundLog->count("enter:ghost"), 1);
    Physics::IgnoreLayerCollision(kSensor, 0);
    // The matrix shuts layer 8 out again while the ghost leaves that layer before the next step.
    // Its pair must go on and only the sensor's end, which makes two.
    ghost->gameObject()->setLayer(0);
    steps(1);
    EXPECT_EQ(pairs(), 2);
}

}  // namespace
