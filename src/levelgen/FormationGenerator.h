#pragma once
#include <vector>

#include "core/KickLevelData.h"
#include "levelgen/PosGrid.h"

// The pattern every formation generator follows: a grid of cells over a ratio window of the camera
// frame, built once per generator class; the ball, the team-mates and the opponents each drawn
// uniformly among the cells that pass their tests; the chosen cells written into the level data.
// A player no cell qualifies for is left out, so nothing here ever retries or loops on a draw.
class FormationGenerator {
public:
    FormationGenerator(const FormationGenerator&) = delete;
    FormationGenerator& operator=(const FormationGenerator&) = delete;

    // Columns (or rows, for the corner grid) across the screen's short side: 20 x H / W, halves to even.
    static int screenCellCount();
    // Straight-line distance in cells.
    static float getDis(const PosGrid& a, const PosGrid& b);

    int numW = 20;
    int numH = 20;
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
    // Point into the class's grid; the ball cell is never null once the constructor has run.
    PosGrid* bGrid = nullptr;
    std::vector<PosGrid*> friendGrids;
    std::vector<PosGrid*> enemeyGrids;
    int friendNum = 0;
    bool isLeftCam = false;
    bool isRightCam = false;

    const std::vector<PosGrid>& grid() const { return grids_; }

protected:
    using Cells = std::vector<PosGrid*>;

    FormationGenerator(std::vector<PosGrid>& classGrids, float windowMinX, float windowMaxX, float windowMinZ,
                       float windowMaxZ, bool cornerGrid = false);
    ~FormationGenerator() = default;

    // The camera side of the normal, chip-shot and one-on-one generators.
    void readCameraSide(const KickLevelData& data, bool sideCornersCount = true);

    template <class Test>
    Cells cells(Test test) const {
        Cells out;
        for (PosGrid& cell : grids_)
            if (test(cell)) out.push_back(&cell);
        return out;
    }
    template <class Test>
    static Cells filter(const Cells& from, Test test) {
        Cells out;
        for (PosGrid* cell : from)
            if (test(*cell)) out.push_back(cell);
        return out;
    }
    // Uniform among the candidates; null for none.
    static PosGrid* draw(const Cells& candidates);
    // The ball never goes missing: a window without cells (a screen of unusual proportions) is logged
    // and the whole grid is drawn from instead.
    void placeBall(const Cells& candidates);
    // The role's cells, or the fallback when the role has none or there is no role; false when both
    // are empty and the opponent is left out.
    bool placeEnemey(const Cells& roleCells, const Cells& fallback);

    // One team-mate from the candidates; a team-mate with nowhere to stand is logged and left out.
    void placeFriend(const Cells& candidates);

    bool hasFriend() const { return !friendGrids.empty(); }
    // The distances to every player placed so far of that side pass the test.
    template <class Test>
    static bool allOf(const Cells& placed, Test test) {
        for (const PosGrid* other : placed)
            if (!test(*other)) return false;
        return true;
    }
    int mateLowRow() const;
    int mateHighRow() const;

    void writeResult(KickLevelData& data) const;
    void writePlayers(KickLevelData& data) const;

    std::vector<PosGrid>& grids_;
};
