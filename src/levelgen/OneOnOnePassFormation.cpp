/*
 * Places defenders one at a time, each from a base list of permitted cells narrowed by a role that
 * depends on its index. Smaller rows lie nearer the goal.
 */
#include "levelgen/OneOnOnePassFormation.h"

#include <cstdlib>

#include "levelgen/OneOnOneRules.h"

void OneOnOnePassFormation::placePassEnemeys(int enemeyNum, int roleCount) {
    const PosGrid& ball = *bGrid;
    const PosGrid* mate0 = hasFriend() ? friendGrids[0] : nullptr;
    for (int n = 0; n < enemeyNum; ++n) {
        // Rebuilt for each defender, because isSpacedWithPass also tests against those already
        // placed.
        const Cells base = cells([&](const PosGrid& c) {
            if (mate0 && mate0->z - c.z > 6) return false;
            return isSpacedWithPass(c, *this) && getDis(c, ball) > 4;
        });
        Cells role;
        // Tested before the team-mate roles because it needs only the ball, so it works without a
        // team-mate.
        if (n == 2 && n < roleCount) {
            role = filter(base, [&](const PosGrid& c) {
                const float d = getDis(c, ball);
                return d >= 5 && d <= 8 && c.z >= ball.z;
            });
        } else if (mate0 && n < roleCount) {
            if (n == 0) {
                // With the team-mate on row 12, this keeps rows 7 to 10, at least half the grid
                // width to his side.
                role = filter(base, [&](const PosGrid& c) {
                    const int ahead = mate0->z - c.z;
                    return ahead >= 2 && ahead <= 5 && std::abs(c.x - mate0->x) >= numW / 2;
                });
            } else if (n == 1) {
                role = filter(base, [&](const PosGrid& c) {
                    const int side = std::abs(c.x - mate0->x);
                    return std::abs(c.z - mate0->z) <= 3 && side >= 3 && side <= 7;
                });
            } else if (n == 3) {
                role = filter(base, [&](const PosGrid& c) {
                    return ball.pos.x > 0 ? c.pos.x < mate0->pos.x : c.pos.x > mate0->pos.x;
                });
            }
        }
        placeEnemey(role, base);
    }
}
