// The other strikes' choices: volley, bicycle, headers, the high ball, the first-time and near shots,
// and the clearance's animation and times.
#include <gtest/gtest.h>

#include "ai/shot/ClearanceRules.h"
#include "ai/shot/StrikeRules.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

// Pins the choices that turn positions, facings, heights and speeds into clip names, turn times
// and kick directions. The rules are called directly with no scene, and many inputs sit just on
// either side of a limit to fix which choice owns the limit itself. Directions are mostly made by
// turning forward around up, with right positive. A clip's suffix need not match the side of the
// ball or the shot, so the expected names matter case by case.
TEST(StrikeRules, VolleyAndBicycleSidesMirrorEachOther) {
    const Vector3 body{0, 0, 25};  // straight in front of the goal: its right is world right
    const Vector3 onLeft{-0.5f, 1.2f, 25.2f};
    const Vector3 onRight{0.5f, 1.2f, 25.2f};
    EXPECT_EQ(StrikeRules::volly(body, onLeft), "ShootVolly_L");
    EXPECT_EQ(StrikeRules::volly(body, onRight), "ShootVolly_R");
    // Facing away from the goal his left is the pitch's right.
    EXPECT_EQ(StrikeRules::bicycle(body, onRight), "ShootBicycle_L");
    EXPECT_EQ(StrikeRules::bicycle(body, onLeft), "ShootBicycle_R");
    // A vector to the right gives the _L clip here, the reverse of the volley's pairing above.
    EXPECT_EQ(StrikeRules::directLow(body, Vector3::right), "DirectShootLow_L");
    EXPECT_EQ(StrikeRules::directLow(body, Vector3::left), "DirectShootLow_R");
}

TEST(StrikeRules, TheHeaderNearestTheShotWinsAndTiesGoForwardThenLeft) {
    const Vector3 f = Vector3::forward;
    const Vector3 r = Vector3::right;
    struct Case {
        float shot;  // degrees off his facing, right positive
        const char* name;
    };
    // The shot is compared with forward, left and right. At 45 it is equally far from forward and
    // right, and forward wins; at 46 it is only 44 from right. At 180 both sides are 90 away and
    // left wins. The angles pass through a quaternion, so rounding must not tip a tie.
    const Case cases[] = {{0, "ShootHead"},         {-45, "ShootHead"},      {45, "ShootHead"},
                          {-46, "ShootHeadSide_L"}, {46, "ShootHeadSide_R"}, {-135, "ShootHeadSide_L"},
                          {180, "ShootHeadSide_L"}};
    for (const Case& c : cases)
        EXPECT_EQ(StrikeRules::header(Quaternion::Euler(0, c.shot, 0) * f, f, r), c.name) << c.shot;
}

TEST(StrikeRules, TheHighBallFollowsTheShotOrForAnIncomingBallThePitchSide) {
    EXPECT_EQ(StrikeRules::tall(Vector3::right, Vector3::right, false, 3), "ShootVolly_L");
    EXPECT_EQ(StrikeRules::tall(Vector3::left, Vector3::right, false, 3), "ShootVolly_R");
    // For an incoming ball each shot direction would give the other clip under the rule above, so
    // these two cases show that the pitch side alone decides. Zero counts as the right side.
    EXPECT_EQ(StrikeRules::tall(Vector3::left, Vector3::right, true, -1), "ShootVolly_L");
    EXPECT_EQ(StrikeRules::tall(Vector3::right, Vector3::right, true, 0), "ShootVolly_R");
}

TEST(StrikeRules, TheVolleyTurnsInAQuarterToNearlyHalfASecond) {
    EXPECT_FLOAT_EQ(StrikeRules::vollyTurnTime(0.5f - StrikeRules::VOLLY_TIME), 0.25f);
    EXPECT_FLOAT_EQ(StrikeRules::vollyTurnTime(1.0f - StrikeRules::VOLLY_TIME), 0.45f);
    // A value between the limits comes back unchanged, while the two cases above land on the floor
    // of 0.25 and the ceiling of 0.45.
    EXPECT_FLOAT_EQ(StrikeRules::vollyTurnTime(0.3f), 0.3f);
}

