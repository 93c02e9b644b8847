#include <gtest/gtest.h>

#include <cmath>

#include "LevelGenTest.h"
#include "levelgen/PlayerPosFor1v1.h"
#include "levelgen/PlayerPosForCornor.h"
#include "levelgen/PlayerPosForNormal.h"
#include "levelgen/PlayerPosForPass.h"

namespace {

using FormationGridTest = LevelGenTest;

TEST_F(FormationGridTest, ReferenceScreenGridSizesAndCellCentres) {
    KickLevelData d;
    const PlayerPosForNormal normal(0, 3, d);
    ASSERT_EQ(normal.numW, 20);
    ASSERT_EQ(normal.numH, 11);  // 20 x 1080 / 1920 = 11.25
    ASSERT_EQ(normal.grid().size(), 220u);
    for (int j = 0; j < 20; ++j)
        EXPECT_NEAR(normal.grid()[static_cast<std::size_t>(j)].pos.x,
                    -0.7125f + 0.075f * static_cast<float>(j), 1e-5f);
    EXPECT_NEAR(normal.grid()[0].pos.z, 0.1f + 0.7f / 22.0f, 1e-6f);
    // Row by row: index = column + row x columns.
    const PosGrid& cell = normal.grid()[53];
    EXPECT_EQ(cell.x, 13);
    EXPECT_EQ(cell.z, 2);
    EXPECT_EQ(cell.index, 53);

    KickLevelData c;
    const PlayerPosForCornor corner(c, 0, 0, true, 1);
    EXPECT_EQ(corner.numW, 11);
    EXPECT_EQ(corner.numH, 20);
    EXPECT_NEAR(corner.grid()[0].pos.x, -1.0f + 1.0f / 11.0f, 1e-6f);
    EXPECT_NEAR(corner.grid()[0].pos.z, 0.12f + 0.76f / 40.0f, 1e-6f);

    KickLevelData p;
    const PlayerPosForPass pass(1, 3, p, 1);
    EXPECT_EQ(pass.numW, 20);
    EXPECT_EQ(pass.numH, 11);
    EXPECT_NEAR(pass.grid()[0].pos.x, -0.85f + 0.085f / 2.0f, 1e-6f);
}

TEST_F(FormationGridTest, EachClassBuildsItsGridOnceAndKeepsItThroughScreenChanges) {
    KickLevelData d;
    PlayerPosForNormal first(0, 3, d);
    const PosGrid* cells = first.grid().data();
    engine::Screen::setSize(1024, 768);  // 4:3 would give 15 rows
    KickLevelData e;
    PlayerPosForNormal second(1, 4, e);
    EXPECT_EQ(second.grid().data(), cells);
    EXPECT_EQ(second.numH, 11);

    // Another class builds its own, for the screen of its first construction.
    KickLevelData f;
    PlayerPosFor1v1 other(0, 3, f);
    EXPECT_NE(other.grid().data(), cells);
    EXPECT_EQ(other.numH, 15);

    // A reset builds again for the current screen.
    resetLevelGenStatics();
    KickLevelData g;
    EXPECT_EQ(PlayerPosForNormal(0, 3, g).numH, 15);
}

TEST_F(FormationGridTest, WorldPosIsTheCellForMostCamerasAndTheTurnedFrameForSidePass) {
    KickLevelData d;
    PlayerPosForNormal normal(0, 3, d);
    PosGrid& cell = PlayerPosForNormal::grids[53];
    const engine::Vector3 forward = cell.worldPos(CamType::FORWARD);
    EXPECT_EQ(forward.x, 13.0f);
    EXPECT_EQ(forward.z, 2.0f);

    // (x * 20 * 0.5, 0, -z * 11) turned by -29.5 degrees for the right camera.
    const float vx = cell.pos.x * 10.0f;
    const float vz = -cell.pos.z * 11.0f;
    const float a = -29.5f * engine::Mathf::Deg2Rad;
    const engine::Vector3 right = cell.worldPos(CamType::RIGHT_SIDE_PASS);
    EXPECT_NEAR(right.x, vx * std::cos(a) + vz * std::sin(a), 1e-5f);
    EXPECT_NEAR(right.z, -vx * std::sin(a) + vz * std::cos(a), 1e-5f);
    EXPECT_TRUE(cell.haveWorldPosRight);
    EXPECT_FALSE(cell.haveWorldPosLeft);

    // Kept: a later call returns the stored value even if the cell moved.
    cell.pos.x += 1.0f;
    EXPECT_EQ(cell.worldPos(CamType::RIGHT_SIDE_PASS).x, right.x);
    EXPECT_NE(cell.worldPos(CamType::LEFT_SIDE_PASS).x, right.x);
}

TEST_F(FormationGridTest, StrangeOrMissingScreenSizesStillGiveABallCell) {
    // The screen is never narrower than a pixel, and the grid stays bounded rather than dividing by zero.
    engine::Screen::setSize(0, 1080);
    EXPECT_EQ(engine::Screen::width(), 1);
    EXPECT_EQ(FormationGenerator::screenCellCount(), 100);

    // A strip of a screen: one row, outside most ball windows.
    engine::Screen::setSize(1920, 40);
    EXPECT_EQ(FormationGenerator::screenCellCount(), 1);
    for (int i = 0; i < 20; ++i) {
        KickLevelData d;
        d.camType = CamType::LEFT_SIDE_PASS;
        PlayerPosFor1v1 formation(0, 4, d);
        ASSERT_NE(formation.bGrid, nullptr);
        EXPECT_EQ(d.ballPos, formation.bGrid->pos);
    }
    EXPECT_GT(countLogged("no ball pos"), 0);

    // A tall, thin one is capped instead of building millions of cells.
    engine::Screen::setSize(10, 100000);
    EXPECT_EQ(FormationGenerator::screenCellCount(), 100);
}

}  // namespace
