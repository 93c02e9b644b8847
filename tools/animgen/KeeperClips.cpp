// The keeper's clips, at 60 fps, named as his states. Lengths follow what the keeper states read: the
// catches hold the ball from their first frame (normalised 1/23, 1/42, 1/52, 1/63), the upright landings
// hand over 0.3 s in, the knocked-down landing is held 1.3 s, the press lands on the ball by 0.95.
#include "AnimWriter.h"
#include "ClipKit.h"
#include "HumanRig.h"

namespace animgen {
namespace {

using P = PoseAt;
// Starts fast and settles slowly. It goes with keys the body is thrown into, such as the push-off,
// the impact, a parry or a landing.
constexpr Ease kOut = Ease::OutQuart;
// Gentle at both ends, for getting up and recovering. Where a key has an offset it must be written
// out, since the offset comes after the ease in PoseAt's argument order.
constexpr Ease kSine = Ease::InOutSine;

void moving(std::vector<ClipDef>& c) {
    // "Stand" is his set stance, "IdleForKeeper" the relaxed wait; both lead the speed blends.
    c.push_back(cycle("Stand", 50, {"KReady", "KReadyBounce"}));
    // Two poses over 120 frames put 60 frames between them, one slow sway to a loop.
    c.push_back(cycle("Idle", 120, {"KIdle", "KIdleShift"}));
    // The pair is listed twice so that a loop holds two sways. Four even steps over 90 frames are
    // about 22 frames each, so this wait is livelier than "Idle".
    c.push_back(cycle("IdleForKeeper", 90, {"KIdle", "KIdleShift", "KIdle", "KIdleShift"}));
    // The gait poses are the field player's; keeperPoses() starts from his list, so they are found
    // under the same names.
    c.push_back(gait("Walk", 64, "WalkContact", "WalkPass"));
    c.push_back(gait("Run", 42, "RunContact", "RunPass"));
    // Only the right shuffle is posed. The mirror has to be taken before the std::move below,
    // which leaves `right` unusable.
    ClipDef right = cycle("ShuffleRight", 30, {"KShuffleOut", "KShuffleIn"});
    c.push_back(mirrored(right, "ShuffleLeft"));
    c.push_back(std::move(right));
    // He is down in the set by frame 12 and holds it to the end. The controller leaves this state
    // at normalised time 1, so the length decides how long he stays set.
    c.push_back(once("KeeperStandSet", 40, {{0, "KReady"}, {12, "KSet"}, {40, "KSet"}}));
    // Ends in KCrouch, the pose the dives' "Fly" clips start from, so the push-off follows without
    // a jump.
    c.push_back(once("PrepareFly", 24, {{0, "KReady"}, {10, "KCrouch", false, kOut}, {24, "KCrouch"}}));
}

// A flying dive: push off, stretch, then the fall, the landing on his side, and getting up beside his feet.
void dive(std::vector<ClipDef>& c, const std::string& height, const std::string& reach) {
    // At full stretch by frame 18, then held to frame 30. The drop below opens on the same
    // `reach`, so the two join whichever dive is built.
    c.push_back(once("Save" + height + "Fly", 30,
                     {{0, "KCrouch"}, {6, "KPush", false, kOut}, {18, reach}, {30, reach}}));
    c.push_back(once("Save" + height + "Drop", 20, {{0, reach}, {20, "KBrace"}}));
    // KBrace and KImpact are shared by the five dives, so from the end of the drop they all land
    // alike.
    c.push_back(once("Save" + height + "HitGround", 30,
                     {{0, "KBrace"}, {8, "KImpact", false, kOut}, {30, "KImpact"}}));
    // Opens on KLieSide, not KImpact: the game has stood the body up by now, so the pose itself
    // has to lie down. KSideSit has its hips 0.75 to the left; Kneel and Stand are given the same
    // -0.75, or he would slide back to the spot he dived from while rising.
    c.push_back(once("Save" + height + "GetUp", 60,
                     {{0, "KLieSide"},
                      {16, "KSideSit"},
                      {34, "Kneel", false, kSine, {-0.75f, 0, 0}},
                      {60, "Stand", false, kSine, {-0.75f, 0, 0}}}));
}

void saves(std::vector<ClipDef>& c) {
    // The first word goes into the clip names, so "Low" gives SaveLowFly, SaveLowDrop,
    // SaveLowHitGround and SaveLowGetUp. Those are also the controller's state names.
    dive(c, "Low", "KDiveLow");
    dive(c, "Middle", "KDiveMiddle");
    dive(c, "High", "KDiveHigh");
    dive(c, "Top", "KDiveTop");
    dive(c, "Near", "KDiveNear");
    // The same timing as a side dive, but from the ready stance instead of the crouch, with no
    // PrepareFly needed to lead in.
    c.push_back(once("SaveBackFly", 30,
                     {{0, "KReady"}, {6, "KPush", false, kOut}, {18, "KBackReach"}, {30, "KBackReach"}}));
    c.push_back(
        once("SaveBackFly2", 30,
             {{0, "KReady"}, {6, "KPush", false, kOut}, {18, "KBackReachFar"}, {30, "KBackReachFar"}}));
    // Each drop opens on the last pose of its own flight and both close on KBackFall, so one
    // get-up serves the two.
    c.push_back(once("SaveBackDrop", 24, {{0, "KBackReach"}, {24, "KBackFall"}}));
    c.push_back(once("SaveBackDrop2", 24, {{0, "KBackReachFar"}, {24, "KBackFall"}}));
    // He gets up behind his starting point: the offsets run from -0.5 to -0.7 along z, where
    // forward is positive.
    c.push_back(once("SaveBackGetUp", 70,
                     {{0, "LieBack", false, kSine, {0, 0, -0.5f}},
                      {22, "Sit", false, kSine, {0, 0, -0.6f}},
                      {44, "Kneel", false, kSine, {0, 0, -0.7f}},
                      {70, "Stand", false, kSine, {0, 0, -0.7f}}}));
    // One motion under four names, because a clip is played as the state of its own name. It ends
    // in KLieSideReach, where SavePressBallFly takes over.
    for (const char* turn :
         {"SavePressBallTurn", "SavePressBallTurnHigh", "SavePressBallTurnTop", "SavePressBallTurnNear"})
        c.push_back(once(turn, 24, {{0, "KLieSide"}, {24, "KLieSideReach"}}));
    // On the ball at frame 20 of 39, about half way, and pressed there for the rest of the clip.
    c.push_back(once("SavePressBallFly", 39,
                     {{0, "KLieSideReach"}, {20, "KPressBall", false, kOut}, {39, "KPressBall"}}));
    c.push_back(once("SavePressGetUp", 60,
                     {{0, "KPressBall"},
                      {16, "KSideSit"},
                      {34, "Kneel", false, kSine, {-0.7f, 0, 0}},
                      {60, "Stand", false, kSine, {-0.7f, 0, 0}}}));
    // Close saves dive on the spot and come up again a step to his left.
    for (const char* h : {"Low", "Middle", "High"}) {
        std::string pose = std::string("KClose") + h;
        // The hips stay in place while he rises: KSideSit has them at -0.75, and the 0.1 offset
        // brings that to -0.65, the offset Kneel and Stand then use.
        c.push_back(once(std::string("SaveClose") + h, 80,
                         {{0, "KCrouch"},
                          {10, pose, false, kOut},
                          {30, pose},
                          {50, "KSideSit", false, kSine, {0.1f, 0, 0}},
                          {64, "Kneel", false, kSine, {-0.65f, 0, 0}},
                          {80, "Stand", false, kSine, {-0.65f, 0, 0}}}));
    }
    const char* urgent[][2] = {{"SaveUrgentLow", "KUrgentLow"},
                               {"SaveUrgentMiddle", "KUrgentMiddle"},
                               {"SaveUrgentHigh", "KUrgentHigh"},
                               {"SaveUrgentMiddleCenter", "KUrgentMiddleCenter"},
                               {"SaveUrgentHighCenter", "KUrgentHighCenter"}};
    for (const auto& u : urgent) {
        // The side saves step 0.15 to the left inside their poses, so they must finish standing at
        // -0.15. The centre poses have no travel and finish at 0. The choice hangs on "Center"
        // being in the clip name.
        bool centre = std::string(u[0]).find("Center") != std::string::npos;
        c.push_back(once(u[0], 50,
                         {{0, "KReady"},
                          {6, u[1], false, kOut},
                          {24, u[1]},
                          {50, "Stand", false, kSine, {centre ? 0.0f : -0.15f, 0, 0}}}));
    }
    for (const char* h : {"Low", "Middle"}) {
        std::string pose = std::string("KLate") + h;
        // The final -0.3 equals the travel inside the KLate poses, so his feet do not slide as he
        // straightens up.
        c.push_back(once(std::string("KeeperTooLate") + h, 60,
                         {{0, "KReady"},
                          {14, pose, false, kSine},
                          {36, pose},
                          {60, "Stand", false, kSine, {-0.3f, 0, 0}}}));
    }
}

void jumps(std::vector<ClipDef>& c) {
    // The jumps come as flight, drop and landing clips that share their end poses. This one ends
    // in KJumpArmsUp, where JumpUpDropUnHold starts; with the ball caught, JumpUpDropHold starts
    // from the similar KCatchTop instead.
    c.push_back(
        once("JumpUpFlyTop", 30,
             {{0, "KCrouch"}, {8, "TakeOff", false, kOut}, {20, "KJumpArmsUp"}, {30, "KJumpArmsUp"}}));
    c.push_back(once("JumpUpFlyHigh", 30,
                     {{0, "KCrouch"}, {8, "TakeOff", false, kOut}, {20, "KJumpHigh"}, {30, "KJumpHigh"}}));
    c.push_back(once("JumpUpFree", 30,
                     {{0, "KReady"}, {8, "TakeOff", false, kOut}, {20, "KJumpArmsUp"}, {30, "KJumpArmsUp"}}));
    c.push_back(once("JumpUpDropHold", 20, {{0, "KCatchTop"}, {20, "KFallHold"}}));
    c.push_back(once("JumpUpDropHoldHigh", 20, {{0, "KCatchHigh"}, {20, "KFallHold"}}));
    c.push_back(once("JumpUpDropUnHold", 20, {{0, "KJumpArmsUp"}, {20, "KFallOpen"}}));
    c.push_back(once("JumpUpDropUnHoldHigh", 20, {{0, "KJumpHigh"}, {20, "KFallOpen"}}));
    // KFallHold, KLandHold and KHoldChest have the same arm angles, so the ball stays put against
    // his chest while the legs absorb the landing.
    c.push_back(
        once("JumpUpGetUpHold", 40, {{0, "KFallHold"}, {8, "KLandHold", false, kOut}, {40, "KHoldChest"}}));
    c.push_back(once("JumpUpGetUpHoldHigh", 40,
                     {{0, "KFallHold"}, {8, "KLandHold", false, kOut}, {40, "KHoldChest"}}));
    // 18 frames at 60 fps are the 0.3 s after which the upright landings hand over; a longer clip
    // would be cut off before he is back in KReady.
    c.push_back(once("JumpUpGetUpUnHold", 18, {{0, "KFallOpen"}, {6, "Land", false, kOut}, {18, "KReady"}}));
    c.push_back(
        once("JumpUpGetUpUnHoldHigh", 18, {{0, "KFallOpen"}, {6, "Land", false, kOut}, {18, "KReady"}}));
    c.push_back(once("JumpUpFreeGetUp", 30, {{0, "KFallOpen"}, {8, "Land", false, kOut}, {30, "KReady"}}));
    // Knocked over by a heading player: down, then up again by the time the game takes him back.
    c.push_back(once("JumpUpGroundDown2", 78,
                     {{0, "KFallOpen"},
                      {10, "Sit", false, kOut},
                      {22, "LieBack"},
                      {40, "LieBack"},
                      {54, "Sit", false, kSine, {0, 0, -0.2f}},
                      {66, "Kneel", false, kSine, {0, 0, -0.3f}},
                      {78, "KReady", false, kSine, {0, 0, -0.3f}}}));
}

// Catches on his feet: the ball is in his hands from the first frame; parries knock it away.
void catches(std::vector<ClipDef>& c) {
    // The length is part of the timing: one frame of 23 is the normalised 1/23 at which the ball
    // is held. Changing a catch's length moves that point.
    c.push_back(once("StandHoldTop", 23, {{0, "KCatchTop"}, {23, "KHoldChest"}}));
    c.push_back(once("StandHoldHigh", 42, {{0, "KCatchHigh"}, {18, "KHoldChest"}, {42, "KHoldChest"}}));
    c.push_back(once("StandHoldMiddle", 63, {{0, "KCatchMiddle"}, {20, "KHoldChest"}, {63, "KHoldChest"}}));
    c.push_back(
        once("StandHoldMiddleLight", 52, {{0, "KCatchMiddle"}, {16, "KHoldChest"}, {52, "KHoldChest"}}));
    c.push_back(once("StandHoldLow", 50, {{0, "KCatchLow"}, {24, "KHoldChest"}, {50, "KHoldChest"}}));
    const char* parries[][2] = {{"StandUnHoldVeryTop", "KParryVeryTop"},
                                {"StandUnHoldTop", "KParryTop"},
                                {"StandUnHoldHigh", "KParryHigh"},
                                {"StandUnHoldMiddle", "KParryMiddle"},
                                {"StandUnHoldLow", "KParryLow"}};
    // The hands meet the ball after 6 frames (0.1 s), stay out until frame 18 and are back in the
    // ready stance at 36.
    for (const auto& p : parries)
        c.push_back(once(p[0], 36, {{0, "KReady"}, {6, p[1], false, kOut}, {18, p[1]}, {36, "KReady"}}));
}

// After the kick. Each holds its last pose.
void reactions(std::vector<ClipDef>& c) {
    c.push_back(
        once("KeeperSlide", 30, {{0, "RunContact"}, {10, "KSlideSit", false, kOut}, {30, "KSlideSit"}}));
    // Picks up the pose KeeperSlide holds and lays him on his back, which is also where
    // KeeperSadOnGround2 begins.
    c.push_back(once("KeeperSlideEnd", 40, {{0, "KSlideSit"}, {40, "LieBack"}}));
    c.push_back(once("KeeperSadPost", 90, {{0, "KReady"}, {20, "KLeanPost"}, {90, "KLeanPost"}}));
    // The order sets the numbering: HandsOnHead becomes KeeperSad1 and HandsOnKnees KeeperSad8.
    // Inserting a pose in the middle would change what the later names play.
    const char* sad[] = {"HandsOnHead", "HeadDown", "KneelHeadDown", "Sit",
                         "FaceInHands", "Squat",    "LieBack",       "HandsOnKnees"};
    // The bound is the size of `sad`, written by hand; the two must change together.
    for (int i = 0; i < 8; ++i)
        c.push_back(
            once("KeeperSad" + std::to_string(i + 1), 110, {{0, "KReady"}, {24, sad[i]}, {110, sad[i]}}));
    c.push_back(once("KeeperHappy1", 90,
                     {{0, "KReady"},
                      {14, "FistPump", false, kOut},
                      {32, "ArmsOut"},
                      {50, "FistPump", false, kOut},
                      {90, "ArmsUp"}}));
    // Starts from the end pose of the press turns, so he can go from reaching for the ball
    // straight into despair.
    c.push_back(once("KeeperSadOnGround", 60, {{0, "KLieSideReach"}, {30, "KLieSad"}, {60, "KLieSad"}}));
    c.push_back(once("KeeperSadOnGround2", 60, {{0, "LieBack"}, {30, "KLieBackSad"}, {60, "KLieBackSad"}}));
}

}  // namespace

// The controller makes a state of every clip here except Walk and the two shuffles, which only its
// blends play. It also names several directly, such as Stand, Idle and KeeperStandSet, so renaming
// one here means changing it there.
std::vector<ClipDef> keeperClips() {
    std::vector<ClipDef> c;
    moving(c);
    saves(c);
    jumps(c);
    catches(c);
    reactions(c);
    return c;
}

}  // namespace animgen
