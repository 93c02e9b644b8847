#pragma once
#include <string>

#include "RigTables.h"

namespace animgen {

// The XML texts of an animation set and of a controller, in the engine's formats.
std::string writeAnimationSet(const RigDef& rig);
std::string writeController(const ControllerDef& controller);

// The body mirrored across its middle plane: ".L" and ".R" bones swapped, sideways offsets and the yaw and
// roll of every joint negated.
KeyPose mirrored(const KeyPose& pose);
// The clip of the other side: every pose mirrored, events kept.
ClipDef mirrored(const ClipDef& clip, std::string name);

}  // namespace animgen
