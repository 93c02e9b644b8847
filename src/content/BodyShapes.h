#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/BodyLoft.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

// The shaped parts of a footballer's body, lofted round the skeleton's joints at rest: the trunk (shorts,
// shirt with shoulders and collar, neck), arms in short or long sleeves, hands or gloves, legs in the
// shorts' legs and socks, and the boots. Each part reads its kit texture where the kit generator paints it.

// Where each bone's joint is at rest, in the space of the part being shaped.
struct Joints {
    std::map<std::string, engine::Vector3, std::less<>> at;
    // A missing bone's joint is the origin (the rig logs the missing bone).
    engine::Vector3 operator()(std::string_view bone) const;
};

enum class BodySide { Left, Right };  // the wearer's

// A part's geometry and the bones its indices name, in order.
struct ShapedPart {
    PartGeometry geometry;
    std::vector<std::string> bones;
};

ShapedPart trunkShape(const Joints& joints);
ShapedPart armShape(const Joints& joints, BodySide side, bool longSleeves);
ShapedPart handShape(const Joints& joints, BodySide side, bool glove);
ShapedPart legShape(const Joints& joints, BodySide side);
// A boot in its foot's space, the sole on the ground at rest; for a mesh drawn on the foot bone.
PartGeometry bootShape();

// Where the shirt number sits on the back as seen from behind: x across, y up from the chest's joint.
struct BackNumber {
    static constexpr engine::Rect PLACE{-0.125f, -0.08f, 0.25f, 0.25f};
};