TEST(StrikeRules, TheRunningShotAndTheFirstTimeStrikes) {
    EXPECT_EQ(StrikeRules::runShoot(19.9f, true), "ShootStrightRun_L");
    // Exactly 20 already belongs to the second running clip.
    EXPECT_EQ(StrikeRules::runShoot(20, false), "ShootStrightRun2_R");
    EXPECT_EQ(StrikeRules::runShoot(50, true), "ShootSideLow2_L");

    EXPECT_EQ(StrikeRules::urgent(1.6f, true).name, "ShootUrgentHigh");
    EXPECT_TRUE(StrikeRules::urgent(1.21f, false).headTurn);
    // Upper limits belong to the lower band: 1.2 is still middle and 0.6 is low, while 1.21 and
    // 0.61 fall in the band above.
    EXPECT_EQ(StrikeRules::urgent(1.2f, true).name, "ShootUrgentMiddle_R");
    EXPECT_EQ(StrikeRules::urgent(0.61f, false).name, "ShootUrgentMiddle_L");
    EXPECT_EQ(StrikeRules::urgent(0.6f, false).name, "ShootUrgentLow_L");
    EXPECT_FALSE(StrikeRules::urgent(0.6f, false).headTurn);
}

TEST(StrikeRules, TheNearShotByFacingAndSpeed) {
    const Vector3 f = Vector3::forward;
    const Vector3 r = Vector3::right;
    StrikeRules::NearChoice c = StrikeRules::nearShot(f, r, 2.2f, true);
    EXPECT_EQ(c.name, "ShootNearForward_L");
    EXPECT_FLOAT_EQ(c.velocityScale, 0);
    // Just over 2.2 he takes the ball first instead of shooting, and keeps half his velocity
    // rather than none.
    c = StrikeRules::nearShot(f, r, 2.21f, false);
    EXPECT_EQ(c.name, "UrgentAcceptBall_R");
    EXPECT_FLOAT_EQ(c.velocityScale, 0.5f);
    // Facing across the goal to his left: he plays it with his right foot towards the goal.
    const Vector3 across = Vector3::left;
    // His right is turned along with his facing, so it points at the goal. This case and the next
    // both pass false yet get different suffixes: when he faces across, the facing picks the side,
    // not the flag.
    c = StrikeRules::nearShot(across, Quaternion::Euler(0, -90, 0) * r, 1.6f, false);
    EXPECT_EQ(c.name, "ShootNearSideRun_L");
    // Both ends of this blend are the same vector, so the best direction has to be forward itself.
    EXPECT_TRUE(Vector3::Approximately(c.bestDir, Vector3::Lerp(Vector3::forward, Vector3::forward, 0.8f)));
    c = StrikeRules::nearShot(Vector3::right, Quaternion::Euler(0, 90, 0) * r, 1.5f, false);
    EXPECT_EQ(c.name, "ShootNearSide_R");
}

TEST(ClearanceRules, AnimationContactTimeAndTurn) {
    const Vector3 f = Vector3::forward;
    const Vector3 r = Vector3::right;
    EXPECT_EQ(ClearanceRules::aniName(f, r, Quaternion::Euler(0, 49, 0) * f, false), "KickOutStright_L");
    EXPECT_EQ(ClearanceRules::aniName(f, r, Quaternion::Euler(0, -20, 0) * f, false), "KickOutStright_R");
    // The straight clip ends below 50 degrees, and 50 itself takes the side clip. A kick to the
    // right uses _L, and the last case, with the flag set, gets the falling clip.
    EXPECT_EQ(ClearanceRules::aniName(f, r, Quaternion::Euler(0, 50, 0) * f, false), "ShootSideLow_L");
    EXPECT_EQ(ClearanceRules::aniName(f, r, Quaternion::Euler(0, -120, 0) * f, true), "ShootSideFallLow_R");
    for (const char* name : {"KickOutStright_L", "KickOutStright_R", "ShootSideLow_L", "ShootSideLow_R",
                             "ShootSideFallLow_L", "ShootSideFallLow_R"})
        EXPECT_FLOAT_EQ(ClearanceRules::shootTime(name), ClearanceRules::CONTACT_TIME) << name;
    EXPECT_FLOAT_EQ(ClearanceRules::shootTime("ShootBackLow_L"), 28 / 60.0f);
    // A name without a contact time of its own gets 0.1 s rather than an error.
    EXPECT_FLOAT_EQ(ClearanceRules::shootTime("Stand"), 0.1f);
    const Vector3 dir = Quaternion::Euler(0, 90, 0) * f;
    // For a side clip he stands 90 degrees left of the kick, which here leaves him facing forward
    // as before. The straight clip below turns him fully into the kick.
    EXPECT_NEAR(Vector3::SignedAngle(dir, ClearanceRules::turnFacing("ShootSideLow_L", f, dir), Vector3::up),
                -90, 1e-3f);
    EXPECT_TRUE(Vector3::Approximately(ClearanceRules::turnFacing("KickOutStright_L", f, dir), dir));
}

