#pragma once
// A key pose of the humanoid written as a body, not as a bone list. Angles are degrees in the joint frames
// of the rest pose (x right, y up, z forward):
//   trunk parts (pelvis, spine, chest, neck): bend > 0 forward, turn > 0 to the right, tilt > 0 to the right;
//   legs: hip < 0 swings the thigh forward, knee > 0 folds the shin back, ankle > 0 points the toes down,
//         out > 0 spreads the leg sideways, twist > 0 turns the toes out;
//   arms: swing < 0 raises the arm forward, out > 0 raises it sideways, elbow < 0 bends the forearm up,
//         twist > 0 turns it out.
// Same numbers on both sides give a symmetric pose. move and face are the body's displacement over the
// ground and its turn (the root bone); hips is the pelvis offset from its rest height and place.
#include <string>

#include "RigTables.h"

namespace animgen {

struct Trunk {
    float bend = 0;
    float turn = 0;
    float tilt = 0;
};

struct Leg {
    float hip = 0;
    float knee = 0;
    float ankle = 0;
    float out = 0;
    float twist = 0;
};

struct Arm {
    float swing = 0;
    float out = 0;
    float elbow = 0;
    float twist = 0;
    float wrist = 0;
};

struct Body {
    Vector3 move = Vector3::zero;
    float face = 0;
    Vector3 hips = Vector3::zero;
    Trunk pelvis = {};
    Trunk spine = {};
    Trunk chest = {};
    Trunk neck = {};
    Leg legL = {};
    Leg legR = {};
    Arm armL = {};
    Arm armR = {};
};

// The bones of the humanoid, for the rig tables.
inline constexpr const char* kRootBone = "Armature";
inline constexpr const char* kHipBone = "body.down";

KeyPose pose(std::string name, const Body& body);

}  // namespace animgen
