/*
 * Builds a whole formation on a grid of cells inside the constructor, in the order ball,
 * team-mates, defenders, result. Each placing step filters the grid by rules relative to the
 * pieces already standing and passes the surviving cells on for placement. For a defender,
 * nextRole first picks a role and roleCells narrows his open cells to suit it; an empty outcome
 * switches him to a fallback list. The steps share bGrid, friendGrids and enemeyGrids, so they
 * cannot be reordered.
 */
#include "levelgen/PlayerPosForNormal.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/LevelRandom.h"

PlayerPosForNormal::PlayerPosForNormal(int friendNum_, int enemeyNum, KickLevelData& data)
    : FormationGenerator(grids, -0.75f, 0.75f, 0.1f, 0.8f) {
    friendNum = friendNum_;
    // Has to come before chooseBall, which reads isLeftCam and isRightCam to pick the ball's
    // flank.
    readCameraSide(data);
    chooseBall(data);
    placeFriends(data);
    placeEnemeys(enemeyNum);
    writeResult(data);
}

void PlayerPosForNormal::chooseBall(const KickLevelData& data) {
    const bool withMate = friendNum > 0;
    float ballMaxZ = withMate ? 0.7f : 0.6f;
    float ballMaxX = 0.65f;
    float ballMinZ = 0.32f;
    if (!withMate && data.camType != CamType::FORWARD) ballMaxX = 0.6f;
    if (data.shootType == ShootType::RUN_TO_BALL_TO_ACCEPT || data.shootType == ShootType::DRIBBLE) {
        ballMinZ = 0.425f;
        ballMaxZ = 0.7f;
    }
    // The first case that holds overrides the limits set above. The two early cases change only
    // the upper limit, so a beginner's dribble keeps 0.425 and ends with 0.425 < z <= 0.55. The
    // draw for a far ball happens only when both are false, and it replaces both limits.
    if (DifficultyUtil::isForBeginer()) {
        ballMaxZ = 0.55f;
    } else if (DifficultyUtil::isFirst10Matchs()) {
        ballMaxZ = 0.6f;
    } else if (engine::Random::value() <= DifficultyUtil::farDisRatio()) {
        ballMinZ = 0.5f;
        ballMaxZ = 0.7f;
    }
    placeBall(cells([&](const PosGrid& c) {
        if (std::abs(c.pos.x) > ballMaxX || c.pos.z <= ballMinZ || c.pos.z > ballMaxZ) return false;
        if (isLeftCam && c.pos.x > 0.3f) return false;
        if (isRightCam && c.pos.x < -0.3f) return false;
        if (!withMate) return true;
        // With a team-mate the ball goes wide, which leaves him the other flank: the left camera
        // gives x from -0.65 to -0.45, the forward camera the same widths on either side.
        if (isLeftCam) return c.pos.x <= -0.45f;
        if (isRightCam) return c.pos.x >= 0.45f;
        return std::abs(c.pos.x) >= 0.45f;
    }));
}

void PlayerPosForNormal::placeFriends(const KickLevelData& data) {
    const PosGrid& ball = *bGrid;
    // Rows count up from the goal, so a larger z is behind the ball. With numH 36 a team-mate
    // stands fewer than 8 rows behind it and at most 12 ahead for the forward camera, 14 for the
    // others.
    const float behind = static_cast<float>(numH) / 4.5f;
    const float ahead = static_cast<float>(numH) / (data.camType == CamType::FORWARD ? 3.0f : 2.5f);
    for (int i = 0; i < friendNum; ++i) {
        placeFriend(cells([&](const PosGrid& c) {
            if (std::abs(c.pos.x) > 0.7f || c.pos.z <= 0.2f) return false;
            if (static_cast<float>(c.z - ball.z) >= behind) return false;
            if (static_cast<float>(ball.z - c.z) > ahead) return false;
            if (getDis(c, ball) < static_cast<float>(numW) * 0.5f) return false;
            // The first team-mate must be across from the ball: a ball at x -0.5 needs a cell at
            // 0.35 or beyond. A ball at exactly 0 leaves both sides open.
            if (i == 0) {
                if (ball.pos.x < 0 && c.pos.x < 0.35f) return false;
                if (ball.pos.x > 0 && c.pos.x > -0.35f) return false;
            }
            return allOf(friendGrids, [&](const PosGrid& m) { return getDis(c, m) >= numW / 2.5f; });
        }));
    }
}

