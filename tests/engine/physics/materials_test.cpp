/*
 * Checks how two touching materials yield one bounciness and one friction, first by calling the
 * combining functions directly and then by timing how a sliding crate slows down in a small world.
 */
#include "PhysicsFixture.h"

using namespace engine;

namespace {

using C = PhysicMaterialCombine;

TEST(MaterialCombine, StrongerRuleWinsAndCombinesBothValues) {
    struct Case {
        C a, b;
        float expected;  // for values 0.2 and 0.6
    };
    // The stronger of the two rules is applied to both values, in the order Average, Minimum,
    // Multiply, Maximum. Multiply against Minimum gives 0.2 * 0.6 = 0.12.
    const Case cases[] = {
        {C::Average, C::Average, 0.4f},   {C::Minimum, C::Average, 0.2f},   {C::Average, C::Minimum, 0.2f},
        {C::Multiply, C::Minimum, 0.12f}, {C::Minimum, C::Multiply, 0.12f}, {C::Maximum, C::Multiply, 0.6f},
        {C::Average, C::Maximum, 0.6f},   {C::Minimum, C::Minimum, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.a) << " with " << static_cast<int>(c.b));
        PhysicMaterial a, b;
        a.bounciness = a.dynamicFriction = 0.2f;
        b.bounciness = b.dynamicFriction = 0.6f;
        a.bounceCombine = a.frictionCombine = c.a;
        b.bounceCombine = b.frictionCombine = c.b;
        EXPECT_NEAR(combinedBounciness(a, b), c.expected, 1e-6f);
        EXPECT_NEAR(combinedBounciness(b, a), c.expected, 1e-6f);
        EXPECT_NEAR(combinedFriction(a, b, false), c.expected, 1e-6f);
    }
    PhysicMaterial grippy;
    grippy.staticFriction = 1.0f;
    grippy.dynamicFriction = 0.5f;
    // A default material has friction 0.6, so the averages are (1.0 + 0.6) / 2 = 0.8 and (0.5 +
    // 0.6) / 2 = 0.55.
    EXPECT_NEAR(combinedFriction(grippy, PhysicMaterial{}, true), 0.8f, 1e-6f);
    EXPECT_NEAR(combinedFriction(grippy, PhysicMaterial{}, false), 0.55f, 1e-6f);
}

TEST(MaterialCombine, SlidingBoxSlowsByTheCombinedFriction) {
    struct Case {
        C rule;
        float friction;  // of 0.2 on the box against the ground's default 0.6
    };
    for (Case c :
         {Case{C::Minimum, 0.2f}, Case{C::Average, 0.4f}, Case{C::Multiply, 0.12f}, Case{C::Maximum, 0.6f}}) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        TinyWorld t;
        t.ground();
        GameObject* crate = t.box("crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        PhysicMaterial& m = crate->getComponent<BoxCollider>()->material();
        m.dynamicFriction = m.staticFriction = 0.2f;
        m.frictionCombine = c.rule;
        Rigidbody* rb = crate->addComponent<Rigidbody>();
        // Without this the crate could tip, and its speed would no longer depend on friction
        // alone.
        rb->setFreezeRotation(true);
        t.steps(5);
        rb->setVelocity({4, 0, 0});
        t.steps(10);
        // Ten steps of 0.02 s make 0.2 s; with friction 0.4 the speed falls to 4 - 0.4 * 9.81 *
        // 0.2 = 3.215.
        EXPECT_NEAR(rb->velocity().x, 4 - c.friction * 9.81f * 0.2f, 0.05f);
    }
}

}  // namespace
