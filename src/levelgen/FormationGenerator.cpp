/*
 * Lays a grid of cells over a window and picks cells from it at random for the ball and the
 * players. The constructor fills the caller's vector once and later instances reuse it. The place
 * methods keep pointers into that vector and the write methods read positions through them, so it
 * must not grow or be cleared while an instance is in use. The ball has to be placed before
 * writeResult, which reads its cell.
 */
#include "levelgen/FormationGenerator.h"

#include <algorithm>
#include <climits>

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace {

// Far beyond any landscape screen; keeps a strange screen size from building a huge grid.
constexpr int MAX_CELL_COUNT = 100;

void buildGrid(std::vector<PosGrid>& grids, int numW, int numH, float minX, float maxX, float minZ,
               float maxZ) {
    grids.reserve(static_cast<std::size_t>(numW) * static_cast<std::size_t>(numH));
    const float w = static_cast<float>(numW);
    const float h = static_cast<float>(numH);
    for (int i = 0; i < numH; ++i) {
        for (int j = 0; j < numW; ++j) {
            PosGrid& cell = grids.emplace_back();
            cell.x = j;
            cell.z = i;
            cell.index = j + i * numW;
            cell.numW = numW;
            cell.numH = numH;
            // The position is the cell's centre: its low edge plus half a cell. With x from 0 to 1
            // and 20 columns, column 0 lies at 0.025 and column 19 at 0.975.
            cell.pos = {minX + (maxX - minX) * static_cast<float>(j) / w + (maxX - minX) * 0.5f / w, 0,
                        minZ + (maxZ - minZ) * static_cast<float>(i) / h + (maxZ - minZ) * 0.5f / h};
        }
    }
}

}  // namespace

int FormationGenerator::screenCellCount() {
    const float ratio =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // A 1920 x 1080 screen gives 20 x 0.5625 = 11.25, so 11 cells. The lower bound of 1 keeps the
    // grid from ever being empty.
    return std::clamp(engine::Mathf::RoundToInt(20.0f * ratio), 1, MAX_CELL_COUNT);
}

float FormationGenerator::getDis(const PosGrid& a, const PosGrid& b) {
    const float dx = static_cast<float>(a.x - b.x);
    const float dz = static_cast<float>(a.z - b.z);
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}

FormationGenerator::FormationGenerator(std::vector<PosGrid>& classGrids, float windowMinX, float windowMaxX,
                                       float windowMinZ, float windowMaxZ, bool cornerGrid)
    : minX(windowMinX), maxX(windowMaxX), minZ(windowMinZ), maxZ(windowMaxZ), grids_(classGrids) {
    // Only the first instance to use a vector builds it; after that cornerGrid and the window no
    // longer affect the cells.
    if (grids_.empty()) {
        const int count = screenCellCount();
        numW = cornerGrid ? count : 20;
        numH = cornerGrid ? 20 : count;
        buildGrid(grids_, numW, numH, minX, maxX, minZ, maxZ);
    } else {
        // A grid outlives screen changes; its own size is the one its cells were built with.
        numW = grids_.front().numW;
        numH = grids_.front().numH;
    }
}

// Both flags stay false for a middle forward camera and for camera types not listed here. The
// side-corner cameras count as left or right only if the caller asks for it.
void FormationGenerator::readCameraSide(const KickLevelData& data, bool sideCornersCount) {
    switch (data.camType) {
        case CamType::LEFT_CORNOR:
        case CamType::LEFT_SIDE:
            isLeftCam = true;
            break;
        case CamType::RIGHT_CORNOR:
        case CamType::RIGHT_SIDE:
            isRightCam = true;
            break;
        case CamType::LEFT_SIDE_CORNOR:
            isLeftCam = sideCornersCount;
            break;
        case CamType::RIGHT_SIDE_CORNOR:
            isRightCam = sideCornersCount;
            break;
        case CamType::FORWARD:
            isLeftCam = data.forwardCamType == ForwardCamType::LEFT;
            isRightCam = data.forwardCamType == ForwardCamType::RIGHT;
            break;
        default:
            break;
    }
}

PosGrid* FormationGenerator::draw(const Cells& candidates) {
    if (candidates.empty()) return nullptr;
    // Relies on Range leaving out its upper bound, so the size itself never comes up as an index.
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void FormationGenerator::placeBall(const Cells& candidates) {
    bGrid = draw(candidates);
    if (bGrid) return;
    engine::Log::warning("no ball pos");
    bGrid = draw(cells([](const PosGrid&) { return true; }));
}

// The chosen cell stays in the candidate lists, so two calls with the same lists can pick the same
// cell; keeping players apart is up to the tests that build them.
bool FormationGenerator::placeEnemey(const Cells& roleCells, const Cells& fallback) {
    PosGrid* cell = draw(roleCells.empty() ? fallback : roleCells);
    if (!cell) return false;
    enemeyGrids.push_back(cell);
    return true;
}

int FormationGenerator::mateLowRow() const {
    // Without team-mates the result stays INT_MAX, so compare with it but do not add to it.
    int row = INT_MAX;
    for (const PosGrid* mate : friendGrids)
        row = std::min(row, mate->z);
    return row;
}

int FormationGenerator::mateHighRow() const {
    // Row 0 also stands for no team-mates; hasFriend tells the two cases apart.
    int row = 0;
    for (const PosGrid* mate : friendGrids)
        row = std::max(row, mate->z);
    return row;
}

// Appends in the order of placing and clears nothing, so writing twice to the same data would
// double the players.
void FormationGenerator::writePlayers(KickLevelData& data) const {
    for (const PosGrid* mate : friendGrids)
        data.friends.push_back(mate->pos);
    for (const PosGrid* enemey : enemeyGrids)
        data.enemeys.push_back(enemey->pos);
}

void FormationGenerator::writeResult(KickLevelData& data) const {
    data.ballPos = bGrid->pos;
    writePlayers(data);
}

void FormationGenerator::placeFriend(const Cells& candidates) {
    if (PosGrid* cell = draw(candidates)) {
        friendGrids.push_back(cell);
    } else {
        engine::Log::warning("no friend pos");
    }
}
