/*
 * Builds the field player, the keeper and the wall player in an otherwise empty world and measures
 * the finished hierarchy: tags, layers, collider states, marker heights and hand positions. Parts
 * are looked up by path from the body's root, so a renamed or reparented object fails here by its
 * path. Where a pose matters, a state is played on the animator and the world is run for some
 * frames before bones or collider bounds are read again.
 */
#include <gtest/gtest.h>

#include "content/BodyRig.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/LogCapture.h"

using engine::Transform;
using engine::Vector3;

namespace {

// GoogleTest makes a new fixture for each test, so no test sees another's bodies; the physics
// settings are reached through a shared object instead and are filled in before each test.
class BodyRig : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = engine::PhysicsSettings::get();
        // The tests compare layers by number, 10 on the keeper and 11 on the ball sensor, so these
        // indices and the expectations must change together.
        s.layerNames[10] = "keeper";
        s.layerNames[11] = "ballTrigger";
    }

    // A missing part is reported with its path and null is still returned: GoogleTest's fatal
    // assertions work only in functions returning void. Callers use the result at once, so the
    // reported path is the clue to what is missing.
    Transform* find(engine::GameObject* body, const std::string& path) {
        Transform* t = body->transform()->find(path);
        EXPECT_TRUE(t) << path;
        return t;
    }
    engine::Animator* animator(engine::GameObject* body) {
        return find(body, BodyPaths::MODEL)->gameObject()->getComponent<engine::Animator>();
    }
    float height(engine::GameObject* body, const char* path) { return find(body, path)->position().y; }

    engine::World world;
};

// Every object the body components look up by name is where they look, colliders as the defaults have them.
TEST_F(BodyRig, FieldPlayerHasEveryNamedPart) {
    // Must exist before the body is built to catch what the building logs. The message with
    // front() is evaluated only when the check fails, so an empty list is never read.
    LogCapture log;
    engine::GameObject* p = buildPlayerBody(world);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(p->tag(), "player");
    // Fatal, because the next lines go through both pointers.
    ASSERT_TRUE(animator(p) && animator(p)->controller());
    EXPECT_EQ(animator(p)->controller()->path(), "anim/player");
    EXPECT_EQ(animator(p)->currentStateName(), "StandOrRun");
    EXPECT_TRUE(find(p, "Model/Armature/body.down"));
    EXPECT_NEAR(height(p, BodyPaths::HEAD), 1.57f, 0.02f);

    // Touch bands rise from the feet to the head, the jump mark above the head.
    float low = height(p, BodyPaths::LOW_POINT), middle = height(p, BodyPaths::MIDDLE_POINT);
    float high = height(p, BodyPaths::HIGH_POINT), top = height(p, BodyPaths::TOP_POINT);
    EXPECT_LT(low, middle);
    EXPECT_LT(middle, high);
    EXPECT_LT(high, top);
    // The top band may lie above the head joint, but by less than 0.1: with the head at 1.57 it
    // must stay under 1.67.
    EXPECT_LT(top, height(p, BodyPaths::HEAD) + 0.1f);
    EXPECT_GT(height(p, BodyPaths::JUMP_UP), 1.6f);
    auto* sensor = find(p, BodyPaths::BALL_TRIGGER)->gameObject();
    EXPECT_TRUE(sensor->getComponent<engine::CapsuleCollider>()->isTrigger());
    EXPECT_EQ(sensor->layer(), 11);

    auto* rb = p->getComponent<engine::Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_TRUE(rb->freezeRotation());
    EXPECT_TRUE(p->getComponent<engine::CapsuleCollider>()->enabled());
    for (const char* foot : {BodyPaths::FOOT_L, BodyPaths::FOOT_R}) {
        Transform* leg = find(p, std::string(foot) + "/" + BodyPaths::LEG_COLLIDER);
        // At rest the leg's whole object is inactive, whereas the trunk parts below have only
        // their capsule component disabled; the root's capsule is the enabled one.
        EXPECT_FALSE(leg->gameObject()->activeSelf());
        // The shoe's sole is a child of the leg collider's parent, on the ground at rest.
        Transform* shoe = leg->parent()->find(BodyPaths::SHOES_BOTTOM);
        ASSERT_TRUE(shoe);
        EXPECT_NEAR(shoe->position().y, 0, 0.01f);
    }
    for (const char* trunk : {BodyPaths::UP_BODY_COLLIDER, BodyPaths::DOWN_BODY_COLLIDER})
        EXPECT_FALSE(find(p, trunk)->gameObject()->getComponent<engine::CapsuleCollider>()->enabled());
}

