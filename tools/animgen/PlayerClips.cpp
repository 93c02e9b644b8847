// The field player's clips, at 60 fps. Clip names are the state names that play them. Right-side clips
// are authored; their "_L" twins come from the mirroring step. Strike contacts are the frames the shot
// states wait for before the ball leaves the boot.
#include "AnimWriter.h"
#include "ClipKit.h"
#include "HumanRig.h"

namespace animgen {
namespace {

using P = PoseAt;
// InCubic starts slowly and gathers speed, which suits winding up; the crouch before each jump
// below carries it.
constexpr Ease kIn = Ease::InCubic;
// OutQuart does most of its travel at once and then settles, which gives the snap of a take-off, a
// lunge or a raised foot.
constexpr Ease kOut = Ease::OutQuart;

void locomotion(std::vector<ClipDef>& c) {
    // The second argument is the length in frames: 150 at 60 fps makes a cycle of 2.5 s. A
    // different length changes the tempo without touching the poses.
    c.push_back(cycle("Stand", 150, {"Stand", "StandShift"}));
    c.push_back(cycle("Idle", 120, {"Idle", "IdleBreath"}));
    c.push_back(cycle("Stand2", 120, {"ReadyUp", "Settle"}));
    c.push_back(cycle("FreeKickStand", 140, {"HandsOnHips", "HandsOnHipsLook"}));
    c.push_back(cycle("FreeKickStand2", 140, {"HandsOnKnees", "HandsOnKneesUp"}));
    c.push_back(cycle("WaitBall", 60, {"Ready", "ReadyUp"}));
    c.push_back(cycle("WaitBallHigh", 80, {"LookUp", "ReadyUp"}));
    // Same two poses as "WaitBall", but 50 frames instead of 60, so he shifts his weight a little
    // faster.
    c.push_back(cycle("WaitBallToShoot", 50, {"Ready", "ReadyUp"}));
    // Written out key by key because the second sway is the first one mirrored: plain at 15,
    // flipped at 45, with "Defend" between them. The loop flag is the "true" after the name. The
    // key at 60 has to repeat the one at 0, or the stance would jump each time the clip wraps.
    c.push_back(
        {"DefenceStand",
         true,
         60,
         {{0, "Defend"}, {15, "DefendSway"}, {30, "Defend"}, {45, "DefendSway", true}, {60, "Defend"}},
         {}});
    // Gaits are built from a contact pose and a passing pose. The length sets the cadence, so it
    // shrinks with pace: 64 frames for the walk, 42 for the run and 36, or 0.6 s, for the sprint.
    c.push_back(gait("DefenceWalk", 48, "DefendBack", "DefendPass"));
    c.push_back(gait("Walk", 64, "WalkContact", "WalkPass"));
    c.push_back(gait("Run", 42, "RunContact", "RunPass"));
    c.push_back(gait("Sprint", 36, "SprintContact", "SprintPass"));
}

// Played from the run by triggers while the speed still drives the legs: they start and end in the stride.
void onTheRun(std::vector<ClipDef>& c) {
    // The first and last keys are both "RunContact" on the same side, so the stagger hands the
    // legs back to the run where it took them.
    c.push_back(
        once("RunStagger", 39,
             {{0, "RunContact"}, {10, "Stumble", false, kOut}, {24, "StumbleCatch"}, {39, "RunContact"}}));
    // Covers a whole stride: contact at 0, the hop at 14, the opposite foot's contact at 28
    // through the mirror flag, and the first foot again at 40.
    c.push_back(
        once("RunJump", 40,
             {{0, "RunContact"}, {14, "RunHop", false, kOut}, {28, "RunContact", true}, {40, "RunContact"}}));
    // The trap pose is given twice, at 11 and 22, which holds it still for 11 frames while the
    // ball drops off the chest.
    ClipDef chest =
        once("ChestAccept", 35, {{0, "RunPass"}, {11, "ChestTrap"}, {22, "ChestTrap"}, {35, "RunContact"}});
    // Opens on the mirrored passing pose, where the chest clip opens on the plain one, and goes
    // through the plain pose at 22 on its way back to the stride.
    ClipDef knee = once("KneeAccept", 35,
                        {{0, "RunPass", true}, {12, "ThighTrap"}, {22, "RunPass"}, {35, "RunContact"}});
    ClipDef foot =
        once("FootAccept", 35, {{0, "RunPass", true}, {12, "FootTrap"}, {22, "RunPass"}, {35, "RunContact"}});
    // These twins take the suffix "2" instead of "_L", so "ChestAccept" pairs with "ChestAccept2".
    // The braces hold copies of the three clips, and push_back copies again, so nothing here
    // refers to the locals afterwards.
    for (const ClipDef& right : {chest, knee, foot}) {
        c.push_back(right);
        c.push_back(mirrored(right, right.name + "2"));
    }
}

void receiving(std::vector<ClipDef>& c) {
    c.push_back(
        once("AcceptBallHigh", 60, {{0, "LookUp"}, {14, "ChestTrap"}, {34, "Settle"}, {60, "ReadyUp"}}));
    // The longer way to the chest: the head cocks back at 12 first, so the trap comes at 24
    // instead of 14 and the settling at 40 instead of 34.
    c.push_back(once("AcceptBallHigh2", 60,
                     {{0, "LookUp"}, {12, "HeadCock"}, {24, "ChestTrap"}, {40, "Settle"}, {60, "ReadyUp"}}));
    // Left foot only: the dropping ball is met with the raised sole 0.1 s in.
    c.push_back(once("AcceptBallFootUp_L", 50,
                     {{0, "Ready", true}, {6, "FootUp", true, kOut}, {22, "FootUp", true}, {50, "Settle"}},
                     6));
    // Same action with the contact at frame 3, or 0.05 s in. The trailing number and the frame of
    // the first "FootUp" key belong together: move one and the other has to follow. The spelling
    // of the name must stay as it is, since the state is looked up by it.
    c.push_back(once("AcceptBallFootUpEnemey_L", 50,
                     {{0, "Ready", true}, {3, "FootUp", true, kOut}, {20, "FootUp", true}, {50, "Stand"}},
                     3));
    sides(c, "AcceptBallMiddle", 55, {{0, "Ready"}, {12, "ThighTrap"}, {30, "Settle"}, {55, "ReadyUp"}});
    sides(c, "AcceptBallLowLight", 45, {{0, "Ready"}, {10, "InsideTrap"}, {25, "Settle"}, {45, "ReadyUp"}});
    // Differs from "AcceptBallLowLight" in the trapping pose and in timing; each later key falls 2
    // to 5 frames after its counterpart.
    sides(c, "AcceptBallLow", 50, {{0, "Ready"}, {12, "FootTrap"}, {28, "Settle"}, {50, "ReadyUp"}});
    // Received in stride: the body runs on with the ball.
    sides(c, "AcceptBallLowForward2", 50,
          {{0, "RunContact", true},
           {10, "FootTrap", false, Ease::InOutSine, {0, 0, 0.45f}},
           {26, "RunPass", false, Ease::InOutSine, {0, 0, 0.95f}},
           {50, "Settle", false, Ease::InOutSine, {0, 0, 1.25f}}});
    // Offsets are side, up and forward, and they are positions measured from the start of the
    // clip, not steps: 0.15, 0.35 and 0.45 mean he ends 0.45 ahead, not 0.95. The fields are
    // positional, so a key with an offset must also spell out the mirror flag and the ease.
    sides(c, "AcceptBallLowForward", 55,
          {{0, "Ready"},
           {14, "InsideTrap", false, Ease::InOutSine, {0, 0, 0.15f}},
           {30, "Settle", false, Ease::InOutSine, {0, 0, 0.35f}},
           {55, "ReadyUp", false, Ease::InOutSine, {0, 0, 0.45f}}});
    // Repeating "Lunge" at 10 and 24 freezes the reach for 14 frames. The recovery then ends
    // beside and ahead of the starting point, so the body comes over towards the lunge instead of
    // sliding back.
    sides(c, "TacleBallLow", 40,
          {{0, "Ready"},
           {10, "Lunge", false, kOut},
           {24, "Lunge"},
           {40, "Ready", false, Ease::InOutSine, {0.15f, 0, 0.2f}}});
    sides(c, "TacleBallMiddle", 40,
          {{0, "Ready"}, {10, "LegBlock", false, kOut}, {25, "LegBlock"}, {40, "Ready"}});
    // The contact at 6 matches the first "LungeLow" key, 0.1 s in. The recovery ends 0.25 to the
    // side and 0.3 forward.
    sides(c, "UrgentAcceptBall", 45,
          {{0, "Ready"},
           {6, "LungeLow", false, kOut},
           {20, "LungeLow"},
           {45, "Stand", false, Ease::InOutSine, {0.25f, 0, 0.3f}}},
          6);
    // Opens in "LungeLow", the pose "UrgentAcceptBall" holds until frame 20, and stumbles forward
    // out of it. The side offset stops growing at 0.25 while the forward one runs on to 0.85.
    sides(c, "RunStagger2", 45,
          {{0, "LungeLow"},
           {15, "Stumble", false, Ease::InOutSine, {0.2f, 0, 0.3f}},
           {30, "StumbleCatch", false, Ease::InOutSine, {0.25f, 0, 0.6f}},
           {45, "Stand", false, Ease::InOutSine, {0.25f, 0, 0.85f}}});
    c.push_back(
        once("HandUp", 70, {{0, "Stand"}, {12, "HandUp"}, {30, "HandWave"}, {45, "HandUp"}, {70, "Stand"}}));
}

// Shot kinds: back swing, contact, follow-through, landing, and where the body ends up.
const StrikeKind kDrive{"DriveBack", "DriveHit", "DriveFollow", "DriveLand", {0, 0, 0.75f}};
// The drive with a higher follow-through and 0.05 more forward travel; back swing, contact and
// landing are shared, so changing those poses alters both kinds.
const StrikeKind kPower{"DriveBack", "DriveHit", "DriveFollowHigh", "DriveLand", {0, 0, 0.8f}};
const StrikeKind kPush{"PushBack", "PushHit", "PushFollow", "Stand", {0, 0, 0.45f}};
const StrikeKind kCurl{"CurlBack", "CurlHit", "CurlFollow", "DriveLand", {0, 0, 0.7f}};
const StrikeKind kChip{"ChipBack", "ChipHit", "ChipFollow", "Stand", {0, 0, 0.45f}};
// The heel and the back kick below have no follow-through pose of their own: this one goes to
// "Settle", the other returns to its back swing.
const StrikeKind kHeel{"HeelBack", "HeelHit", "Settle", "Stand", {0, 0, 0.25f}};
const StrikeKind kBack{"BackTurn", "BackHit", "BackTurn", "Stand", {0, 0, 0.2f}};
const StrikeKind kSide{"SideBack", "SideHit", "SideFollow", "Stand", {0.05f, 0, 0.45f}};
// Same swing and contact as kSide, but he goes down afterwards: the landing is "Kneel" and the
// body drifts 0.2 to the other side.
const StrikeKind kSideFall{"SideBack", "SideHit", "SideFall", "Kneel", {-0.2f, 0, 0.55f}};
const StrikeKind kVolley{"VolleyBack", "VolleyHit", "VolleyFollow", "Ready", {0, 0, 0.3f}};
// Headers leave the body where it stood, hence the zero offset here and in kHeadSide.
const StrikeKind kHead{"HeadCock", "HeadHit", "Ready", "Stand", {0, 0, 0}};
const StrikeKind kHeadSide{"HeadCock", "HeadSideHit", "ReadyUp", "Stand", {0, 0, 0}};

// One line of the table below. The name comes without a side suffix, and contact is the frame of
// the hit at 60 fps, so 19 is about 0.32 s. A contact of 0, as in "ShootNearSide", leaves no
// frames for a back swing. The kind points to one of the constants above, which live as long as
// the program, so several rows can share it.
struct StrikeRow {
    const char* name;
    int contact;
    const StrikeKind* kind;
    bool running;
};

// Each row gives "_R" and its mirror "_L".
const StrikeRow kStrikes[] = {
    {"Heel", 12, &kHeel, false},
    {"DribbleSkillShoot", 13, &kSide, true},
    {"CrossRun", 11, &kCurl, true},
    {"Cross", 13, &kCurl, false},
    {"Cross2", 9, &kSide, false},
    {"ShootBackLow", 29, &kBack, false},
    {"ShootSideFallLow", 19, &kSideFall, false},
    {"ShootSideLow2", 15, &kSide, true},
    {"ShootSideLow", 19, &kSide, false},
    {"ShootCurve2", 23, &kCurl, false},
    {"ShootCurve", 19, &kCurl, false},
    {"ShootChipRun", 9, &kChip, true},
    {"ShootChip", 13, &kChip, false},
    {"ShootChip2", 18, &kChip, false},
    {"ShootPushRun", 10, &kPush, true},
    {"ShootNearForward", 6, &kPush, false},
    {"ShootPush", 10, &kPush, false},
    {"ShootStrightRun", 15, &kDrive, true},
    {"ShootStright", 19, &kDrive, false},
    {"ShootStrightRun2", 15, &kPower, true},
    {"ShootStraight2", 15, &kDrive, false},
    {"KickOutStright", 19, &kPower, false},
    {"ShootVolly", 22, &kVolley, false},
    {"DirectShootLow", 20, &kPush, false},
    {"ShootUrgentMiddle", 6, &kVolley, false},
    {"ShootUrgentLow", 6, &kPush, false},
    {"ShootNearSideRun", 0, &kSide, true},
    {"ShootNearSide", 0, &kSide, false},
    {"ShootHeadSide", 3, &kHeadSide, false},
};

// Appends the shots. The table's 29 rows make 58 clips; shots that don't fit a StrikeKind, or have
// no left and right, are added by hand after the loop.
void strikes(std::vector<ClipDef>& c) {
    for (const StrikeRow& row : kStrikes) {
        ClipDef right = strike(std::string(row.name) + "_R", row.contact, *row.kind, row.running);
        // The mirror has to be made first: the next line moves the right-side clip into the list,
        // and its keys can't be relied on after that. The left clip therefore comes before the
        // right one in the output.
        c.push_back(mirrored(right, std::string(row.name) + "_L"));
        c.push_back(std::move(right));
    }
    // Straight headers have no side, so these two are added once, without a suffix or a twin. They
    // differ only in the contact, 3 frames against 6.
    c.push_back(strike("ShootHead", 3, kHead, false));
    c.push_back(strike("ShootUrgentHigh", 6, kHead, false));
    // The overhead kick falls on the back and gets up again.
    ClipDef bike = once("ShootBicycle_R", 120,
                        {{0, "Ready"},
                         {14, "BikeRise", false, kIn},
                         {26, "BikeHit", false, kOut},
                         {42, "BikeLand"},
                         {60, "LieBack"},
                         {80, "Sit", false, Ease::InOutSine, {0, 0, -0.25f}},
                         {98, "Kneel", false, Ease::InOutSine, {0, 0, -0.35f}},
                         {120, "Stand", false, Ease::InOutSine, {0, 0, -0.35f}}},
                        26);
    // Same order as in the loop above: mirror first, then move. The contact of 26 given to the
    // clip is the frame of its "BikeHit" key.
    c.push_back(mirrored(bike, "ShootBicycle_L"));
    c.push_back(std::move(bike));
    // The partner's lay-off at a two-man free kick.
    c.push_back(once("FreeKickPass", 40,
                     {{0, "Stand"}, {6, "PushHit", false, kOut}, {16, "PushFollow"}, {40, "Stand"}}));
    sides(c, "TurnForward", 36, {{0, "Ready"}, {10, "FootTrap"}, {24, "Settle"}, {36, "ReadyUp"}});
    // The half turn skips "Settle" and goes straight from the trap to "ReadyUp", which saves 12
    // frames.
    sides(c, "TurnForwardHalf", 24, {{0, "Ready"}, {8, "FootTrap"}, {24, "ReadyUp"}});
}

// The jump is split into pieces that meet in the "Airborne" pose: "JumpUp" ends on it, the header
// clips end on it, and the "JumpUpGround" clips start from it. Changing that key in one piece
// makes a visible jump at the joint. Played in full, rise, header and plain landing take 30 + 36 +
// 36 = 102 frames, or 1.7 s.
void headers(std::vector<ClipDef>& c) {
    c.push_back(
        once("JumpUp", 30,
             {{0, "Stand"}, {9, "Crouch", false, kIn}, {14, "TakeOff", false, kOut}, {30, "Airborne"}}));
    // Played as the ball is met in the air: the contact is the first frame.
    c.push_back(once("JumpUpHead", 36, {{0, "AirHead"}, {20, "Airborne"}, {36, "Airborne"}}, 0));
    // The sided headers share the base name and the timing of the straight one above; only the
    // opening pose differs, and it is the contact pose here too.
    sides(c, "JumpUpHead", 36, {{0, "AirHeadSide"}, {20, "Airborne"}, {36, "Airborne"}}, 0);
    sides(c, "JumpUpHeadBack", 36, {{0, "AirHeadBack"}, {20, "Airborne"}, {36, "Airborne"}}, 0);
    c.push_back(once("JumpUpGround", 36, {{0, "Airborne"}, {6, "Land", false, kOut}, {36, "Stand"}}));
    // Lands and runs out of it: the forward offset goes from 0.2 at the landing through 0.6 to
    // 0.85 at the stand.
    c.push_back(once("JumpUpGround2", 40,
                     {{0, "Airborne"},
                      {6, "Land", false, kOut, {0, 0, 0.2f}},
                      {20, "RunPass", false, Ease::InOutSine, {0, 0, 0.6f}},
                      {40, "Stand", false, Ease::InOutSine, {0, 0, 0.85f}}}));
    c.push_back(once("JumpUpGroundDown", 120,
                     {{0, "Airborne"},
                      {10, "Sit", false, kOut},
                      {28, "LieBack"},
                      {60, "LieBack"},
                      {80, "Sit", false, Ease::InOutSine, {0, 0, -0.2f}},
                      {100, "Kneel", false, Ease::InOutSine, {0, 0, -0.3f}},
                      {120, "Stand", false, Ease::InOutSine, {0, 0, -0.3f}}}));
}

// Challenges and blocks. Falls get up again before they end: the game then plays "Idle" at once.
void tackles(std::vector<ClipDef>& c) {
    // Both "Lunge" keys carry the forward offset 0.3. Leaving it off the second would pull the
    // body back while the pose is held.
    sides(c, "TaclePlayer", 50,
          {{0, "Ready"},
           {10, "Lunge", false, kOut, {0, 0, 0.3f}},
           {24, "Lunge", false, Ease::InOutSine, {0, 0, 0.3f}},
           {50, "Stand", false, Ease::InOutSine, {0.15f, 0, 0.5f}}});
    // The pose name also picks the clip name: "Slide" gives "SlideTacle", "SlideHigh" gives
    // "SlideTacleMiddle". The comparison goes through std::string because comparing two char
    // pointers would compare addresses, not letters. He covers 0.6 by frame 40 and 1.35 by frame
    // 60, then gets up on the spot.
    for (const char* kind : {"Slide", "SlideHigh"}) {
        sides(c, std::string(kind) == "Slide" ? "SlideTacle" : "SlideTacleMiddle", 90,
              {{0, "RunContact"},
               {8, kind, false, kOut},
               {40, kind, false, Ease::OutQuart, {0, 0, 0.6f}},
               {60, "Sit", false, Ease::InOutSine, {0, 0, 1.35f}},
               {75, "Kneel", false, Ease::InOutSine, {0, 0, 1.35f}},
               {90, "Stand", false, Ease::InOutSine, {0, 0, 1.35f}}});
    }
    sides(c, "TacleBall_Back", 45,
          {{0, "Ready"}, {14, "BackHit", false, kOut}, {28, "BackTurn"}, {45, "Stand"}});
    sides(c, "RunDragFall", 100,
          {{0, "RunContact"},
           {8, "Stumble", false, Ease::InOutSine, {0, 0, 0.3f}},
           {20, "LieFront", false, kOut, {0, 0, 0.7f}},
           {50, "LieFront", false, Ease::InOutSine, {0, 0, 0.7f}},
           {65, "AllFours", false, Ease::InOutSine, {0, 0, 0.75f}},
           {82, "Kneel", false, Ease::InOutSine, {0, 0, 0.8f}},
           {100, "Stand", false, Ease::InOutSine, {0, 0, 0.8f}}});
    // The fall that drifts to the side: 0.3 is reached at frame 22 and kept to the end, so he gets
    // up where he fell.
    sides(c, "RunDragFall2", 100,
          {{0, "RunContact"},
           {10, "StumbleCatch", false, Ease::InOutSine, {0.1f, 0, 0.4f}},
           {22, "Fallen", false, kOut, {0.3f, 0, 0.8f}},
           {55, "Fallen", false, Ease::InOutSine, {0.3f, 0, 0.8f}},
           {70, "AllFours", false, Ease::InOutSine, {0.3f, 0, 0.85f}},
           {85, "Kneel", false, Ease::InOutSine, {0.3f, 0, 0.9f}},
           {100, "Stand", false, Ease::InOutSine, {0.3f, 0, 0.9f}}});
    // A small jump before the fall: the height of 0.3 is given only at the take-off, and InCubic
    // on the "Sit" key makes the drop gather speed like a real fall.
    sides(c, "TacleBallFall", 100,
          {{0, "Ready"},
           {10, "Crouch", false, kIn},
           {18, "TakeOff", false, kOut, {0, 0.3f, 0.1f}},
           {32, "Sit", false, Ease::InCubic, {0, 0, -0.1f}},
           {60, "Sit", false, Ease::InOutSine, {0, 0, -0.1f}},
           {80, "Kneel", false, Ease::InOutSine, {0, 0, -0.2f}},
           {100, "Stand", false, Ease::InOutSine, {0, 0, -0.2f}}});
    sides(c, "TacleBallFall2", 100,
          {{0, "Ready"},
           {10, "Lunge", false, kOut},
           {24, "Fallen", false, Ease::InOutSine, {0, 0, 0.2f}},
           {60, "Fallen", false, Ease::InOutSine, {0, 0, 0.2f}},
           {75, "AllFours", false, Ease::InOutSine, {0, 0, 0.25f}},
           {88, "Kneel", false, Ease::InOutSine, {0, 0, 0.3f}},
           {100, "Stand", false, Ease::InOutSine, {0, 0, 0.3f}}});
    sides(c, "DefenderEvade", 45, {{0, "Ready"}, {10, "Evade", false, kOut}, {30, "Evade"}, {45, "Stand"}});
    sides(c, "TacleBallFrontLow", 40,
          {{0, "Ready"},
           {10, "Lunge", false, kOut},
           {24, "Lunge"},
           {40, "Stand", false, Ease::InOutSine, {0.15f, 0, 0.2f}}});
    sides(c, "TacleBallBig", 50,
          {{0, "Ready"},
           {10, "LungeLow", false, kOut},
           {28, "LungeLow"},
           {50, "Stand", false, Ease::InOutSine, {0.25f, 0, 0.25f}}});
    sides(c, "TacleBallFrontMiddle", 40,
          {{0, "Ready"}, {10, "LegBlock", false, kOut}, {24, "LegBlock"}, {40, "Stand"}});
    c.push_back(once("TaclePlayer_Back", 50,
                     {{0, "Ready"},
                      {12, "Lunge", false, kOut, {0, 0, 0.3f}},
                      {28, "Lunge", false, Ease::InOutSine, {0, 0, 0.3f}},
                      {50, "Stand", false, Ease::InOutSine, {0.15f, 0, 0.5f}}}));
    // The lunge here is mirrored although the clip isn't, so the reach is on the other side from
    // "TaclePlayer_Back". The body also gives ground, from 0.2 back to 0.1, before it ends at 0.3.
    c.push_back(once("TaclePlayer_Back2", 40,
                     {{0, "Ready"},
                      {10, "DefendSway", false, kOut, {0, 0, 0.2f}},
                      {25, "Lunge", true, Ease::InOutSine, {0, 0, 0.1f}},
                      {40, "Stand", false, Ease::InOutSine, {-0.15f, 0, 0.3f}}}));
    // Height goes 0.35 at the take-off, 0.2 at the chest, and nothing at "Land", so he is back on
    // the ground by frame 40.
    c.push_back(once("TacleBallTall", 50,
                     {{0, "Ready"},
                      {8, "Crouch", false, kIn},
                      {16, "TakeOff", false, kOut, {0, 0.35f, 0}},
                      {30, "ChestTrap", false, Ease::InOutSine, {0, 0.2f, 0}},
                      {40, "Land"},
                      {50, "Stand"}}));
    // The twist is held from 20 to 38 while the height falls from 0.4 to 0.05, leaving just a
    // little drop for the landing key.
    c.push_back(once("WallEvadeJump1", 60,
                     {{0, "Stand"},
                      {10, "Crouch", false, kIn},
                      {20, "WallJumpTwist", false, kOut, {0, 0.4f, 0}},
                      {38, "WallJumpTwist", false, Ease::InCubic, {0, 0.05f, 0}},
                      {46, "Land"},
                      {60, "Stand"}}));
    // Ends on "StandTurned" instead of the "Stand" that closes most clips here, so whatever plays
    // next starts from a different pose.
    sides(c, "TurnBack", 40,
          {{0, "Ready"}, {12, "TurnHalf", false, Ease::InOutSine}, {26, "TurnBackRun"}, {40, "StandTurned"}});
    c.push_back(once("RunStagger3", 60,
                     {{0, "RunContact"},
                      {12, "Stumble", false, kOut, {0, 0, 0.4f}},
                      {30, "StumbleCatch", false, Ease::InOutSine, {0, 0, 0.9f}},
                      {60, "Stand", false, Ease::InOutSine, {0, 0, 1.2f}}}));
    c.push_back(once("EnemeyHitJJ", 70,
                     {{0, "Stand"}, {6, "DoubledUp", false, kOut}, {50, "DoubledUp"}, {70, "Stand"}}));
    // Two falls with one timing. The head hit lies at offset 0 and the other sits at -0.3, both
    // held from 24 to 60; from 76 on they share the same keys. The head hit thus slides 0.35 back
    // while sitting up, the other only 0.05.
    for (const char* name : {"EnemeyHitHeadFall", "EnemeyHitFall"}) {
        bool head = std::string(name) == "EnemeyHitHeadFall";
        c.push_back(once(name, 110,
                         {{0, "Stand"},
                          {7, "KnockedBack", false, kOut},
                          {24, head ? "LieBack" : "Sit", false, Ease::InCubic, {0, 0, head ? 0.0f : -0.3f}},
                          {60, head ? "LieBack" : "Sit", false, Ease::InOutSine, {0, 0, head ? 0.0f : -0.3f}},
                          {76, "Sit", false, Ease::InOutSine, {0, 0, -0.35f}},
                          {93, "Kneel", false, Ease::InOutSine, {0, 0, -0.45f}},
                          {110, "Stand", false, Ease::InOutSine, {0, 0, -0.45f}}}));
    }
}

// The four wall stances, the jump and the turn away that go with each.
void wall(std::vector<ClipDef>& c) {
    const char* stances[] = {"WallCover", "WallArmsCrossed", "WallHunch", "WallBehind"};
    // The bound must match the number of stances, and clip numbers run from 1 while i runs from 0.
    // Odd i, "Wall2" and "Wall4", jumps with a twist, and i == 3 mirrors it so those two turn
    // opposite ways; the others tuck. The evade is mirrored for both odd stances.
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        bool twist = i % 2 == 1;
        c.push_back(cycle("Wall" + n, 120, {stances[i]}));
        // The jump pose is reached at 8 and held to 60 with no landing; that is a clip of its own,
        // "WallJumpGround" below.
        c.push_back(once("WallJump" + n, 60,
                         {{0, stances[i]},
                          {8, twist ? "WallJumpTwist" : "WallJumpTuck", i == 3, kOut},
                          {60, twist ? "WallJumpTwist" : "WallJumpTuck", i == 3}}));
        c.push_back(once("WallEvade" + n, 50,
                         {{0, stances[i]}, {12, "Evade", twist, kOut}, {34, "Evade", twist}, {50, "Stand"}}));
    }
    c.push_back(once("WallJumpGround", 40, {{0, "WallJumpTuck"}, {8, "Land", false, kOut}, {40, "Stand"}}));
}

// The end of the kick. Each holds its last pose: the player stays there unless the game walks him off.
void reactions(std::vector<ClipDef>& c) {
    c.push_back(once("PlayerSad1", 120, {{0, "Stand"}, {20, "HandsOnHead"}, {120, "HandsOnHead"}}));
    c.push_back(once("PlayerSad2", 120, {{0, "Stand"}, {24, "HeadDown"}, {120, "HeadDown"}}));
    c.push_back(once("PlayerSad3", 150,
                     {{0, "Stand"},
                      {25, "KneelBoth", false, kOut},
                      {60, "KneelHeadDown"},
                      {95, "LieFront"},
                      {150, "LieFront"}}));
    c.push_back(
        once("PlayerSad4", 140, {{0, "Stand"}, {25, "Sit", false, kOut}, {60, "LieBack"}, {140, "LieBack"}}));
    c.push_back(once("PlayerSad5", 120, {{0, "Stand"}, {20, "FaceInHands"}, {120, "FaceInHands"}}));
    c.push_back(once("PlayerSad6", 120, {{0, "Stand"}, {22, "Squat", false, kOut}, {120, "Squat"}}));
    // Like "PlayerSad4", but he stays sitting from 22 to 55 before lying back.
    c.push_back(
        once("PlayerSad7", 140,
             {{0, "Stand"}, {22, "Sit", false, kOut}, {55, "Sit"}, {90, "LieBack"}, {140, "LieBack"}}));
    c.push_back(
        once("PlayerSad8", 120,
             {{0, "Stand"}, {25, "KneelBoth", false, kOut}, {50, "KneelHeadDown"}, {120, "KneelHeadDown"}}));
    c.push_back(once("PlayerSad9", 120, {{0, "Stand"}, {20, "HandsOnKnees"}, {120, "HandsOnKnees"}}));
    c.push_back(once("PlayerHappy1", 90,
                     {{0, "Stand"},
                      {14, "FistPump", false, kOut},
                      {32, "ArmsOut"},
                      {50, "FistPump", false, kOut},
                      {90, "ArmsUp"}}));
    // Starts and ends on "ArmsUp", so playing it again joins up without a jump.
    c.push_back(once("PlayerHappy2", 120,
                     {{0, "ArmsUp"}, {30, "ArmsOut"}, {60, "ArmsUp"}, {90, "ArmsOut"}, {120, "ArmsUp"}}));
    // Two jumps of 0.3, each rising with kOut and falling with kIn as a thrown body does. Only the
    // "JumpJoy" keys have a height, which puts both landings on the ground.
    c.push_back(once("PlayerHappy3", 90,
                     {{0, "Stand"},
                      {10, "Crouch", false, kIn},
                      {20, "JumpJoy", false, kOut, {0, 0.3f, 0}},
                      {34, "Land", false, kIn},
                      {48, "JumpJoy", false, kOut, {0, 0.3f, 0}},
                      {62, "Land", false, kIn},
                      {90, "ArmsUp"}}));
    c.push_back(
        once("PlayerHappy4", 90, {{0, "Stand"}, {20, "PointSky"}, {70, "PointSky"}, {90, "ArmsOut"}}));
    std::vector<PoseAt> claps{{0, "Stand"}};
    // One clap each 16 frames: open at 10, 26, 42 and 58, shut 8 frames later, the last at 66.
    // Keys must stay in rising order before the closing "Stand" at 90, so a fifth clap (74 and 82)
    // would fit but a sixth would not.
    for (int k = 0; k < 4; ++k) {
        claps.push_back({10 + 16 * k, "ClapOpen"});
        claps.push_back({18 + 16 * k, "ClapShut", false, Ease::InCubic});
    }
    claps.push_back({90, "Stand"});
    c.push_back(once("Applaud", 90, claps));
    // Knee slides: the game slides the body; the clip drops him to his knees and holds the pose.
    c.push_back(once("PlayerCeleSlide", 120,
                     {{0, "RunContact"},
                      {10, "KneelSlide", false, kOut},
                      {40, "KneelSlideArch"},
                      {120, "KneelSlideArch"}}));
    // The two poses of the first slide in the opposite order: arched back on reaching the ground,
    // then upright for the hold.
    c.push_back(once(
        "PlayerCeleSlide2", 120,
        {{0, "RunContact"}, {12, "KneelSlideArch", false, kOut}, {50, "KneelSlide"}, {120, "KneelSlide"}}));
}

}  // namespace

// Each group only appends to the list and reads nothing from it, so the order of the calls decides
// just the order of the clips. Numbered names may be spread over groups: "RunStagger" comes from
// onTheRun, "RunStagger2" from receiving and "RunStagger3" from tackles, so search the whole list
// before adding a name.
std::vector<ClipDef> playerClips() {
    std::vector<ClipDef> c;
    locomotion(c);
    onTheRun(c);
    receiving(c);
    strikes(c);
    headers(c);
    tackles(c);
    wall(c);
    reactions(c);
    return c;
}

}  // namespace animgen
