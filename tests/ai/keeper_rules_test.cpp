// The keeper's decision rules as plain functions: crossings of his planes against the ballistic formula,
// the choice between them, the waits, and the dive decision table.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/keeper/KeeperDecision.h"
#include "core/GameConfig.h"

using engine::Vector3;
using D = KeeperDecision;

namespace {

constexpr float kBallRadius = 0.11f;

// Where a ball launched from p with v, under gravity g and a constant spin acceleration a, crosses the
// plane z = planeZ: the straight-line time to the plane, the fall floored at the ball's radius, then the
// spin drift.
Vector3 analyticCrossing(Vector3 p, Vector3 v, float g, Vector3 a, float planeZ, float& t) {
    t = (planeZ - p.z) / v.z;
    // The floor comes first and the spin drift is added to its result. The dipping shot has fallen
    // to 1.02 m after 1.175 s, above the radius, and its spin then takes off 1.38 m; flooring last
    // would give another height.
    const float y = std::max(p.y + v.y * t + 0.5f * g * t * t, kBallRadius);
    return Vector3{p.x + v.x * t, y, planeZ} + a * (0.5f * t * t);
}

D::Flight flight(Vector3 p, Vector3 v, float g = -9.81f, Vector3 spin = {}) {
    return {p, v, g, spin, kBallRadius};
}

TEST(KeeperCrossing, MatchesTheBallisticFormulaWithSpin) {
    struct Case {
        const char* what;
        Vector3 pos, vel;
        float g;
        Vector3 spin;
    };
    // Two rows reach the floor. Unfloored, the straight drive would arrive at -0.36 m and the shot
    // into the ground, 2.25 s on its way, at -22.5 m, so both are expected at 0.11 m. The curler
    // arrives at 0.71 m, pulled 1.52 m sideways by its spin.
    const Case cases[] = {
        {"a straight drive", {0, 0.11f, 20}, {0, 3, 25}, -9.81f, {}},
        {"a curler from the side", {-8, 0.11f, 18}, {5, 6, 22}, -11.5f, {-3.5f, 0, 0}},
        {"a dipping shot", {3, 0.11f, 15}, {-1, 9, 20}, -14, {0, -2, 0}},
        {"a shot into the ground, floored at the radius", {0, 0.11f, 25}, {0, 1, 6}, -9.81f, {}},
    };
    const Vector3 keeper{0.5f, 0, 38.5f};
    for (const Case& c : cases) {
        BallDropPoint p;
        // With this normal the plane is z = keeper.z, so the helper needs only that z, and his x
        // of 0.5 must not shift the crossing.
        D::calBallReachPlanePos(flight(c.pos, c.vel, c.g, c.spin), keeper, Vector3::back, p);
        float t = 0;
        const Vector3 want = analyticCrossing(c.pos, c.vel, c.g, c.spin, keeper.z, t);
        EXPECT_NEAR(p.reachTime, t, 1e-4f) << c.what;
        EXPECT_TRUE(Vector3::Approximately(p.pos, want, 1e-3f)) << c.what << " " << p.pos.y << " " << want.y;
        EXPECT_EQ(p.normal, Vector3::back) << c.what;
    }
}

TEST(KeeperCrossing, StillBehindAndReceding) {
    const Vector3 keeper{0, 0, 38};
    BallDropPoint p;
    p.normal = {1, 0, 0};
    // Without velocity there is no time to solve for: the time is -1, the position is the ball's
    // own and the normal keeps its old value, so reachTime has to be read first.
    D::calBallReachPlanePos(flight({1, 0.11f, 30}, {}), keeper, Vector3::back, p);
    EXPECT_EQ(p.reachTime, -1);
    EXPECT_EQ(p.pos, (Vector3{1, 0.11f, 30}));
    EXPECT_EQ(p.normal, Vector3::right);  // left as it was
    // The distance to the plane is 0, yet the answer is -1 and not a time of 0.
    D::calBallReachPlanePos(flight({1, 0.5f, 38}, {0, 0, 20}), keeper, Vector3::back, p);
    EXPECT_EQ(p.reachTime, -1);  // level with him
    D::calBallReachPlanePos(flight({0, 0.11f, 30}, {0, 0, -10}), keeper, Vector3::back, p);
    EXPECT_LT(p.reachTime, 0);  // going away
}

TEST(KeeperCrossing, GoalFacingOrPathFacing) {
    const Vector3 keeper{0, 0, 38};
    BallDropPoint goal, path;
    // Measured flat from the keeper, this crossing is 2 m away and the path-facing one 1.84 m, so
    // the path's is nearer and lies 0.4 m in front of him.
    goal.pos = {2, 1, 38};
    path.pos = {1.8f, 1, 37.6f};
    path.normal = Vector3{-0.7f, 0, -0.7f}.normalized();
    int rays = 0;
    auto post = [&](bool hit) {
        // hit is copied because the probe runs after post() has returned and its parameter is
        // gone; rays outlives both, so a reference is enough.
        return [&rays, hit](Vector3, Vector3, float length) {
            ++rays;
            EXPECT_EQ(length, 2);
            return hit;
        };
    };
    const float doorZ = GameConfig::doorPos.z;
    // Straight at the goal: the goal-facing plane, without looking further.
    EXPECT_TRUE(D::useGoalFacing({0.2f, 0, 1}, goal, path, keeper, doorZ, true, post(true)));
    // Across at 60 degrees, the path crossing nearer and in front: that one.
    const Vector3 across = Vector3{1.7f, 0, 1}.normalized();
    // The probe would report a post, but with the crossing in front of him it is not asked, as the
    // ray count further down confirms.
    EXPECT_FALSE(D::useGoalFacing(across, goal, path, keeper, doorZ, true, post(true)));
    // Nearer, but the path crossing farther than the goal's.
    BallDropPoint far = path;
    far.pos = {3, 1, 37};
    EXPECT_TRUE(D::useGoalFacing(across, goal, far, keeper, doorZ, false, nullptr));
    // Under 45 degrees with the path crossing in front of him.
    EXPECT_TRUE(
        D::useGoalFacing(Vector3{0.8f, 0, 1}.normalized(), goal, path, keeper, doorZ, false, nullptr));
    // Behind him: beyond the line always, a post beside him only when it is asked about.
    BallDropPoint behind = path;
    // At 1.91 m this is still nearer than the goal's 2 m, so distance does not decide and the
    // question of the post is what remains.
    behind.pos = {1.9f, 1, 38.2f};
    EXPECT_FALSE(D::useGoalFacing(across, goal, behind, keeper, doorZ, false, post(true)));
    EXPECT_EQ(rays, 0);
    EXPECT_TRUE(D::useGoalFacing(across, goal, behind, keeper, doorZ, true, post(true)));
    EXPECT_FALSE(D::useGoalFacing(across, goal, behind, keeper, doorZ, true, post(false)));
    EXPECT_EQ(rays, 2);
    behind.pos.z = doorZ + 0.1f;
    // Moved out from 2 to 3 m because the crossing beyond the line is now 2.83 m away. Left at 2
    // m, the goal's would win by distance and the rule about the line would go untested.
    goal.pos = {3, 1, 38};
    EXPECT_TRUE(D::useGoalFacing(across, goal, behind, keeper, doorZ, false, nullptr));
}

TEST(KeeperWaits, ReactionDelayGrowsWithDistanceAndRevives) {
    // The second argument multiplies the delay, and so does a factor running from 1 at 11 m to 1.2
    // at 19 m: at 15 m, halfway, 0.1 x 1.1 = 0.11 s. Outside that range the factor keeps its end
    // value.
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 1, 11), 0.1f);
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 1, 15), 0.11f);
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 1, 19), 0.12f);
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 1, 40), 0.12f);
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 1.5f, 5), 0.15f);
    EXPECT_FLOAT_EQ(D::realReactDelay(0.1f, 0, 19), 0);

    using M = KickGameMode;
    struct Case {
        float delay;
        int revives;
        M mode;
        float want;
    };
    // A revive adds 0.1 s up to a ceiling of 0.2 s: 0.07 becomes 0.17 after one, and 0.27 is cut
    // to 0.2 after two. The ceiling also lowers a delay that starts above it, 0.25 to 0.2.
    // TRAINING and TUTO add nothing.
    const Case cases[] = {
        {0.07f, 0, M::LEAGUE, 0.07f}, {0.07f, 1, M::LEAGUE, 0.17f},    {0.07f, 2, M::LEAGUE, 0.2f},
        {0.07f, 5, M::EVENTS, 0.2f},  {0.07f, 1, M::FREE_KICK, 0.17f}, {0.07f, 1, M::TRAINING, 0.07f},
        {0.07f, 3, M::TUTO, 0.07f},   {0.15f, 1, M::LEAGUE, 0.2f},     {0.25f, 1, M::LEAGUE, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(D::reviveReactDelay(c.delay, c.revives, c.mode), c.want, 1e-6f)
            << c.delay << " " << c.revives << " " << static_cast<int>(c.mode);
}

TEST(KeeperWaits, ReflexSaveOnlyInsideTheReactionWindow) {
    D::UrgentFacts f;
    f.realReactDelay = 0.2f;
    f.urgentSaveDelay = 0.05f;
    f.inDanger = true;
    f.reachTime = 0.1f;
    f.ballInFront = f.facesPitch = true;
    f.ballSpeed = 20;
    f.ballDisNoY = 3;
    f.crossY = 1;
    f.sinceShot = 0.1f;
    EXPECT_TRUE(D::needUrgentSave(f));
    f.sinceShot = 0.21f;
    EXPECT_FALSE(D::needUrgentSave(f)) << "after the window";
    f.sinceShot = 0.04f;
    EXPECT_FALSE(D::needUrgentSave(f)) << "before the keeper's least delay";
    // Near a post the least delay grows by 0.08 to 0.3 s, capped at 0.4 s.
    EXPECT_FLOAT_EQ(D::urgentDelay(0.05f, 0.01f), 0.05f + 0.08f + 0.22f * 0.01f);
    EXPECT_FLOAT_EQ(D::urgentDelay(0.05f, 1), 0.35f);
    EXPECT_FLOAT_EQ(D::urgentDelay(0.15f, 1), 0.4f);
    f.fatal = 1;
    // 0.19 s would pass in the plain window of 0.05 to 0.2 s, but with fatal at 1 the least delay
    // is 0.35 s, past the window's end, so no moment is left.
    f.sinceShot = 0.19f;
    EXPECT_FALSE(D::needUrgentSave(f));
    f.fatal = 0;
    f.sinceShot = 0.1f;
    // The unary plus turns each captureless lambda into a plain function pointer; without it their
    // types differ and the braced list has no common element type.
    for (auto broken :
         {+[](D::UrgentFacts& g) { g.inDanger = false; }, +[](D::UrgentFacts& g) { g.reachTime = 0.25f; },
          +[](D::UrgentFacts& g) { g.reachTime = 0.005f; }, +[](D::UrgentFacts& g) { g.facesPitch = false; },
          +[](D::UrgentFacts& g) { g.ballSpeed = 5; }, +[](D::UrgentFacts& g) { g.ballDisNoY = 6.6f; },
          +[](D::UrgentFacts& g) { g.crossY = 4.6f; }}) {
        D::UrgentFacts g = f;
        broken(g);
        EXPECT_FALSE(D::needUrgentSave(g));
    }
}

// A shot on goal 6 m out, crossing his plane 2.8 m to his side 0.4 s from now; each row changes what it
// names.
D::DiveFacts shot() {
    // The fields are independent: nothing derives dis from crossPos or reachTime from the
    // velocity, so a row that changes one leaves the others as set here. The speed asked of him is
    // 2.8 / 0.4 = 7 m/s.
    D::DiveFacts f;
    f.ballSpeed = 20;
    f.ballVel = {3, 1, 19};
    f.ballPos = {-1, 0.5f, 32};
    f.crossPos = {2.8f, 1, 38};
    f.reachTime = 0.4f;
    f.dis = 2.8f;
    f.ballDisNoY = 6.1f;
    f.inDanger = f.ballInFront = true;
    f.jumpUpReach = 2.2f;
    return f;
}

TEST(KeeperDive, DecisionTable) {
    using Dv = D::Dive;
    struct Case {
        const char* what;
        void (*change)(D::DiveFacts&);
        Dv want;
    };
    // The speed needed is dis over reachTime. At 1.9 m it is 4.75 m/s and he stays on his feet, at
    // 2.8 m it is 7 and he dives, at 3.9 m in 0.38 s it is 10.3 and he does not try. Height can
    // overrule the run: the same 1.9 m becomes a dive when the ball crosses at 2.2 m.
    const Case cases[] = {
        {"out of his run: sideways", [](D::DiveFacts&) {}, Dv::HOR},
        {"a team-mate receiving", [](D::DiveFacts& f) { f.acceptingBall = true; }, Dv::NONE},
        {"no first ball", [](D::DiveFacts& f) { f.firstBallReady = false; }, Dv::NONE},
        {"he can run there", [](D::DiveFacts& f) { f.dis = 1.9f; }, Dv::NONE},
        {"run there but too high", [](D::DiveFacts& f) { f.dis = 1.9f, f.crossPos.y = 2.2f; }, Dv::HOR},
        {"3.9 m needing more than 2.5 x jump", [](D::DiveFacts& f) { f.dis = 3.9f, f.reachTime = 0.38f; },
         Dv::NONE},
        {"over the bar", [](D::DiveFacts& f) { f.crossPos.y = 3.3f; }, Dv::NONE},
        {"crossing behind the line", [](D::DiveFacts& f) { f.crossPos.z = 40; }, Dv::NONE},
        {"going away", [](D::DiveFacts& f) { f.ballVel.z = -1; }, Dv::NONE},
        {"slow", [](D::DiveFacts& f) { f.ballSpeed = 3; }, Dv::NONE},
        {"not at the goal", [](D::DiveFacts& f) { f.inDanger = false; }, Dv::NONE},
        {"behind him", [](D::DiveFacts& f) { f.ballInFront = false; }, Dv::NONE},
        {"too soon", [](D::DiveFacts& f) { f.reachTime = 0.03f; }, Dv::NONE},
        {"too late to decide", [](D::DiveFacts& f) { f.reachTime = 0.65f; }, Dv::NONE},
        {"beyond his jump", [](D::DiveFacts& f) { f.dis = 3.5f, f.jumpUpReach = 1; }, Dv::NONE},
        {"8 m away", [](D::DiveFacts& f) { f.ballDisNoY = 8; }, Dv::NONE},
        {"a team-mate between", [](D::DiveFacts& f) { f.block = D::Block::BLOCKED; }, Dv::NONE},
        {"a thin ray alone", [](D::DiveFacts& f) { f.block = D::Block::ABORT; }, Dv::NONE},
        {"a runner first", [](D::DiveFacts& f) { f.teamMateFirst = true; }, Dv::NONE},
        {"a runner, but the ball is near",
         [](D::DiveFacts& f) { f.teamMateFirst = true, f.reachTime = 0.3f; }, Dv::HOR},
        {"close at 1 m, waist high", [](D::DiveFacts& f) { f.dis = 1, f.reachTime = 0.18f; }, Dv::CLOSE},
        {"close at 1.4 m, low",
         [](D::DiveFacts& f) { f.dis = 1.4f, f.crossPos.y = 0.5f, f.reachTime = 0.18f; }, Dv::CLOSE},
        {"1.4 m at the waist: sideways",
         [](D::DiveFacts& f) { f.dis = 1.4f, f.reachTime = 0.16f, f.crossPos.y = 2.2f; }, Dv::HOR},
        {"close but blocked",
         [](D::DiveFacts& f) { f.dis = 1, f.reachTime = 0.18f, f.block = D::Block::BLOCKED; }, Dv::NONE},
        {"close in too little time",
         [](D::DiveFacts& f) { f.dis = 1, f.reachTime = 0.15f, f.crossPos.y = 1.9f; }, Dv::HOR},
        {"over him while running",
         [](D::DiveFacts& f) { f.dis = 1, f.crossPos.y = 2.6f, f.keeperSpeed = 1.5f; }, Dv::BACK},
        {"over him standing: sideways", [](D::DiveFacts& f) { f.dis = 1, f.crossPos.y = 2.6f; }, Dv::HOR},
        {"high over him standing",
         [](D::DiveFacts& f) { f.dis = 0.9f, f.crossPos.y = 3.1f, f.reachTime = 0.25f; }, Dv::BACK},
        {"too high to dive sideways", [](D::DiveFacts& f) { f.dis = 1.5f, f.crossPos.y = 3.1f; }, Dv::NONE},
        {"a lob dropping on him, running slowly",
         [](D::DiveFacts& f) {
             // This row and the next differ in keeperSpeed alone, which puts the run needed for a
             // backward dive under this lob between 2 and 2.5 m/s.
             f.ballPos = {1, 6, 34}, f.crossPos = {0.8f, 3.1f, 37}, f.dis = 0.9f, f.reachTime = 0.6f,
             f.keeperSpeed = 2;
         },
         Dv::NONE},
        {"a lob dropping on him, running",
         [](D::DiveFacts& f) {
             f.ballPos = {1, 6, 34}, f.crossPos = {0.8f, 3.1f, 37}, f.dis = 0.9f, f.reachTime = 0.6f,
             f.keeperSpeed = 2.5f;
         },
         Dv::BACK},
        {"a side step in time, but above his height",
         [](D::DiveFacts& f) { f.dis = 1.8f, f.reachTime = 0.32f, f.crossPos.y = 2.2f; }, Dv::HOR},
        {"a side step in time, at the waist",
         [](D::DiveFacts& f) { f.dis = 2.05f, f.reachTime = 0.4f, f.maxSpd = 4, f.crossPos.y = 1.5f; },
         Dv::NONE},
        {"shuffling he is slower",
         [](D::DiveFacts& f) {
             // Same facts as the row before except horMove, and the answer turns from running to
             // diving: 2.05 m in 0.4 s asks for 5.1 m/s.
             f.dis = 2.05f, f.reachTime = 0.4f, f.maxSpd = 4, f.crossPos.y = 1.5f, f.horMove = true;
         },
         Dv::HOR},
    };
    for (const Case& c : cases) {
        D::DiveFacts f = shot();
        c.change(f);
        EXPECT_EQ(D::decideDive(f), c.want) << c.what;
    }
}

TEST(KeeperDive, ASlowRollingBallGivesHimLonger) {
    D::DiveFacts f = shot();
    f.ballGrounded = true;
    f.ballVel = {0, 0, 2};
    f.ballSpeed = 2;
    EXPECT_FLOAT_EQ(D::diveNeedSpeed(f), 2.8f / 0.6f);
    // ballVel stays at 2 m/s, so the limit is read from ballSpeed: 2 still counts as slow and
    // stretches 0.4 s to 0.6 s, 2.1 does not.
    f.ballSpeed = 2.1f;
    EXPECT_FLOAT_EQ(D::diveNeedSpeed(f), 2.8f / 0.4f);
}

TEST(KeeperStandPoint, ShiftsTowardTheBallsSideByItsAngle) {
    const Vector3 goal = GameConfig::doorPos;
    // With the ball straight in front the angle is 0, so the shift vanishes whatever the ratio,
    // and he stands at 40 - 3 = 37.
    for (float ratio : {-1.5f, 0.0f, 0.5f, 1.0f}) {
        const Vector3 p = D::standPoint(goal, {0, 0, 20}, 3, ratio);
        EXPECT_TRUE(Vector3::Approximately(p, {0, 0, 37}, 1e-4f)) << ratio;
    }
    // A ball square on the goal line's extension: the full shift toward its side.
    const Vector3 side = D::standPoint(goal, {-30, 0, 40}, 3, 1);
    EXPECT_NEAR(side.x, -3.75f - 3, 1e-3f);
    EXPECT_NEAR(side.z, goal.z - 0.5f, 1e-4f);
    EXPECT_NEAR(D::standPoint(goal, {30, 0, 40}, 3, 0.5f).x, 3 + 1.875f, 1e-3f);
    // Never closer than 0.5 m to the line.
    EXPECT_LE(D::standPoint(goal, {-10, 0, 39}, 1, 1).z, goal.z - 0.5f);
}

}  // namespace
