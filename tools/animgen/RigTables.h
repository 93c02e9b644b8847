#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace animgen {

using engine::Ease;
using engine::Vector3;

struct BoneDef {
    std::string name;
    std::string parent;  // empty: under the skeleton root
    Vector3 position;    // rest, local; rest rotations are identity
};

struct MarkerDef {
    std::string name;
    std::string bone;
    Vector3 position;
};

// A joint's local rotation in Euler degrees (x pitch, y yaw, z roll).
struct JointAngles {
    std::string bone;
    Vector3 euler;
};

// A named key pose: the hip bone's offset from its rest position and the angles of the joints it bends;
// joints it leaves out are at rest. root is the root bone's offset, for rigs that have one: the body's
// displacement over the ground, which the game hands over to the object when the clip ends.
struct KeyPose {
    std::string name;
    Vector3 hips = Vector3::zero;
    std::vector<JointAngles> joints;
    Vector3 root = Vector3::zero;
};

// A pose at a 60 fps frame of a clip; mirrored swaps the sides (".L" and ".R"), so one half of a gait cycle
// serves for the other. ease shapes the way to the next pose. move is added to the pose's root offset (in
// the authored side's axes): where in the clip's travel the pose is taken.
struct PoseAt {
    int frame;
    std::string pose;
    bool mirrored = false;
    Ease ease = Ease::InOutSine;
    Vector3 move = Vector3::zero;
};

struct EventAt {
    int frame;
    std::string name;
};

struct ClipDef {
    std::string name;
    bool loop;
    int frames;  // length at 60 fps
    std::vector<PoseAt> poses;
    std::vector<EventAt> events;
};

struct RigDef {
    std::string root;     // the skeleton root's path below the animated object
    std::string hipBone;  // the bone that carries the body's height and sway (and, without a root bone,
                          // its displacement)
    std::vector<BoneDef> bones;
    std::vector<MarkerDef> markers;
    std::vector<KeyPose> poses;
    std::vector<ClipDef> clips;
    std::string rootBone = {};  // empty: no root bone
};

struct ParameterDef {
    std::string name;
    std::string type;               // float, int, bool, trigger
    std::string defaultValue = {};  // as the file writes it ("true", "0.5"); empty: the type's default
};

struct BlendDef {
    std::string clip;
    float threshold;
};

struct StateDef {
    std::string name;
    std::string clip;  // or a blend by blendParameter
    std::string blendParameter = {};
    std::vector<BlendDef> blend = {};
    std::optional<bool> loop = std::nullopt;
};

struct ConditionDef {
    std::string parameter;
    std::string mode;
    std::optional<float> threshold = std::nullopt;
};

struct TransitionDef {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<ConditionDef> conditions;
    std::optional<float> exitTime = std::nullopt;
    std::optional<float> seconds = std::nullopt;
    std::optional<float> fraction = std::nullopt;
};

struct ControllerDef {
    std::string clips;  // asset path of the animation set
    std::string defaultState;
    std::vector<ParameterDef> parameters;
    std::vector<StateDef> states;
    std::vector<TransitionDef> transitions;
};

// The test humanoid and its controller.
RigDef testRig();
ControllerDef testPlayerController();

}  // namespace animgen
