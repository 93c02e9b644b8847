#pragma once
#include <string>

#include "RigTables.h"

namespace animgen {

// The XML texts of an animation set and of a controller, in the engine's formats.
std::string writeAnimationSet(const RigDef& rig);
std::string writeController(const ControllerDef& controller);

}  // namespace animgen