TEST(ClearanceRules, TheDirectionAwayFromGoalOrAcrossAndOnlyBackwardsNearTheLine) {
    // True means blocked here, the opposite sense to the filter that the set-ups' seeded pick
    // takes.
    auto none = [](Vector3) { return false; };
    // Facing the pitch: straight back; facing his goal: across, by his lean.
    EXPECT_TRUE(
        Vector3::Approximately(ClearanceRules::kickDir(Vector3::back, {0, 0, 30}, none), Vector3::back));
    const Vector3 facingGoal = Quaternion::Euler(0, 10, 0) * Vector3::forward;
    EXPECT_TRUE(
        Vector3::Approximately(ClearanceRules::kickDir(facingGoal, {0, 0, 30}, none), Vector3::right));
    // Blocked straight back: the nearest free candidate, 12 degrees off.
    auto noBack = [](Vector3 c) { return Vector3::Angle(c, Vector3::back) < 1; };
    // Only directions within 1 degree of straight back are blocked. The angle is unsigned, so a
    // candidate on either side will do.
    EXPECT_NEAR(Vector3::Angle(ClearanceRules::kickDir(Vector3::back, {0, 0, 30}, noBack), Vector3::back), 12,
                1e-3f);
    // All blocked: along the first direction.
    auto all = [](Vector3) { return true; };
    EXPECT_TRUE(Vector3::Approximately(ClearanceRules::kickDir(facingGoal, {0, 0, 30}, all), Vector3::right));
    // On the line, facing his goal: every candidate kept is at least 135 degrees from world forward.
    const Vector3 onLine = ClearanceRules::kickDir(facingGoal, {2, 0, 39.6f}, none);
    // The same facing further out gave a kick to the right, only 90 degrees from forward. That
    // would fail here, so being 0.4 m from the line must change the choice.
    EXPECT_GE(Vector3::Angle(onLine, Vector3::forward), 135 - 1e-3f);
    EXPECT_NEAR(onLine.magnitude(), 1, 1e-5f);
}

TEST(ClearanceRules, TheBootMeetsTheBallOnlyInFreePlayWithinReach) {
    // These facts allow a touch, and the fields left unset keep defaults that do not prevent it.
    // Each later case copies them and changes a single fact, so a refusal can come only from that
    // one.
    ClearanceRules::ContactFacts f;
    f.shootedNum = 1;
    f.sinceShot = 0.16f;
    f.flatDis = 1.4f;
    EXPECT_TRUE(ClearanceRules::canTouchBall(f, 1.5f));
    EXPECT_FALSE(ClearanceRules::canTouchBall(f, 1.0f));
    ClearanceRules::ContactFacts g = f;
    // At exactly 0.15 s after the shot the touch is still refused; 0.16 s was enough.
    g.sinceShot = 0.15f;
    EXPECT_FALSE(ClearanceRules::canTouchBall(g, 1.5f));
    g = f;
    g.shootedNum = 0;
    EXPECT_FALSE(ClearanceRules::canTouchBall(g, 1.5f));
    g = f;
    g.isDribble = true;
    EXPECT_FALSE(ClearanceRules::canTouchBall(g, 1.5f));
    g = f;
    g.willHolded = true;
    EXPECT_FALSE(ClearanceRules::canTouchBall(g, 1.5f));
}
