#pragma once
#include <vector>

#include "Vector.h"

namespace lookgen {

// The pieces the interface's pictures are drawn from, each at a centre and a size in design units (a
// picture is 100 units across), in the game's colours, each inside a dark rim so it reads on any cell.
namespace parts {

void coin(Canvas& c, V2 centre, float radius);
void gem(Canvas& c, V2 centre, float size);
void bolt(Canvas& c, V2 centre, float size, Rgb light, Rgb dark, Rgb rim);
void starPoint(Canvas& c, V2 centre, float radius);
// A gold star of a team's strength.
void teamStar(Canvas& c, V2 centre, float radius);
void ball(Canvas& c, V2 centre, float radius);
// A boot seen from its side, toe to the right.
void boot(Canvas& c, V2 centre, float size, Rgb light, Rgb dark);
void heart(Canvas& c, V2 centre, float size, Rgb light, Rgb dark);
// A player from the waist up.
void person(Canvas& c, V2 centre, float size, Rgb light, Rgb dark);
// A round green badge with a white plus, for "one more".
void plusBadge(Canvas& c, V2 centre, float radius);
// A pointing hand, its finger down.
void hand(Canvas& c, V2 centre, float size);

// A stroke along a polyline with round joins.
Shape path(const std::vector<V2>& points, float width);
// Points on the quadratic curve from a over control to b.
std::vector<V2> curve(V2 a, V2 control, V2 b, int steps);
// A filled arrow head at tip, pointing along direction.
Shape arrowHead(V2 tip, V2 direction, float length, float width);

}  // namespace parts
}  // namespace lookgen
