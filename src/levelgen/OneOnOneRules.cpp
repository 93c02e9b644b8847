/*
 * Pure tests on one candidate cell against the ball cell and the players placed so far. The
 * answers change as players are added, so callers have to filter again before each placement.
 * Distances and columns are in grid cells, while pos holds field coordinates.
 */
#include "levelgen/OneOnOneRules.h"

#include <algorithm>
#include <cstdlib>

bool isSpaced(const PosGrid& c, const FormationGenerator& g) {
    const PosGrid& ball = *g.bGrid;
    // Becomes the distance to the nearest of the ball and the team-mates. With 24 rows, a cell
    // more than 20 from all of them is refused.
    float a = FormationGenerator::getDis(c, ball);
    for (const PosGrid* mate : g.friendGrids) {
        const float d = FormationGenerator::getDis(c, *mate);
        if (d <= 5) return false;
        a = std::min(a, d);
    }
    if (a > static_cast<float>(g.numH) / 1.2f) return false;
    for (const PosGrid* other : g.enemeyGrids) {
        if (FormationGenerator::getDis(c, *other) <= 8) return false;
        // Both limits must be broken to refuse a cell: close in columns alone or in rows alone is
        // allowed.
        if (std::abs(c.x - other->x) < g.numW * 0.5f && std::abs(c.z - other->z) < g.numH / 4) return false;
        if (other->z >= ball.z && c.z >= ball.z) return false;
    }
    return true;
}

bool isSpacedWithPass(const PosGrid& c, const FormationGenerator& g) {
    for (const PosGrid* mate : g.friendGrids) {
        if (FormationGenerator::getDis(c, *mate) <= 4) return false;
        // A smaller row is nearer the goal, so this keeps the lane in front of the team-mate open,
        // four columns to each side.
        if (c.z < mate->z && std::abs(c.x - mate->x) < 5) return false;
    }
    for (const PosGrid* other : g.enemeyGrids)
        if (FormationGenerator::getDis(c, *other) <= 6) return false;
    return true;
}

bool isChipShotFriendCell(const PosGrid& c, int i, const FormationGenerator& g) {
    const PosGrid& ball = *g.bGrid;
    if (c.pos.z <= 0.2f || c.pos.z > 0.55f || std::abs(c.pos.x) > 0.7f) return false;
    // When several team-mates are wanted, the first may not stand behind the ball.
    if (g.friendNum > 1 && g.friendGrids.empty() && c.z > ball.z) return false;
    if (i == 0 && g.friendNum > 0 && ball.pos.z > 0.5f && c.pos.z > 0.35f) return false;
    if (c.z - ball.z >= g.numH / 5) return false;
    if (FormationGenerator::getDis(c, ball) < static_cast<float>(g.numW) / 2.5f) return false;
    // The first team-mate goes to the opposite flank: a ball at x -0.2 needs him at 0.35 or more.
    // A ball at exactly 0 leaves both sides open.
    if (i == 0) {
        if (ball.pos.x < 0 && c.pos.x < 0.35f) return false;
        if (ball.pos.x > 0 && c.pos.x > -0.35f) return false;
    }
    for (const PosGrid* mate : g.friendGrids)
        if (FormationGenerator::getDis(c, *mate) < static_cast<float>(g.numW / 2)) return false;
    return true;
}

bool isFlankAwayFromBall(const PosGrid& c, const PosGrid& ball) {
    // A ball at exactly x 0 counts as left, so the right flank is chosen.
    return ball.pos.x > 0 ? c.pos.x < -0.3f : c.pos.x > 0.3f;
}