// Walks the roles in enum order and returns the first that is unused and applies. Roles that can
// never apply with this number of team-mates are marked used as they are passed over. With one
// team-mate and five defenders the calls give MARKER, OFFSIDE, FLANK, NEAR_BALL, BLOCKER; with no
// team-mate and three they give FLANK, NEAR_BALL, BLOCKER.
PlayerPosForNormal::Role PlayerPosForNormal::nextRole(int enemeyNum) {
    const int mates = static_cast<int>(friendGrids.size());
    for (int r = 0; r < 6; ++r) {
        if (used_[r]) continue;
        const auto role = static_cast<Role>(r);
        switch (role) {
            case Role::MARKER:
            case Role::OFFSIDE:
                used_[r] = true;
                if (mates > 0) return role;
                break;
            case Role::FLANK:
                used_[r] = true;
                if (mates <= 1) return role;
                break;
            case Role::NEAR_BALL:
                used_[r] = true;
                return role;
            case Role::BLOCKER:
                // Stays available for a later defender when the draw says no.
                if (mates + 1 < enemeyNum || randomBelow(0.3f)) {
                    used_[r] = true;
                    return role;
                }
                break;
            case Role::COVER:
                // Needs at least as many team-mates as defenders; otherwise the defender gets no
                // role and is placed from the fallback list.
                if (mates >= enemeyNum) {
                    used_[r] = true;
                    return role;
                }
                return Role::NONE;
            default:
                break;
        }
    }
    return Role::NONE;
}

FormationGenerator::Cells PlayerPosForNormal::roleCells(Role role, const Cells& base) const {
    const PosGrid& ball = *bGrid;
    switch (role) {
        case Role::MARKER: {
            // Indexing is valid because nextRole returns MARKER only when a team-mate has been
            // placed.
            const PosGrid& mate0 = *friendGrids[0];
            return filter(base, [&](const PosGrid& c) {
                return std::abs(c.x - mate0.x) < numW * 0.5f && std::abs(mate0.z - c.z) < 5;
            });
        }
        case Role::OFFSIDE: {
            const int low = mateLowRow();
            // A band of four rows reaching towards the goal: with low at 10 it covers rows 7 to
            // 10.
            return filter(base, [&](const PosGrid& c) { return c.z <= low && c.z >= low - 3; });
        }
        case Role::FLANK: {
            if (friendGrids.empty()) {
                return filter(base, [&](const PosGrid& c) {
                    return ball.pos.x > 0 ? c.pos.x < -0.3f : c.pos.x > 0.3f;
                });
            }
            const float mateX = friendGrids[0]->pos.x;
            // Keeps the cells level with the team-mate or outside him, between his column and the
            // nearer edge of the view.
            return filter(base,
                          [&](const PosGrid& c) { return mateX > 0 ? c.pos.x >= mateX : c.pos.x <= mateX; });
        }
        case Role::NEAR_BALL:
            return filter(base, [&](const PosGrid& c) { return getDis(c, ball) <= 7; });
        case Role::BLOCKER:
            return filter(base, [&](const PosGrid& c) {
                const int ahead = ball.z - c.z;
                return ahead >= 4 && ahead <= 6 && std::abs(c.x - ball.x) < 5;
            });
        case Role::COVER: {
            const int high = mateHighRow();
            return filter(base, [&](const PosGrid& c) { return c.z <= high; });
        }
        default:
            return {};
    }
}

void PlayerPosForNormal::placeEnemeys(int enemeyNum) {
    const PosGrid& ball = *bGrid;
    int lowRow = ball.z;
    int highRow = ball.z;
    for (const PosGrid* mate : friendGrids) {
        lowRow = std::min(lowRow, mate->z);
        highRow = std::max(highRow, mate->z);
    }
    const float h = static_cast<float>(numH);
    // Reads the lists by reference, so defenders added on earlier passes count too. The ball's
    // limit of 5 leaves NEAR_BALL a ring of distances above 5 and up to 7.
    auto spaced = [&](const PosGrid& c) {
        return getDis(c, ball) > 5 &&
               allOf(friendGrids, [&](const PosGrid& m) { return getDis(c, m) > 6; }) &&
               allOf(enemeyGrids, [&](const PosGrid& e) { return getDis(c, e) > 8; });
    };
    for (int n = 0; n < enemeyNum; ++n) {
        const Cells base = cells([&](const PosGrid& c) {
            return static_cast<float>(c.z - lowRow) >= -h * 0.5f &&
                   static_cast<float>(c.z - highRow) < h * 0.25f && c.pos.z >= 0.1f && spaced(c);
        });
        const Role role = nextRole(enemeyNum);
        // Role cells are a subset of base, so the spacing rules still hold for them. NONE gives an
        // empty list and takes the same fallback path as a role with no open cell.
        const Cells byRole = role == Role::NONE ? Cells{} : roleCells(role, base);
        // The normal kick's own fallback, not the base list.
        const Cells fallback = byRole.empty() ? cells([&](const PosGrid& c) {
            return static_cast<float>(c.z - lowRow) >= -h / 3.0f &&
                   static_cast<float>(c.z - highRow) < h * 0.25f && c.z >= 1 && spaced(c);
        })
                                              : Cells{};
        placeEnemey(byRole, fallback);
    }
}