// Each save point is where the pose's palms are when its clip has played out, as the dive code aims them.
TEST_F(BodyRig, KeeperSavePointsAreTheHandsOfTheirPoses) {
    engine::GameObject* k = buildKeeperBody(world);
    EXPECT_EQ(k->layer(), 10);
    for (const char* c : {BodyPaths::UP_BODY_COLLIDER, BodyPaths::DOWN_BODY_COLLIDER}) {
        EXPECT_EQ(find(k, c)->gameObject()->tag(), "keeper");
        EXPECT_EQ(find(k, c)->gameObject()->layer(), 10);
    }
    std::string palmL = std::string(BodyPaths::HAND_L) + "/" + BodyPaths::PALM_L;
    std::string palmR = std::string(BodyPaths::HAND_R) + "/" + BodyPaths::PALM_R;
    for (const char* hand : {BodyPaths::HAND_L, BodyPaths::HAND_R}) {
        Transform* c = find(k, std::string(hand) + "/" + BodyPaths::HAND_COLLIDER);
        EXPECT_FALSE(c->gameObject()->activeSelf());
        EXPECT_TRUE(c->gameObject()->getComponent<engine::SphereCollider>());
        EXPECT_EQ(c->gameObject()->tag(), "keeper");
    }
    struct Row {
        const char* marker;
        const char* state;
        // False compares the left palm alone; true takes the midpoint of both, so palms at x -0.8
        // and -0.6 give -0.7.
        bool bothHands;
    };
    const Row rows[] = {{"saveLowTrans", "SaveLowFly", true},      {"saveMiddleTrans", "SaveMiddleFly", true},
                        {"saveHighTrans", "SaveHighFly", true},    {"saveTopTrans", "SaveTopFly", true},
                        {"saveNearTrans", "SaveNearFly", true},    {"saveBackTrans", "SaveBackFly", false},
                        {"saveBackTrans2", "SaveBackFly2", false}, {"jumpUpTrans", "JumpUpFlyTop", true}};
    engine::Animator* a = animator(k);
    for (const Row& r : rows) {
        // Read before the clip plays, so a body that drifted during the 40 frames would miss its
        // marker too.
        Vector3 marker = find(k, std::string(BodyPaths::MARKERS) + "/" + r.marker)->position();
        a->play(r.state, 0);
        world.runFrames(40);
        Vector3 hands = find(k, palmL)->position();
        if (r.bothHands) hands = (hands + find(k, palmR)->position()) * 0.5f;
        EXPECT_TRUE(Vector3::Approximately(marker, hands, 0.01f)) << r.marker;
        EXPECT_GT(marker.y, 0.9f) << r.marker;
    }
    // Diving to his left; the far-hand backward pose reaches further out than the near one.
    EXPECT_LT(find(k, "Markers/saveLowTrans")->position().x, 0);
    // His left is negative x, so further out means smaller: -1.5 would pass against -1.2.
    EXPECT_LT(find(k, "Markers/saveBackTrans2")->position().x,
              find(k, "Markers/saveBackTrans")->position().x);
}

// With no animator, the stance has to be in the bones as built and must survive running frames.
TEST_F(BodyRig, WallPlayerStandsStillInHisStance) {
    engine::GameObject* w = buildWallBody(world);
    EXPECT_EQ(w->tag(), "wall");
    EXPECT_FALSE(w->getComponentInChildren<engine::Animator>());
    ASSERT_TRUE(w->getComponent<engine::Rigidbody>());
    // Hands crossed in front, not hanging at the sides.
    float handL = find(w, BodyPaths::HAND_L)->position().x, handR = find(w, BodyPaths::HAND_R)->position().x;
    // The gap is signed: hands at -0.3 and 0.3 give 0.6 and fail, while crossed hands give a
    // negative gap and pass.
    EXPECT_LT(handR - handL, 0.25f);
    world.runFrames(5);
    EXPECT_LT(find(w, BodyPaths::HAND_R)->position().x - handL, 0.25f);
    EXPECT_NEAR(w->getComponent<engine::CapsuleCollider>()->bounds().size().x, 0.5f, 0.01f);
}

// The limb colliders ride on their bones: a kick carries the leg collider forward with the boot.
TEST_F(BodyRig, LegCollidersFollowTheKick) {
    engine::GameObject* p = buildPlayerBody(world);
    // Keeps physics from moving the body, so the collider's shift comes from the animation alone.
    p->getComponent<engine::Rigidbody>()->setIsKinematic(true);
    Transform* leg = find(p, std::string(BodyPaths::FOOT_R) + "/" + BodyPaths::LEG_COLLIDER);
    // The leg collider is built inactive, so it is switched on before its bounds are taken.
    leg->gameObject()->setActive(true);
    auto* collider = leg->gameObject()->getComponent<engine::CapsuleCollider>();
    float before = collider->bounds().center.z;
    animator(p)->play("ShootStright_R", 0);
    // Just past the strike's contact, which the animation test expects at frame count 19, while
    // the leg is still swung forward.
    world.runFrames(22);
    EXPECT_GT(collider->bounds().center.z, before + 0.4f);
    // Being near the foot bone as well shows that the collider moved with it, not merely forward.
    EXPECT_NEAR(collider->bounds().center.z, find(p, BodyPaths::FOOT_R)->position().z, 0.25f);
}

}  // namespace
