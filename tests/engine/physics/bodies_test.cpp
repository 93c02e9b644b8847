/*
 * Checks how bodies move under bounce, drag, forces, constraints, sleep, teleports and kinematic
 * pushes. The tests place bodies with the TinyWorld helpers, set a velocity, force or material,
 * run a fixed number of 0.02 s steps and compare position and velocity with expected values or
 * ranges. Where a test loops over cases, each pass builds a fresh TinyWorld, so nothing from one
 * case reaches the next. Bodies meant to show a single effect mostly come from floatingBall, which
 * keeps gravity out of the result.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

using Bodies = PhysicsTest;

// Height of the first rebound (centre height) of a ball falling onto the ground.
float firstReboundApex(TinyWorld& t, Rigidbody* rb) {
    // Heights seen during the fall must not count, so the apex is tracked only after the first
    // upward velocity. The loop ends at the first downward velocity after that, or after 200 steps
    // (4 s). A ball that never rises returns 0.
    bool rising = false;
    float apex = 0;
    for (int i = 0; i < 200; ++i) {
        t.steps(1);
        float vy = rb->velocity().y;
        if (vy > 0) rising = true;
        if (rising) apex = std::max(apex, rb->position().y);
        if (rising && vy < 0) break;
    }
    return apex;
}

TEST(BodiesDrop, BallBouncesByItsMaterialAndComesToRest) {
    struct Case {
        float bounciness;
        float minRatio;  // rebound over drop height, both above the resting height
        float maxRatio;
    };
    // An ideal bounce returns the square of the bounciness in height: 0.5 gives 0.25 and 0.8 gives
    // 0.64. The ranges leave room around these values for the coarse time step.
    for (Case c : {Case{0.0f, 0.0f, 0.01f}, Case{0.5f, 0.2f, 0.35f}, Case{0.8f, 0.6f, 0.75f}}) {
        SCOPED_TRACE(c.bounciness);
        TinyWorld t;
        t.ground();
        Rigidbody* rb = t.ball("ball", {0, 2, 0});
        PhysicMaterial& m = rb->gameObject()->getComponent<SphereCollider>()->material();
        m.bounciness = c.bounciness;
        // With Maximum the larger bounciness of the two materials counts, so the ground's material
        // cannot pull the ball's value down.
        m.bounceCombine = PhysicMaterialCombine::Maximum;
        // Heights are taken from the resting centre height, the radius 0.11, which makes the drop
        // 1.89 m. The clamp turns the apex of 0 from a ball that never rose into a ratio of 0
        // instead of a negative one.
        float ratio = std::max(0.0f, firstReboundApex(t, rb) - 0.11f) / (2.0f - 0.11f);
        EXPECT_GE(ratio, c.minRatio);
        EXPECT_LE(ratio, c.maxRatio);
        t.steps(1000);
        EXPECT_NEAR(rb->position().y, 0.11f, 0.005f);
        EXPECT_LT(rb->velocity().magnitude(), 1e-3f);
        EXPECT_TRUE(rb->isSleeping());
    }
}

}  // namespace

namespace {

// Moves its object a fixed step along x before every physics step, as an animation would.
struct Mover : Component {
    // 0.1 m in each 0.02 s step is 5 m/s.
    Vector3 step{0.1f, 0, 0};
    // Chooses between asking the body to move and writing the transform directly; the pushing test
    // expects the same result from both.
    bool useMovePosition = false;
    void fixedUpdate() override {
        if (useMovePosition) {
            Rigidbody* rb = getComponent<Rigidbody>();
            rb->MovePosition(rb->position() + step);
        } else {
            transform()->setPosition(transform()->position() + step);
        }
    }
};

// Only gravity is switched off. Drag stays as the body starts with it, so tests that want to rule
// it out set it to 0 themselves.
Rigidbody* floatingBall(TinyWorld& t, const std::string& name, Vector3 at) {
    Rigidbody* rb = t.ball(name, at);
    rb->setUseGravity(false);
    return rb;
}

TEST_F(Bodies, KinematicBodyPushesDynamicOneAndIgnoresVelocityWrites) {
    for (bool viaMovePosition : {true, false}) {
        SCOPED_TRACE(viaMovePosition);
        TinyWorld t;
        Rigidbody* target = floatingBall(t, "target", {1.0f, 0, 0});
        GameObject* pusher = t.box("pusher", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
        Rigidbody* kinematic = pusher->addComponent<Rigidbody>();
        kinematic->setIsKinematic(true);
        // A kinematic body must drop this write at once. Had it been kept, the pusher would climb
        // 40 m in the 20 steps, which the check on y below would show.
        kinematic->setVelocity({0, 100, 0});
        EXPECT_EQ(kinematic->velocity(), Vector3::zero);
        pusher->addComponent<Mover>()->useMovePosition = viaMovePosition;
        t.steps(20);
        // 5 m/s for about 0.4 s: the pusher travelled about 1.9 m, the ball was shoved ahead of it.
        EXPECT_NEAR(pusher->transform()->position().x, 1.9f, 0.11f);
        EXPECT_NEAR(pusher->transform()->position().y, 0.0f, 1e-5f);
        // Touching, the centres are 0.25 + 0.11 = 0.36 m apart; 0.3 leaves room for a little
        // overlap.
        EXPECT_GT(target->position().x, pusher->transform()->position().x + 0.3f);
        EXPECT_GT(target->velocity().x, 4.0f);
    }
}

TEST(BodiesLimb, LimbMovedByItsBoneBetweenStepsDeflectsTheBallItsLayerMeets) {
    for (bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        TinyWorld t;
        // Layer 8 is the foot's and 0 the ball's. The flag is passed in both passes, so the same
        // call also states that the pair collides.
        Physics::IgnoreLayerCollision(8, 0, ignored);
        // A kinematic body whose limb collider sits on a child object the animation moves.
        GameObject* player = t.world.createObject("player");
        player->addComponent<Rigidbody>()->setIsKinematic(true);
        GameObject* foot = t.world.createObject("foot");
        foot->setLayer(8);
        foot->transform()->setParent(player->transform());
        foot->transform()->setLocalPosition({-0.5f, 0, 0});
        foot->addComponent<CapsuleCollider>()->setRadius(0.06f);
        foot->getComponent<CapsuleCollider>()->setHeight(0.3f);
        // From x = -0.5, twelve moves of 0.2 m bring the foot to 1.9, well past the ball's start
        // at 0.5, so a foot that collides cannot miss it.
        foot->addComponent<Mover>()->step = {0.2f, 0, 0};  // 10 m/s
        Rigidbody* target = floatingBall(t, "ball", {0.5f, 0, 0});
        t.steps(12);
        if (ignored) {
            EXPECT_EQ(target->velocity(), Vector3::zero);
        } else {
            EXPECT_GT(target->velocity().x, 8.0f);
        }
    }
}

TEST(BodiesFast, FastBallNeitherTunnelsThroughAPostNorIgnoresTheLayerMatrix) {
    for (bool postIgnored : {false, true}) {
        SCOPED_TRACE(postIgnored);
        TinyWorld t;
        Physics::setLayerName(8, "door");
        Physics::IgnoreLayerCollision(8, 0, postIgnored);
        t.box("post", {0, 0, 5}, {0.12f, 2.4f, 0.12f})->setLayer(8);
        Rigidbody* rb = t.ball("ball", {0, 0, 0});
        rb->setUseGravity(false);
        rb->gameObject()->getComponent<Collider>()->material().bounciness = 0.5f;
        // The ball's centre would end its steps at z = 4.8 and then 5.6, while the post spans 4.94
        // to 5.06. With a radius of 0.11 neither position overlaps the post, so checking only the
        // end of each step would miss the hit.
        rb->setVelocity({0, 0, 40});  // 0.8 m a step against a 0.12 m post
        t.steps(10);
        if (postIgnored) {
            EXPECT_NEAR(rb->position().z, 8.0f, 1e-3f);  // straight through, at full speed
        } else {
            EXPECT_LT(rb->position().z, 5.0f);
            EXPECT_LT(rb->velocity().z, -5.0f);  // bounced back
        }
    }
}

TEST_F(Bodies, KinematicPlacedFarAwayDoesNotLaunchWhatItLandsOn) {
    Rigidbody* target = ball("target", {20, 0, 0});
    target->setUseGravity(false);
    GameObject* block = box("block", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    block->addComponent<Rigidbody>()->setIsKinematic(true);
    // Stepping first makes the jump below a change from a pose already simulated, not a starting
    // pose.
    steps(2);
    // The block's near face lands at 20.05 and the ball reaches to 20.11, so the two overlap.
    // Pushing them apart may move the ball a little, which is why the limit is 5 m/s and not zero.
    block->transform()->setPosition({20.3f, 0, 0});  // 1000 m/s if it were a move
    steps(5);
    EXPECT_LT(target->velocity().magnitude(), 5.0f);
}

TEST_F(Bodies, DragAndAngularDragDampPerStep) {
    struct Case {
        float drag;
        float angularDrag;
    };
    for (Case c : {Case{0, 0}, Case{0.5f, 0.05f}, Case{4, 2}}) {
        SCOPED_TRACE(c.drag);
        TinyWorld t;
        Rigidbody* rb = floatingBall(t, "ball", {0, 5, 0});
        rb->setDrag(c.drag);
        rb->setAngularDrag(c.angularDrag);
        rb->setVelocity({10, 0, 0});
        rb->setAngularVelocity({0, 4, 0});
        t.steps(10);
        // Each step divides the velocity by 1 + 0.02 * drag. Drag 4 gives 1.08 a step, so 10 m/s
        // falls to about 4.63 after ten steps; a true exponential decay would give 4.49 and fail.
        EXPECT_NEAR(rb->velocity().x, 10 / std::pow(1 + 0.02f * c.drag, 10.0f), 1e-3f);
        EXPECT_NEAR(rb->angularVelocity().y, 4 / std::pow(1 + 0.02f * c.angularDrag, 10.0f), 1e-3f);
    }
}

TEST_F(Bodies, MaxAngularVelocityCapsTheSpin) {
    Rigidbody* capped = floatingBall(*this, "capped", {0, 5, 0});
    Rigidbody* free = floatingBall(*this, "free", {3, 5, 0});
    for (Rigidbody* rb : {capped, free}) {
        rb->setAngularDrag(0);
        rb->setAngularVelocity({30, 40, 0});
    }
    capped->setMaxAngularVelocity(18);
    steps(1);
    EXPECT_NEAR(capped->angularVelocity().magnitude(), 18.0f, 1e-3f);
    // The cap must shorten the vector and keep its direction: 30 / 50 = 0.6. Clamping each axis by
    // itself would give (18, 18, 0) and a share of 0.71.
    EXPECT_NEAR(capped->angularVelocity().normalized().x, 0.6f, 1e-4f);
    // The uncapped body keeps its full 50 rad/s, which shows that the limit belongs to one body
    // and not to the world.
    EXPECT_NEAR(free->angularVelocity().magnitude(), 50.0f, 1e-3f);
    // Spin gained from a torque has to respect the cap too, not only a velocity written directly.
    capped->AddTorque({0, 0, 1000}, ForceMode::VelocityChange);
    steps(1);
    EXPECT_LE(capped->angularVelocity().magnitude(), 18.0f + 1e-3f);
}

TEST_F(Bodies, FrozenAxesStayPut) {
    struct Case {
        RigidbodyConstraints constraints;
        Vector3 moves;  // 1 where the position may change
        Vector3 spins;  // 1 where the angular velocity may be non-zero
    };
    const Case cases[] = {
        {RigidbodyConstraints::None, {1, 1, 1}, {1, 1, 1}},
        {static_cast<RigidbodyConstraints>(80), {1, 1, 1}, {0, 1, 0}},  // rotation about x and z frozen
        {RigidbodyConstraints::FreezeRotation, {1, 1, 1}, {0, 0, 0}},
        {RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationY, {1, 0, 1}, {1, 0, 1}},
        {RigidbodyConstraints::FreezeAll, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.constraints));
        TinyWorld t;
        Rigidbody* rb = t.ball("ball", {0, 5, 0});
        rb->setConstraints(c.constraints);
        // Gravity stays on in this test and supplies the motion along y that this velocity lacks.
        rb->setVelocity({1, 0, 1});
        rb->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
        t.steps(5);
        Vector3 moved = rb->position() - Vector3{0, 5, 0};
        Vector3 w = rb->angularVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing two truth values checks both directions: a free axis that stays still
            // fails just as a frozen one that moves.
            EXPECT_EQ(std::fabs(moved[axis]) > 1e-4f, c.moves[axis] == 1) << "axis " << axis;
            EXPECT_EQ(std::fabs(w[axis]) > 1e-4f, c.spins[axis] == 1) << "axis " << axis;
        }
    }
}

TEST_F(Bodies, ForceModesChangeVelocityInTheNextStep) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for 10 units along x on a 2 kg body
    };
    // Force and Impulse divide by the 2 kg mass, Force and Acceleration scale with the 0.02 s
    // step. Ten units therefore give 0.1, 0.2, 5 and 10 m/s.
    for (Case c : {Case{ForceMode::Force, 10 / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 10 * 0.02f},
                   Case{ForceMode::Impulse, 10 / 2.0f}, Case{ForceMode::VelocityChange, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TinyWorld t;
        Rigidbody* rb = floatingBall(t, "ball", {0, 5, 0});
        rb->setMass(2);
        rb->setDrag(0);
        t.steps(1);
        rb->AddForce({10, 0, 0}, c.mode);
        // AddForce only queues its effect; the velocity must not change before the next step.
        EXPECT_EQ(rb->velocity().x, 0.0f);
        t.steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f);
        t.steps(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f);  // forces last one step
    }
}

TEST_F(Bodies, GravityIsPerBodyAndNineEightyOne) {
    Rigidbody* falling = ball("falling", {0, 50, 0});
    Rigidbody* floating = floatingBall(*this, "floating", {5, 50, 0});
    falling->setDrag(0);
    steps(50);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position, so the fall is 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50)
    // = 5.003 m, where the exact curve gives 4.905. The factor 1.02 is 51 / 50.
    EXPECT_NEAR(falling->position().y, 50 - 0.5f * 9.81f * 1.02f,
                0.01f);  // semi-implicit Euler over 50 steps
    EXPECT_EQ(floating->position().y, 50.0f);
    EXPECT_EQ(physics->gravity(), (Vector3{0, -9.81f, 0}));
}

TEST_F(Bodies, TransformAndBodyStayInSync) {
    Rigidbody* rb = floatingBall(*this, "ball", {0, 5, 0});
    rb->setDrag(0);
    rb->setVelocity({1, 0, 0});
    steps(10);
    EXPECT_NEAR(rb->transform()->position().x, 0.2f, 1e-5f);
    // Game code placing the body teleports it; the velocity stays.
    rb->transform()->setPosition({10, 5, 0});
    steps(1);
    EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    // On a dynamic body this places it at -4, and the kept velocity of 1 m/s still adds its 0.02 m
    // in the same step, hence -3.98.
    rb->MovePosition({-4, 5, 0});
    steps(1);
    EXPECT_NEAR(rb->position().x, -3.98f, 1e-5f);
    rb->setAngularVelocity({0, Mathf::PI, 0});
    rb->setAngularDrag(0);
    steps(25);  // half a second: a quarter turn about y
    EXPECT_NEAR(Quaternion::Angle(rb->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
}

TEST_F(Bodies, KinematicSwitchDropsTheVelocity) {
    Rigidbody* rb = floatingBall(*this, "ball", {0, 5, 0});
    rb->setVelocity({3, 0, 0});
    steps(1);
    rb->setIsKinematic(true);
    EXPECT_EQ(rb->velocity(), Vector3::zero);
    steps(3);
    float x = rb->position().x;
    rb->setIsKinematic(false);
    // Going back to dynamic must not bring the old 3 m/s back; the steps that follow confirm that
    // the body stays where it was.
    EXPECT_EQ(rb->velocity(), Vector3::zero);
    steps(3);
    EXPECT_NEAR(rb->position().x, x, 1e-6f);
}

TEST_F(Bodies, SleepStopsTheBodyUntilWoken) {
    Rigidbody* rb = ball("ball", {0, 5, 0});
    steps(2);
    rb->sleep();
    EXPECT_TRUE(rb->isSleeping());
    // Gravity is on and the ball hangs in mid-air, so only sleep keeps it from falling here.
    steps(10);
    EXPECT_TRUE(rb->isSleeping());
    float y = rb->position().y;
    rb->wakeUp();
    steps(10);
    EXPECT_FALSE(rb->isSleeping());
    // Ten steps from rest fall about 0.22 m, so 0.1 m is clearly motion and not noise.
    EXPECT_LT(rb->position().y, y - 0.1f);
}

TEST_F(Bodies, ChildCollidersFormOneBodyWithItsCentreOfMass) {
    GameObject* root = world.createObject("dumbbell");
    root->transform()->setPosition({0, 3, 0});
    // The body is added before any collider exists, so it has to take in the child colliders that
    // join below it later.
    Rigidbody* rb = root->addComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject* end = world.createObject("end");
        end->transform()->setParent(root->transform());
        end->transform()->setLocalPosition({x, 0, 0});
        // Volume grows with the cube of the radius, so 0.2 and 0.4 give 1 : 8, and the centre lies
        // at (-1 * 1 + 1 * 8) / 9 = 7/9.
        end->addComponent<SphereCollider>()->setRadius(x < 0 ? 0.2f : 0.4f);
    }
    steps(1);
    // Volumes 1 : 8 put the centre of mass at 7/9 m toward the bigger end.
    EXPECT_NEAR(rb->worldCenterOfMass().x, 7.0f / 9.0f, 1e-4f);
    ground();
    steps(300);
    // It lies on both spheres, the small one touching the ground only after the big one tipped it.
    EXPECT_NEAR(root->transform()->position().y, 0.4f, 0.2f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

TEST_F(Bodies, SameInputsGiveTheSameResults) {
    auto run = [] {
        TinyWorld t;
        t.ground();
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 6; ++i) {
            // Neighbours start 0.3 m apart in height, more than the 0.22 m diameter, so no two
            // balls overlap at the start.
            balls.push_back(t.ball("b" + std::to_string(i), {0.05f * i, 1.0f + 0.3f * i, 0.03f * i}));
            balls.back()->setVelocity({1.0f - 0.3f * i, 0, 0.5f});
        }
        t.steps(120);
        std::vector<float> out;
        for (Rigidbody* b : balls) {
            Vector3 p = b->position();
            Quaternion q = b->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    // No tolerance is given: the floats must be equal one by one, so neither the order of solving
    // nor anything left over from the first run may change the second.
    EXPECT_EQ(run(), run());
}

}  // namespace

namespace {

// The largest number of contact points the ball reported in any one step.
struct ContactWidth : Component {
    // Stays 0 if no stay is ever reported, so the final check for exactly 1 also proves that the
    // ball was in contact.
    std::size_t widest = 0;
    void onCollisionStay(const Collision& c) override { widest = std::max(widest, c.contacts.size()); }
};

TEST_F(Bodies, RollingBallOnABoxTouchesAtOnePointAndSlowsToRest) {
    ground();
    Rigidbody* rb = ball("ball", {0, 0.11f, 0});
    rb->setMass(0.0062f);
    rb->setMaxAngularVelocity(18);
    // Stands in for the rolling resistance a real ball meets, which the engine lacks.
    rb->setAngularDrag(0.5f);
    rb->gameObject()->getComponent<SphereCollider>()->material().bounciness = 0.8f;
    auto* width = rb->gameObject()->addComponent<ContactWidth>();
    steps(5);
    rb->setVelocity({6, 0, 0});
    float slowest = 6;
    for (int i = 0; i < 1500; ++i) {
        steps(1);
        float speed = rb->velocity().magnitude();
        // Once rolling, nothing may push the ball faster again.
        if (i > 50) {
            // Compared with the slowest speed so far and not with the previous step, so that many
            // tiny gains cannot add up unnoticed. The first 51 steps are exempt, as the ball still
            // slides before friction makes it roll.
            ASSERT_LE(speed, slowest + 1e-4f) << "step " << i;
        }
        slowest = std::min(slowest, speed);
    }
    EXPECT_EQ(width->widest, 1u);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(rb->position().y, 0.11f, 1e-3f);
}

}  // namespace
