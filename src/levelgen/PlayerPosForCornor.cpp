/*
 * Sets up corner and side-line kicks: camera side, ball, team-mates in the box, then opponents who
 * guard them. The order matters, because the ball takes its side from the camera, team-mates are
 * sorted by distance to the corner cell, and opponents are placed around the sorted team-mates.
 * Two cells stand for the ball: bGrid, the corner used for layout, and ballSpot_, the cell nearest
 * the real ball. They differ when a side-line ball lies away from the corner.
 */
#include "levelgen/PlayerPosForCornor.h"

#include <algorithm>
#include <cstdlib>

#include "levelgen/LevelRandom.h"

PlayerPosForCornor::PlayerPosForCornor(KickLevelData& data, int fNum, int eNum, bool isCornor_,
                                       int difficulty_)
    : FormationGenerator(grids, -1.0f, 1.0f, 0.12f, 0.88f, true),
      enemeyNum(eNum),
      isCornor(isCornor_),
      difficulty(difficulty_) {
    friendNum = fNum;
    chooseCamera(data);
    placeBall(data);
    placeFriends();
    placeEnemeys();
    writePlayers(data);
}

void PlayerPosForCornor::chooseCamera(KickLevelData& data) {
    // The side is drawn here and written to the data, so a camera set by the caller is replaced.
    leftCam_ = randomBelow(0.5f);
    if (isCornor) {
        data.camType = leftCam_ ? CamType::LEFT_CORNOR : CamType::RIGHT_CORNOR;
    } else {
        data.camType = leftCam_ ? CamType::LEFT_SIDE_CORNOR : CamType::RIGHT_SIDE_CORNOR;
    }
    isLeftCam = leftCam_;
    isRightCam = !leftCam_;
}

void PlayerPosForCornor::placeBall(KickLevelData& data) {
    if (isCornor) {
        data.ballPos = {leftCam_ ? -1.0f : 1.0f, 0, 0};
    } else {
        // The ball's x matches the camera side, so the mirrored bands and roles below can use
        // either one.
        const float x = leftCam_ ? randomBetween(-0.9f, -0.75f) : randomBetween(0.75f, 0.9f);
        data.ballPos = {x, 0, randomBetween(0.15f, 0.7f)};
    }
    // Everybody is placed relative to the corner cell, for a side-line kick too.
    const int column = leftCam_ ? 0 : numW - 1;
    // The column alone serves as the index because the corner lies in the first row of a grid
    // stored row by row. Both cell pointers refer into the grid, so it must not be resized while
    // the formation is being built.
    bGrid = &grids_[static_cast<std::size_t>(column)];
    ballSpot_ = bGrid;
    // Finds the cell nearest the ball; squared distances are enough for comparing. Starting from
    // the corner cell means ballSpot_ is never null.
    for (const PosGrid& c : grids_) {
        const float dx = c.pos.x - data.ballPos.x;
        const float dz = c.pos.z - data.ballPos.z;
        const float bx = ballSpot_->pos.x - data.ballPos.x;
        const float bz = ballSpot_->pos.z - data.ballPos.z;
        if (dx * dx + dz * dz < bx * bx + bz * bz) ballSpot_ = &c;
    }
}

void PlayerPosForCornor::placeFriends() {
    for (int i = 0; i < friendNum; ++i) {
        float lo = -0.2f;
        // The bands are written for a ball on the left, so larger x is farther away. One team-mate
        // gets -0.2 to 0.35. With two or more, the first gets -0.2 to 0.25, the second 0.1 to 0.5
        // and any further one -0.2 to 0.5.
        float hi = friendNum >= 2 ? 0.5f : (friendNum == 1 ? 0.35f : 0.5f);
        if (friendNum >= 2) {
            if (i == 1) lo = 0.1f;
            if (i == 0) hi = 0.25f;
        }
        auto inBand = [&](const PosGrid& c) {
            if (c.pos.z < 0.365f || c.pos.z > 0.75f) return false;
            // For a ball on the right the band is mirrored: 0.1 to 0.5 becomes -0.5 to -0.1.
            return leftCam_ ? (lo < c.pos.x && c.pos.x < hi) : (-hi < c.pos.x && c.pos.x < -lo);
        };
        // The rules a cell keeps from the team-mates already placed, strictest first.
        enum Apart { ALL, NO_COLUMN, ROW_ONLY };
        auto apart = [&](const PosGrid& c, Apart rules) {
            return allOf(friendGrids, [&](const PosGrid& m) {
                // Kept at every level of strictness, so two team-mates are never less than four
                // rows apart.
                if (std::abs(c.z - m.z) < 4) return false;
                if (rules == ROW_ONLY) return true;
                if (getDis(c, m) < static_cast<float>(numH) / 3.0f) return false;
                return rules == NO_COLUMN || std::abs(c.x - m.x) >= 4;
            });
        };
        // On a wide screen the grid has too few columns for two bands 4 columns apart (11 at 16:9: the
        // second team-mate would never stand); then the column rule goes first, and the distance only
        // when no cell of the band keeps it.
        PosGrid* cell = nullptr;
        for (Apart rules : {ALL, NO_COLUMN, ROW_ONLY}) {
            cell = draw(cells([&](const PosGrid& c) { return inBand(c) && apart(c, rules); }));
            if (cell) break;
        }
        // If even the loosest rule finds no cell, the team-mate is left out, so later code has to
        // use the size of friendGrids and not friendNum.
        if (cell) friendGrids.push_back(cell);
    }
    // From here index 0 is the team-mate nearest the corner, whatever the order of drawing. Equal
    // distances keep the drawn order.
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [&](const PosGrid* a, const PosGrid* b) {
        return getDis(*a, *bGrid) < getDis(*b, *bGrid);
    });
}

