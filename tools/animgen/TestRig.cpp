// The test humanoid: 21 bones, a standing height of about 1.8 m, and its first clips.
//
// Joint frames are aligned with the body at rest (x right, y up, z forward), so for a hanging limb a
// negative pitch (x) swings it forward and a positive one backward; a positive knee pitch folds the shin
// back, a negative elbow pitch lifts the forearm. A negative roll (z) opens the left arm, a positive one
// the right. The head is left to the game (it turns it toward the ball), so no pose names it.
#include "ClipKit.h"
#include "RigTables.h"

namespace animgen {
namespace {

std::vector<BoneDef> bones() {
    return {
        {"body.down", "", {0, 0.95f, 0}},
        {"spine", "body.down", {0, 0.1f, 0}},
        {"chest", "spine", {0, 0.2f, 0}},
        {"neck", "chest", {0, 0.22f, 0}},
        {"head", "neck", {0, 0.1f, 0}},
        {"shoulder.L", "chest", {-0.04f, 0.18f, 0}},
        {"upperarm.L", "shoulder.L", {-0.14f, 0, 0}},
        {"forearm.L", "upperarm.L", {0, -0.28f, 0}},
        {"hand.L", "forearm.L", {0, -0.25f, 0}},
        {"shoulder.R", "chest", {0.04f, 0.18f, 0}},
        {"upperarm.R", "shoulder.R", {0.14f, 0, 0}},
        {"forearm.R", "upperarm.R", {0, -0.28f, 0}},
        {"hand.R", "forearm.R", {0, -0.25f, 0}},
        {"thigh.L", "body.down", {-0.1f, -0.04f, 0}},
        {"shin.L", "thigh.L", {0, -0.44f, 0}},
        {"foot.L", "shin.L", {0, -0.42f, 0}},
        {"toe.L", "foot.L", {0, -0.05f, 0.13f}},
        {"thigh.R", "body.down", {0.1f, -0.04f, 0}},
        {"shin.R", "thigh.R", {0, -0.44f, 0}},
        {"foot.R", "shin.R", {0, -0.42f, 0}},
        {"toe.R", "foot.R", {0, -0.05f, 0.13f}},
    };
}

std::vector<MarkerDef> markers() {
    return {
        {"ShoesBottom", "foot.L", {0, -0.05f, 0.05f}},
        {"ShoesBottom", "foot.R", {0, -0.05f, 0.05f}},
    };
}

// Poses with a right-side lead; clips use them mirrored for the left.
std::vector<KeyPose> poses() {
    return {
        {"IdleA",
         {0, 0, 0},
         {{"spine", {2, 0, 0}},
          {"chest", {1, 0, 0}},
          {"upperarm.L", {0, 0, -6}},
          {"upperarm.R", {0, 0, 6}},
          {"forearm.L", {-10, 0, 0}},
          {"forearm.R", {-10, 0, 0}}}},
        {"IdleB",
         {0, -0.01f, 0},
         {{"spine", {3, 0, 0}},
          {"chest", {3, 0, 0}},
          {"upperarm.L", {0, 0, -8}},
          {"upperarm.R", {0, 0, 8}},
          {"forearm.L", {-12, 0, 0}},
          {"forearm.R", {-12, 0, 0}},
          {"thigh.L", {-4, 0, 0}},
          {"shin.L", {7, 0, 0}},
          {"foot.L", {-3, 0, 0}},
          {"thigh.R", {-4, 0, 0}},
          {"shin.R", {7, 0, 0}},
          {"foot.R", {-3, 0, 0}}}},
        // Walk: right heel strikes, left leg pushes off behind.
        {"WalkContact",
         {0, -0.02f, 0},
         {{"spine", {4, -3, 0}},
          {"upperarm.L", {-20, 0, -5}},
          {"upperarm.R", {18, 0, 5}},
          {"forearm.L", {-20, 0, 0}},
          {"forearm.R", {-10, 0, 0}},
          {"thigh.R", {-25, 0, 0}},
          {"shin.R", {5, 0, 0}},
          {"foot.R", {-10, 0, 0}},
          {"thigh.L", {15, 0, 0}},
          {"shin.L", {10, 0, 0}},
          {"foot.L", {10, 0, 0}}}},
        // Walk: right leg under the body, left leg swinging through.
        {"WalkPass",
         {0, 0.01f, 0},
         {{"spine", {4, 0, 0}},
          {"upperarm.L", {0, 0, -5}},
          {"upperarm.R", {0, 0, 5}},
          {"forearm.L", {-15, 0, 0}},
          {"forearm.R", {-15, 0, 0}},
          {"thigh.R", {0, 0, 0}},
          {"shin.R", {5, 0, 0}},
          {"thigh.L", {-10, 0, 0}},
          {"shin.L", {40, 0, 0}},
          {"foot.L", {5, 0, 0}}}},
        // Run: right foot lands ahead, left leg trails folded.
        {"RunContact",
         {0, -0.05f, 0},
         {{"spine", {12, -5, 0}},
          {"chest", {4, 0, 0}},
          {"neck", {-8, 0, 0}},
          {"upperarm.L", {-40, 0, -8}},
          {"upperarm.R", {35, 0, 8}},
          {"forearm.L", {-70, 0, 0}},
          {"forearm.R", {-60, 0, 0}},
          {"thigh.R", {-45, 0, 0}},
          {"shin.R", {20, 0, 0}},
          {"foot.R", {-10, 0, 0}},
          {"thigh.L", {25, 0, 0}},
          {"shin.L", {60, 0, 0}},
          {"foot.L", {20, 0, 0}}}},
        // Run: right leg supports, left knee drives forward.
        {"RunPass",
         {0, 0.03f, 0},
         {{"spine", {12, 0, 0}},
          {"chest", {4, 0, 0}},
          {"neck", {-8, 0, 0}},
          {"upperarm.L", {-5, 0, -8}},
          {"upperarm.R", {5, 0, 8}},
          {"forearm.L", {-75, 0, 0}},
          {"forearm.R", {-75, 0, 0}},
          {"thigh.R", {5, 0, 0}},
          {"shin.R", {25, 0, 0}},
          {"thigh.L", {-30, 0, 0}},
          {"shin.L", {100, 0, 0}},
          {"foot.L", {15, 0, 0}}}},
        // A right-foot strike, from the back swing to the follow-through; the body travels forward.
        {"ShootBackswing",
         {0, -0.04f, 0.15f},
         {{"spine", {5, -10, 0}},
          {"upperarm.L", {-20, 0, -45}},
          {"upperarm.R", {20, 0, 30}},
          {"forearm.L", {-20, 0, 0}},
          {"forearm.R", {-20, 0, 0}},
          {"thigh.L", {-15, 0, 0}},
          {"shin.L", {15, 0, 0}},
          {"thigh.R", {35, 0, 0}},
          {"shin.R", {80, 0, 0}},
          {"foot.R", {30, 0, 0}}}},
        {"ShootContact",
         {0, -0.05f, 0.3f},
         {{"spine", {-5, 10, 0}},
          {"upperarm.L", {-30, 0, -50}},
          {"upperarm.R", {10, 0, 35}},
          {"forearm.L", {-20, 0, 0}},
          {"forearm.R", {-20, 0, 0}},
          {"thigh.L", {-10, 0, 0}},
          {"shin.L", {20, 0, 0}},
          {"thigh.R", {-40, 0, 0}},
          {"shin.R", {10, 0, 0}},
          {"foot.R", {20, 0, 0}}}},
        {"ShootFollow",
         {0, 0, 0.45f},
         {{"spine", {-10, 12, 0}},
          {"upperarm.L", {-25, 0, -40}},
          {"upperarm.R", {15, 0, 30}},
          {"forearm.L", {-20, 0, 0}},
          {"forearm.R", {-20, 0, 0}},
          {"thigh.L", {0, 0, 0}},
          {"shin.L", {10, 0, 0}},
          {"foot.L", {15, 0, 0}},
          {"thigh.R", {-75, 0, 0}},
          {"shin.R", {20, 0, 0}},
          {"foot.R", {25, 0, 0}}}},
        {"ShootEnd",
         {0, 0, 0.5f},
         {{"spine", {2, 0, 0}},
          {"upperarm.L", {0, 0, -8}},
          {"upperarm.R", {0, 0, 8}},
          {"forearm.L", {-10, 0, 0}},
          {"forearm.R", {-10, 0, 0}}}},
    };
}

std::vector<ClipDef> clips() {
    return {
        {"Idle", true, 120, {{0, "IdleA"}, {60, "IdleB"}, {120, "IdleA"}}, {}},
        gait("Walk", 60, "WalkContact", "WalkPass"),
        gait("Run", 42, "RunContact", "RunPass"),
        {"ShootStright_R",
         false,
         60,
         {{0, "IdleA"},
          {12, "ShootBackswing", false, Ease::InCubic},
          {24, "ShootContact", false, Ease::OutQuart},
          {36, "ShootFollow"},
          {60, "ShootEnd"}},
         {{24, "contact"}}},
    };
}

}  // namespace

RigDef testRig() {
    return {"Armature", "body.down", bones(), markers(), poses(), clips()};
}

ControllerDef testPlayerController() {
    return {"anim/test_body",
            "Idle",
            {{"Speed", "float"}, {"RunOrStandBool", "bool"}, {"Reset", "trigger"}},
            {
                {"Idle", "Idle"},
                {"Walk", "Walk"},
                {"Run", "Run"},
                {"IdleOrRun", "", "Speed", {{"Idle", 0}, {"Walk", 0.4f}, {"Run", 1}}},
                {"ShootStright_R", "ShootStright_R"},
            },
            {
                {"Idle", "IdleOrRun", {{"RunOrStandBool", "if"}}, std::nullopt, 0.2f},
                {"IdleOrRun", "Idle", {{"RunOrStandBool", "ifNot"}}, std::nullopt, 0.2f},
                // Fades out past its end, so the strike reads as done (normalised time 1) before Idle.
                {"ShootStright_R", "Idle", {}, 0.85f, std::nullopt, 0.25f},
                {"", "Idle", {{"Reset", "if"}}, std::nullopt, 0.1f},
            }};
}

}  // namespace animgen
