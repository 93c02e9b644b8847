/*
 * Turns a Body, which describes the figure by trunk parts and limbs, into the flat joint list of a
 * KeyPose. pose() sets the two offsets first, then the trunk, leg and arm helpers append their
 * bones through add(). A joint whose three angles are zero is left out, which means rest.
 */
#include "PoseKit.h"

namespace animgen {
namespace {

// The left side mirrors the right one: roll and yaw change sign.
float side(bool left, float v) {
    return left ? -v : v;
}

void add(KeyPose& p, const std::string& bone, Vector3 euler) {
    if (euler.x != 0 || euler.y != 0 || euler.z != 0) p.joints.push_back({bone, euler});
}

Vector3 trunk(const Trunk& t) {
    // Positive roll leans the body to its left in these frames, so tilt, positive to the right, is
    // negated.
    return {t.bend, t.turn, -t.tilt};
}

void leg(KeyPose& p, const Leg& l, bool left) {
    std::string s = left ? ".L" : ".R";
    add(p, "thigh" + s, {l.hip, side(left, l.twist), side(left, l.out)});
    add(p, "shin" + s, {l.knee, 0, 0});
    add(p, "foot" + s, {l.ankle, 0, 0});
}

void arm(KeyPose& p, const Arm& a, bool left) {
    std::string s = left ? ".L" : ".R";
    add(p, "upperarm" + s, {a.swing, side(left, a.twist), side(left, a.out)});
    add(p, "forearm" + s, {a.elbow, 0, 0});
    add(p, "hand" + s, {a.wrist, 0, 0});
}

}  // namespace

KeyPose pose(std::string name, const Body& b) {
    KeyPose p{std::move(name), b.hips, {}, b.move};
    add(p, kRootBone, {0, b.face, 0});
    add(p, kHipBone, trunk(b.pelvis));
    add(p, "spine", trunk(b.spine));
    add(p, "chest", trunk(b.chest));
    add(p, "neck", trunk(b.neck));
    leg(p, b.legL, true);
    leg(p, b.legR, false);
    arm(p, b.armL, true);
    arm(p, b.armR, false);
    return p;
}

}  // namespace animgen