// Compares columns only, while the sort used full distance, so the second entry can be the nearer
// one here. Entries after the second are not considered.
const PosGrid* PlayerPosForCornor::nearMate() const {
    if (friendGrids.empty()) return nullptr;
    const PosGrid& ball = *bGrid;
    if (friendGrids.size() >= 2 &&
        std::abs(friendGrids[1]->x - ball.x) < std::abs(friendGrids[0]->x - ball.x))
        return friendGrids[1];
    return friendGrids[0];
}

// Mirrors nearMate, except that equal columns give the first entry in both, so near and far can be
// the same team-mate.
const PosGrid* PlayerPosForCornor::farMate() const {
    if (friendGrids.empty()) return nullptr;
    const PosGrid& ball = *bGrid;
    if (friendGrids.size() >= 2 &&
        std::abs(friendGrids[0]->x - ball.x) < std::abs(friendGrids[1]->x - ball.x))
        return friendGrids[1];
    return friendGrids[0];
}

// Cells on the ball's side of a team-mate, where an opponent can cut off the kick. With the ball
// on the right and the team-mate at column 5, row 10, these are columns 8 to 10 and rows 6 to 13.
FormationGenerator::Cells PlayerPosForCornor::blockCells(const Cells& base, const PosGrid& mate) const {
    const bool ballRight = bGrid->pos.x > 0;
    return filter(base, [&](const PosGrid& c) {
        const int side = std::abs(c.x - mate.x);
        if (side < 3 || side > 5) return false;
        if (ballRight ? c.x < mate.x : c.x > mate.x) return false;
        return c.z >= mate.z - 4 && c.z <= mate.z + 3;
    });
}

void PlayerPosForCornor::placeEnemeys() {
    const PosGrid& ball = *bGrid;
    const bool ballRight = ball.pos.x > 0;
    enum Role { FAR_BLOCK, BEHIND, FRONT, MIDDLE, DONE };
    // Moves on by one role for each opponent placed through the switch. For two team-mates and
    // four opponents the order is near block, far block, BEHIND, FRONT.
    int next = FAR_BLOCK;
    for (int n = 0; n < enemeyNum; ++n) {
        // Built again for each opponent, because the last test has to see those already placed.
        const Cells base = cells([&](const PosGrid& c) {
            if (getDis(c, ball) < 6) return false;
            // A side-line ball lies away from the corner cell: nobody is put on top of its kicker.
            if (getDis(c, *ballSpot_) <= 2) return false;
            // Also bars the corner's own column, since it is the outermost one.
            if (ball.pos.x < 0 ? c.pos.x <= ball.pos.x : c.pos.x >= ball.pos.x) return false;
            return allOf(friendGrids, [&](const PosGrid& m) { return getDis(c, m) > 3; }) &&
                   allOf(enemeyGrids, [&](const PosGrid& e) { return getDis(c, e) > 3; });
        });
        Cells role;
        // The roles guard team-mates; with none placed only the base list is left.
        if (!friendGrids.empty()) {
            // The first of three or more opponents guards the near team-mate without advancing
            // next, so the second still starts with the far one.
            if (n == 0 && enemeyNum >= 3) {
                role = blockCells(base, *nearMate());
            } else {
                // With a single team-mate, near and far are the same, so the far block would only
                // repeat the first guard's place.
                if (next == FAR_BLOCK && friendGrids.size() < 2) next = BEHIND;
                const PosGrid& far = *farMate();
                const PosGrid& mate0 = *friendGrids[0];
                switch (next) {
                    case FAR_BLOCK:
                        role = blockCells(base, far);
                        break;
                    case BEHIND:
                        // The side away from the ball: with the ball on the right and the
                        // team-mate at column 5, row 10, columns 1 and 2 and rows 8 to 11.
                        role = filter(base, [&](const PosGrid& c) {
                            const int side = std::abs(c.x - far.x);
                            if (side < 3 || side > 4) return false;
                            if (ballRight ? c.x > far.x : c.x < far.x) return false;
                            return c.z >= far.z - 2 && c.z <= far.z + 1;
                        });
                        break;
                    case FRONT:
                        role = filter(base, [&](const PosGrid& c) {
                            const bool beyondMates = allOf(friendGrids, [&](const PosGrid& m) {
                                return leftCam_ ? c.pos.x < m.pos.x : c.pos.x > m.pos.x;
                            });
                            const bool onBallSide = leftCam_ ? c.pos.x < 0 : c.pos.x > 0;
                            return beyondMates && onBallSide && std::abs(c.x - ball.x) > 9 &&
                                   std::abs(c.z - ball.z) < 5;
                        });
                        break;
                    case MIDDLE:
                        // Farther from the goal line than the team-mate nearest the corner, and
                        // close to the centre.
                        role = filter(base, [&](const PosGrid& c) {
                            return c.z - mate0.z > 0 && std::abs(c.pos.x) < 0.3f;
                        });
                        break;
                    default:
                        break;
                }
                // Advances even when the role found no cell, so a role is not retried. Once DONE
                // is reached, further opponents have an empty role and depend on the base list.
                if (next != DONE) ++next;
            }
        }
        placeEnemey(role, base);
    }
}
