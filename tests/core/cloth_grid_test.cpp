#include <gtest/gtest.h>

#include <cmath>

#include "core/ClothGrid.h"

using engine::Vector3;

namespace {

// A 3 x 2 m panel in the z = 0 plane bulging toward +z, cut into 0.3 m cells.
ClothGrid panel() {
    return makeClothGrid({-1.5f, 0, 0}, {3, 0, 0}, {0, 2, 0}, {0, 0, 1}, 0.3f);
}

bool bordersStayPut(const ClothGrid& g) {
    for (std::size_t i = 0; i < g.pos.size(); ++i) {
        if (g.pinned[i] && g.pos[i] != g.rest[i]) return false;
    }
    return true;
}

TEST(ClothGrid, PanelIsCutIntoEvenCellsWithItsBorderPinned) {
    ClothGrid g = panel();
    EXPECT_EQ(g.columns, 11);
    EXPECT_EQ(g.rows, 8);  // 2 / 0.3 rounds to 7 cells
    EXPECT_FLOAT_EQ(g.strandAcross, 0.3f);
    EXPECT_NEAR(g.strandUp, 2.0f / 7.0f, 1e-6f);
    EXPECT_EQ(g.pos[static_cast<std::size_t>(g.index(10, 7))], (Vector3{1.5f, 2, 0}));
    int pinned = 0;
    for (auto p : g.pinned)
        pinned += p;
    EXPECT_EQ(pinned, 2 * 11 + 2 * 6);
}

TEST(ClothGrid, BallPushesTheNetOutAsFarAsItReachesThenItSwingsBack) {
    ClothGrid g = panel();
    ClothSettings s;
    // The ball sits in the panel, then goes out through it and beyond the net's reach.
    ClothSphere ball{{0.1f, 1, 0.2f}, 0.45f};
    for (int i = 0; i < 10; ++i)
        stepCloth(g, s, 1 / 60.0f, &ball);
    Vector3 middle = g.pos[static_cast<std::size_t>(g.index(5, 3))];
    EXPECT_GT(middle.z, 0.6f);          // on the ball's far side
    EXPECT_NEAR(middle.x, 0.0f, 0.1f);  // pushed straight out, not round the ball
    EXPECT_TRUE(bordersStayPut(g));

    ball.center.z = 3;
    for (int i = 0; i < 10; ++i)
        stepCloth(g, s, 1 / 60.0f, &ball);
    EXPECT_LE(clothBulge(g), s.maxDistance + 1e-4f);

    // Left alone it settles back toward its rest shape.
    for (int i = 0; i < 240; ++i)
        stepCloth(g, s, 1 / 60.0f, nullptr);
    EXPECT_LT(clothBulge(g), 0.01f);
    EXPECT_TRUE(bordersStayPut(g));
}

TEST(ClothGrid, NoTimeOrNoBallMovesNothing) {
    ClothGrid g = panel();
    ClothSettings s;
    ClothSphere ball{{0, 1, 0}, 0.45f};
    stepCloth(g, s, 0.0f, &ball);
    stepCloth(g, s, -1.0f, &ball);
    stepCloth(g, s, 1 / 60.0f, nullptr);
    EXPECT_LT(clothBulge(g), 1e-5f);
    // A ball centred exactly on a knot still pushes it out, never to NaN.
    ClothSphere onKnot{g.rest[static_cast<std::size_t>(g.index(5, 3))], 0.45f};
    stepCloth(g, s, 1 / 60.0f, &onKnot);
    for (const Vector3& p : g.pos)
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_GT(clothBulge(g), 0.4f);
    restCloth(g);
    EXPECT_EQ(clothBulge(g), 0.0f);
}

TEST(ClothGrid, SettlesOnlyOnceStillAtRestAndOnlyABallOnItsKnotsWakesIt) {
    ClothGrid g = panel();
    ClothSettings s;
    const float dt = 1 / 60.0f;
    EXPECT_TRUE(clothSettled(g, s, dt));
    EXPECT_FALSE(clothSettled(g, s, 0.0f));  // no step, nothing known

    // Held out by a ball that stays put: still, but not at rest.
    ClothSphere ball{{0.1f, 1, 0.4f}, 0.45f};
    for (int i = 0; i < 60; ++i)
        stepCloth(g, s, dt, &ball);
    EXPECT_GT(clothBulge(g), 0.5f);
    EXPECT_FALSE(clothSettled(g, s, dt));

    // Let go, it swings back and settles within a few seconds.
    int settledAfter = -1;
    for (int i = 0; i < 600 && settledAfter < 0; ++i) {
        stepCloth(g, s, dt, nullptr);
        if (clothSettled(g, s, dt)) settledAfter = i;
    }
    EXPECT_GT(settledAfter, 60);
    EXPECT_LT(settledAfter, 360);
    EXPECT_LE(clothBulge(g), s.sleepReach);
    // Once settled it stays settled: what is left of the swing never shows.
    ClothGrid later = g;
    for (int i = 0; i < 120; ++i)
        stepCloth(later, s, dt, nullptr);
    EXPECT_LT(clothBulge(later), s.sleepReach);

    struct Case {
        const char* where;
        Vector3 center;
        bool pushes;
    };
    const Case cases[] = {
        {"in the panel", {0.1f, 1, 0}, true},
        {"just in front, touching", {0.1f, 1, -0.4f}, true},
        {"in front, clear of it", {0.1f, 1, -1}, false},
        {"beside the panel", {3, 1, 0}, false},
        {"out behind it, where it drags the net", {0.1f, 1, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(clothPushedBy(g, {c.center, 0.45f}), c.pushes);
    }
}

}  // namespace
