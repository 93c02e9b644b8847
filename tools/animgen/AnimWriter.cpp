/*
 * Turns the rig and controller tables into XML text, built as a document in memory and printed
 * once complete. For an animation set the skeleton comes first and then the clips. Each clip hands
 * its poses on to be looked up by name, moved, mirrored if asked, and written as bone positions
 * and angles. Frame numbers become seconds only while writing. Elements keep the order of the
 * tables, so equal tables give equal text. An unknown pose or bone, or pose frames out of order,
 * ends the program before any text is returned.
 */
#include "AnimWriter.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

namespace animgen {
namespace {

// Frame numbers in the tables count at this rate.
constexpr float kFps = 60;

// Never returns, which lets the lookups below end on it without a return value.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "animgen: %s\n", message.c_str());
    std::exit(1);
}

// Shortest text that reads back as the same float, so files do not change without cause.
std::string number(float v) {
    // The comparison is also true for negative zero, which the assignment replaces with plain
    // zero. Mirroring negates many zeros, so this comes up often.
    if (v == 0) v = 0;  // no "-0"
    // The shortest form of any float fits easily in 32 characters, so the conversion cannot run
    // out of room.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string vector(const Vector3& v) {
    return number(v.x) + " " + number(v.y) + " " + number(v.z);
}

// Frame 30 becomes "0.5" and frame 42 becomes "0.7".
std::string seconds(int frame) {
    return number(static_cast<float>(frame) / kFps);
}

// Swaps a closing ".L" and ".R" and returns any other name unchanged, so bones on the middle line
// map to themselves. The length check comes first because size() - 2 would wrap round for a
// shorter name.
std::string mirrorName(const std::string& bone) {
    if (bone.size() < 2) return bone;
    std::string side = bone.substr(bone.size() - 2);
    std::string stem = bone.substr(0, bone.size() - 2);
    if (side == ".L") return stem + ".R";
    if (side == ".R") return stem + ".L";
    return bone;
}

// The first match wins. The result refers into the rig, so a caller that wants to change the pose
// has to copy it.
const KeyPose& findPose(const RigDef& rig, const std::string& name) {
    for (const KeyPose& p : rig.poses) {
        if (p.name == name) return p;
    }
    fail("unknown pose " + name);
}

const BoneDef& findBone(const RigDef& rig, const std::string& name) {
    for (const BoneDef& b : rig.bones) {
        if (b.name == name) return b;
    }
    fail("unknown bone " + name);
}

void writeSkeleton(pugi::xml_node parent, const RigDef& rig) {
    pugi::xml_node s = parent.append_child("skeleton");
    s.append_attribute("root") = rig.root.c_str();
    for (const BoneDef& b : rig.bones) {
        pugi::xml_node n = s.append_child("bone");
        n.append_attribute("name") = b.name.c_str();
        // A bone without a parent gets no attribute at all, rather than an empty one.
        if (!b.parent.empty()) n.append_attribute("parent") = b.parent.c_str();
        // The temporary string lasts until the end of the statement, and pugixml copies the value
        // into the document.
        n.append_attribute("pos") = vector(b.position).c_str();
    }
    for (const MarkerDef& m : rig.markers) {
        pugi::xml_node n = s.append_child("marker");
        n.append_attribute("name") = m.name.c_str();
        n.append_attribute("bone") = m.bone.c_str();
        n.append_attribute("pos") = vector(m.position).c_str();
    }
}

pugi::xml_node positioned(pugi::xml_node pose, const RigDef& rig, const std::string& bone,
                          const Vector3& offset) {
    pugi::xml_node n = pose.append_child("bone");
    n.append_attribute("name") = bone.c_str();
    // The table's offset is relative to the bone's rest position, while the file holds the sum:
    // rest 0 1 0 with offset 0 0.5 0 is written as "0 1.5 0".
    n.append_attribute("pos") = vector(findBone(rig, bone).position + offset).c_str();
    return n;
}

// Every pose names the root and hip bones with their positions, so the displacement is a track of theirs
// and a clip that leaves it out puts the body back over the object.
void writePose(pugi::xml_node clip, const RigDef& rig, const PoseAt& at) {
    KeyPose pose = findPose(rig, at.pose);
    // The move is added before mirroring, so its sideways part changes side as well: root x 0.1
    // with move x 0.2 ends at -0.3 in a mirrored pose.
    pose.root = pose.root + at.move;
    if (at.mirrored) pose = mirrored(pose);
    pugi::xml_node n = clip.append_child("pose");
    n.append_attribute("t") = seconds(at.frame).c_str();
    n.append_attribute("ease") = std::string(engine::easeName(at.ease)).c_str();
    // A rig without a root bone keeps an empty node here, and nothing is written for the root.
    pugi::xml_node root =
        rig.rootBone.empty() ? pugi::xml_node() : positioned(n, rig, rig.rootBone, pose.root);
    pugi::xml_node hips = positioned(n, rig, rig.hipBone, pose.hips);
    for (const JointAngles& j : pose.joints) {
        // Called only for its check: a joint naming an unknown bone stops the program instead of
        // reaching the file.
        findBone(rig, j.bone);
        // Angles for the hips or the root go onto the element that already carries their position,
        // so that each of these bones has one element per pose. Other joints get a new element,
        // which still needs its name.
        pugi::xml_node b = j.bone == rig.hipBone    ? hips
                           : j.bone == rig.rootBone ? root
                                                    : n.append_child("bone");
        if (b != hips && b != root) b.append_attribute("name") = j.bone.c_str();
        b.append_attribute("euler") = vector(j.euler).c_str();
    }
}

void writeClip(pugi::xml_node parent, const RigDef& rig, const ClipDef& c) {
    pugi::xml_node n = parent.append_child("clip");
    n.append_attribute("name") = c.name.c_str();
    n.append_attribute("length") = seconds(c.frames).c_str();
    n.append_attribute("loop") = c.loop ? "true" : "false";
    // Starts below zero so that a pose at frame 0 is accepted.
    int last = -1;
    for (const PoseAt& p : c.poses) {
        // Frames 0, 12, 12 fail on the third pose. A pose exactly on the clip's last frame is
        // allowed, and looping clips use it to return to their first pose.
        if (p.frame <= last || p.frame > c.frames) fail(c.name + ": pose frames must rise within the clip");
        last = p.frame;
        writePose(n, rig, p);
    }
    for (const EventAt& e : c.events) {
        pugi::xml_node ev = n.append_child("event");
        ev.append_attribute("t") = seconds(e.frame).c_str();
        ev.append_attribute("name") = e.name.c_str();
    }
}

std::string text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

void writeTransition(pugi::xml_node parent, const TransitionDef& t) {
    // An empty source means the transition may start from any state. It has its own element name
    // and no "from" attribute.
    pugi::xml_node n = parent.append_child(t.from.empty() ? "anyStateTransition" : "transition");
    if (!t.from.empty()) n.append_attribute("from") = t.from.c_str();
    n.append_attribute("to") = t.to.c_str();
    // Each optional timing is written only when set, so an explicit 0 appears as "0" and stays
    // distinct from one left out.
    if (t.exitTime) n.append_attribute("exitTime") = number(*t.exitTime).c_str();
    if (t.seconds) n.append_attribute("seconds") = number(*t.seconds).c_str();
    if (t.fraction) n.append_attribute("fraction") = number(*t.fraction).c_str();
    for (const ConditionDef& c : t.conditions) {
        pugi::xml_node cn = n.append_child("condition");
        cn.append_attribute("parameter") = c.parameter.c_str();
        cn.append_attribute("mode") = c.mode.c_str();
        if (c.threshold) cn.append_attribute("threshold") = number(*c.threshold).c_str();
    }
}

}  // namespace

