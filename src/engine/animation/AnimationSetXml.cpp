// Reading of animation set files; the format is described in AnimationSet.h.
#include <algorithm>
#include <optional>
#include <set>

#include "engine/animation/AnimationSet.h"
#include "engine/animation/AnimationXml.h"

namespace engine {
namespace {

// For poses without an ease attribute; the keys of a track fall back to linear instead.
constexpr Ease kPoseEase = Ease::InOutSine;

// A missing attribute is fine and gives fallback. A name easeFromName does not know is an error
// and gives nullopt, so callers must test the result before using it.
std::optional<Ease> readEase(AnimationXmlReader& r, const pugi::xml_node& node, Ease fallback) {
    pugi::xml_attribute a = node.attribute("ease");
    if (!a) return fallback;
    std::optional<Ease> e = easeFromName(a.as_string());
    if (!e) r.error(node, std::string("unknown ease ") + a.as_string());
    return e;
}

// Goes through all bones and markers before the one ok() check at the end, so several problems can
// be reported in one run.
std::optional<Skeleton> readSkeleton(AnimationXmlReader& r, const pugi::xml_node& root) {
    pugi::xml_node node = root.child("skeleton");
    if (!node) {
        r.error(root, "no skeleton");
        return std::nullopt;
    }
    std::vector<Bone> bones;
    // Searches the bones read so far, giving an index or -1. In the bone loop this makes only
    // earlier bones valid parents, the same order the binary cache demands; by the marker loop it
    // covers the whole skeleton.
    auto find = [&](std::string_view name) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    for (pugi::xml_node b : node.children("bone")) {
        Bone bone;
        bone.name = r.name(b, "name");
        // Has to come before the push_back below, or the bone would find itself.
        if (find(bone.name) >= 0) r.error(b, "bone named twice");
        if (pugi::xml_attribute p = b.attribute("parent")) {
            bone.parent = find(p.as_string());
            if (bone.parent < 0) r.error(b, std::string("parent is not an earlier bone: ") + p.as_string());
        }
        bone.position = r.vector(b, "pos").value_or(Vector3::zero);
        bone.rotation = r.rotation(b).value_or(Quaternion::identity);
        bones.push_back(std::move(bone));
    }
    if (bones.empty()) r.error(node, "no bones");
    std::vector<Marker> markers;
    for (pugi::xml_node m : node.children("marker")) {
        Marker marker;
        marker.name = r.name(m, "name");
        marker.bone = find(m.attribute("bone").as_string());
        if (marker.bone < 0) r.error(m, "unknown bone");
        marker.position = r.vector(m, "pos").value_or(Vector3::zero);
        marker.rotation = r.rotation(m).value_or(Quaternion::identity);
        markers.push_back(std::move(marker));
    }
    if (!r.ok()) return std::nullopt;
    return Skeleton(node.attribute("root").as_string(), std::move(bones), std::move(markers));
}

// Checks a key or pose time: inside the clip and after the previous one.
bool readTime(AnimationXmlReader& r, const pugi::xml_node& node, float length, float previous, float& t) {
    // Callers pass -1 as previous for the first key or pose, so t = 0 passes. In a clip of 0.7 s,
    // after a key at 0.35, another 0.35 is refused while 0.7 is still allowed.
    std::optional<float> time = r.number(node, "t");
    if (!time) {
        // Stays quiet when an error has already been reported, so one bad t does not draw two
        // messages.
        if (r.ok()) r.error(node, "missing t");
        return false;
    }
    t = *time;
    if (t < 0 || t > length) r.error(node, "t outside the clip");
    if (t <= previous) r.error(node, "t not after the previous one");
    return r.ok();
}

// Positions and rotations go to separate lists, so a key giving only one of them leaves the other
// channel untouched. With pos at 0 and 1 and rot at 0, 0.5 and 1, the position runs from 0
// straight to 1 under the ease of its key at 0.
std::optional<BoneTrack> readTrack(AnimationXmlReader& r, const pugi::xml_node& node,
                                   const Skeleton& skeleton, float length) {
    BoneTrack track;
    track.bone = skeleton.indexOf(node.attribute("bone").as_string());
    if (track.bone < 0) {
        r.error(node, std::string("unknown bone ") + node.attribute("bone").as_string());
        return std::nullopt;
    }
    float previous = -1;
    for (pugi::xml_node k : node.children("key")) {
        float t = 0;
        if (!readTime(r, k, length, previous, t)) return std::nullopt;
        previous = t;
        std::optional<Ease> ease = readEase(r, k, Ease::Linear);
        std::optional<Vector3> pos = r.vector(k, "pos");
        std::optional<Quaternion> rot = r.rotation(k);
        if (!r.ok() || !ease) return std::nullopt;
        if (!pos && !rot) r.error(k, "a key needs pos or a rotation");
        if (pos) track.positions.push_back({t, *pos, *ease});
        if (rot) track.rotations.push_back({t, *rot, *ease});
    }
    if (track.positions.empty() && track.rotations.empty()) r.error(node, "no keys");
    if (!r.ok()) return std::nullopt;
    return track;
}

struct PoseBone {
    // Kept apart from the values because a bone may be named with neither a position nor a
    // rotation, and naming it again must still be caught.
    bool named = false;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};
struct KeyPose {
    float time = 0;
    Ease ease = kPoseEase;
    // Indexed by the skeleton's bone index, with an entry for unnamed bones too; readPose sizes it
    // before any bone is read.
    std::vector<PoseBone> bones;  // in bone order
};

// Every bone named by any pose gets a key at every pose, its rest value where a pose leaves it out.
std::vector<BoneTrack> tracksFromPoses(const std::vector<KeyPose>& poses, const Skeleton& skeleton) {
    // Position and rotation are tracked separately, so a bone that is only ever rotated gets no
    // position keys. With poses at 0, 0.35 and 0.7 and a bone rotated only in the middle one, its
    // rotation keys are rest, the given value, rest.
    std::vector<std::pair<bool, bool>> used(skeleton.bones().size());  // (position, rotation) named somewhere
    for (const KeyPose& p : poses) {
        for (std::size_t b = 0; b < used.size(); ++b) {
            used[b].first = used[b].first || p.bones[b].position.has_value();
            used[b].second = used[b].second || p.bones[b].rotation.has_value();
        }
    }
    std::vector<BoneTrack> tracks;
    for (std::size_t b = 0; b < used.size(); ++b) {
        auto [position, rotation] = used[b];
        if (!position && !rotation) continue;
        const Bone& rest = skeleton.bones()[b];
        BoneTrack track;
        track.bone = static_cast<int>(b);
        for (const KeyPose& p : poses) {
            const PoseBone& v = p.bones[b];
            if (position) track.positions.push_back({p.time, v.position.value_or(rest.position), p.ease});
            if (rotation) track.rotations.push_back({p.time, v.rotation.value_or(rest.rotation), p.ease});
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// One pass over the attributes of a pose's bone: a clip set holds them by the ten thousand.
bool readPoseBone(AnimationXmlReader& r, const pugi::xml_node& b, const Skeleton& skeleton, KeyPose& pose) {
    // Null handles until the loop finds the attribute of that name; those still null are passed on
    // to the reader as they are.
    pugi::xml_attribute name, pos, rot, euler;
    for (pugi::xml_attribute a : b.attributes()) {
        std::string_view n = a.name();
        pugi::xml_attribute* slot = n == "name"    ? &name
                                    : n == "pos"   ? &pos
                                    : n == "rot"   ? &rot
                                    : n == "euler" ? &euler
                                                   : nullptr;
        // The first attribute of a name wins; a repeated one and names not listed above are passed
        // over without an error.
        if (slot && !*slot) *slot = a;
    }
    int bone = skeleton.indexOf(name.as_string());
    if (bone < 0) {
        r.error(b, "unknown bone");
        return false;
    }
    PoseBone& v = pose.bones[static_cast<std::size_t>(bone)];
    if (v.named) r.error(b, "bone named twice in a pose");
    v.named = true;
    v.position = r.vector(b, pos);
    v.rotation = r.rotation(b, rot, euler);
    return r.ok();
}

std::optional<KeyPose> readPose(AnimationXmlReader& r, const pugi::xml_node& node, const Skeleton& skeleton,
                                float length, float previous) {
    KeyPose pose;
    if (!readTime(r, node, length, previous, pose.time)) return std::nullopt;
    std::optional<Ease> ease = readEase(r, node, kPoseEase);
    if (!ease) return std::nullopt;
    pose.ease = *ease;
    // One empty entry per skeleton bone, since readPoseBone writes by bone index and
    // tracksFromPoses reads every index of every pose.
    pose.bones.resize(skeleton.bones().size());
    for (pugi::xml_node b : node.children("bone")) {
        if (!readPoseBone(r, b, skeleton, pose)) return std::nullopt;
    }
    return pose;
}

std::optional<AnimationClip> readClip(AnimationXmlReader& r, const pugi::xml_node& node,
                                      const Skeleton& skeleton) {
    std::string name = r.name(node, "name");
    // A missing length becomes 0 and so fails the next test, which is written as a negation so
    // that NaN fails it too.
    float length = r.number(node, "length", 0);
    if (!(length > 0)) r.error(node, "length must be above 0");
    bool loop = r.flag(node, "loop").value_or(false);
    // Stops before the children are read, because their times are checked against length.
    if (!r.ok()) return std::nullopt;

    std::vector<BoneTrack> tracks;
    // Bone indices that already have a track; two tracks for one bone would give the clip the same
    // channel twice.
    std::set<int> tracked;
    std::vector<KeyPose> poses;
    std::vector<AnimationEvent> events;
    // Children may come in any order of kind. Poses must rise in time as they are written, while
    // events are sorted after the loop.
    for (pugi::xml_node c : node.children()) {
        std::string_view kind = c.name();
        if (kind == "track") {
            std::optional<BoneTrack> t = readTrack(r, c, skeleton, length);
            if (!t) return std::nullopt;
            if (!tracked.insert(t->bone).second) r.error(c, "a second track for one bone");
            tracks.push_back(std::move(*t));
        } else if (kind == "pose") {
            std::optional<KeyPose> p =
                readPose(r, c, skeleton, length, poses.empty() ? -1 : poses.back().time);
            if (!p) return std::nullopt;
            poses.push_back(std::move(*p));
        } else if (kind == "event") {
            // A missing t becomes -1 and is refused as outside the clip.
            float t = r.number(c, "t", -1);
            if (t < 0 || t > length) r.error(c, "t outside the clip");
            events.push_back({t, r.name(c, "name")});
        } else if (c.type() == pugi::node_element) {
            r.error(c, "unknown element in a clip");
        }
    }
    // Can only be decided after the loop, since either kind may come first. A clip with neither
    // passes and has no tracks.
    if (!tracks.empty() && !poses.empty()) r.error(node, "tracks and poses in one clip");
    if (!r.ok()) return std::nullopt;
    if (!poses.empty()) tracks = tracksFromPoses(poses, skeleton);
    // The binary cache refuses events whose times fall, so they are put in order here; the stable
    // sort keeps events of equal time in file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return AnimationClip(std::move(name), length, loop, tracks, std::move(events));
}

}  // namespace

std::shared_ptr<AnimationSet> AnimationSet::parse(std::string_view xml, std::string_view path) {
    AnimationXmlReader r(path);
    pugi::xml_document doc;
    if (!r.open(doc, xml, "animationSet")) return nullptr;
    pugi::xml_node root = doc.document_element();
    // Comes before the clips because their tracks and poses name bones that are looked up in it.
    std::optional<Skeleton> skeleton = readSkeleton(r, root);
    if (!skeleton) return nullptr;
    std::vector<AnimationClip> clips;
    for (pugi::xml_node c : root.children("clip")) {
        std::optional<AnimationClip> clip = readClip(r, c, *skeleton);
        if (!clip) return nullptr;
        for (const AnimationClip& other : clips) {
            // Only reports the error; the set is then refused by the next clip's own ok() check
            // or, after the last clip, by the one below the loop.
            if (other.name() == clip->name()) r.error(c, "clip named twice");
        }
        clips.push_back(std::move(*clip));
    }
    if (!r.ok()) return nullptr;
    return std::make_shared<AnimationSet>(std::string(path), std::move(*skeleton), std::move(clips));
}

}  // namespace engine