KeyPose mirrored(const KeyPose& p) {
    // The joints start empty and are filled below in their old order. Mirroring the result again
    // gives back the original pose.
    KeyPose m{p.name, {-p.hips.x, p.hips.y, p.hips.z}, {}, {-p.root.x, p.root.y, p.root.z}};
    for (const JointAngles& j : p.joints)
        m.joints.push_back({mirrorName(j.bone), {j.euler.x, -j.euler.y, -j.euler.z}});
    return m;
}

// Only flips the flags; the poses themselves are mirrored when the clip is written. A pose that
// was already mirrored therefore becomes plain again, as in the second half of a gait.
ClipDef mirrored(const ClipDef& clip, std::string name) {
    ClipDef m = clip;
    m.name = std::move(name);
    for (PoseAt& p : m.poses)
        p.mirrored = !p.mirrored;
    return m;
}

std::string writeAnimationSet(const RigDef& rig) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("animationSet");
    writeSkeleton(root, rig);
    for (const ClipDef& c : rig.clips)
        writeClip(root, rig, c);
    return text(doc);
}

std::string writeController(const ControllerDef& c) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("animatorController");
    root.append_attribute("clips") = c.clips.c_str();
    root.append_attribute("default") = c.defaultState.c_str();
    for (const ParameterDef& p : c.parameters) {
        pugi::xml_node n = root.append_child("parameter");
        n.append_attribute("name") = p.name.c_str();
        n.append_attribute("type") = p.type.c_str();
        if (!p.defaultValue.empty()) n.append_attribute("default") = p.defaultValue.c_str();
    }
    for (const StateDef& s : c.states) {
        pugi::xml_node n = root.append_child("state");
        n.append_attribute("name") = s.name.c_str();
        // A state without blend entries plays a single clip. Otherwise it names the blend
        // parameter and lists one motion with its threshold for each entry.
        if (s.blend.empty()) {
            n.append_attribute("clip") = s.clip.c_str();
        } else {
            n.append_attribute("blend") = s.blendParameter.c_str();
            for (const BlendDef& b : s.blend) {
                pugi::xml_node m = n.append_child("motion");
                m.append_attribute("clip") = b.clip.c_str();
                m.append_attribute("threshold") = number(b.threshold).c_str();
            }
        }
        // Left out when the table does not decide, which is different from writing "false".
        if (s.loop) n.append_attribute("loop") = *s.loop ? "true" : "false";
    }
    for (const TransitionDef& t : c.transitions)
        writeTransition(root, t);
    return text(doc);
}

}  // namespace animgen
