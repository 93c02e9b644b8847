// The keeper's key poses, on top of the field player's (gaits, ground, reactions). Saves go to the
// keeper's LEFT: the game mirrors the model for the right. In the flying dives the game rolls and flies the
// body itself, so those poses stay in the body's own frame: arms reaching up along it. The close and reflex
// saves carry their own travel instead, and lying poses lie beside the feet, where the game stands the
// keeper up before he gets up.
#include "HumanRig.h"
#include "PoseKit.h"

namespace animgen {
namespace {

using B = Body;

// Standing poses. A symmetric pose gives both sides the same numbers, so the sideways angles count
// outward on either side. Where the feet are flat, the first three leg angles cancel: -24 + 44 -
// 20 = 0 in KReady keeps the sole level. Fields left out take Body's defaults, and those given
// must stay in its declaration order.
void stances(std::vector<KeyPose>& p) {
    // The neck gives back most of the trunk's forward lean, 14 + 4 - 12 = 6 degrees, so he keeps
    // looking at the pitch. Many clips start or end here, the parries on both sides, so a change
    // shows in all of them.
    p.push_back(pose("KReady", B{.hips = {0, -0.1f, 0},
                                 .spine = {14},
                                 .chest = {4},
                                 .neck = {-12},
                                 .legL = {-24, 44, -20, 10},
                                 .legR = {-24, 44, -20, 10},
                                 .armL = {-35, 35, -50},
                                 .armR = {-35, 35, -50}}));
    // The top of the bounce, 3 cm above KReady. The knees open from 44 to 34 and the other leg
    // angles follow (-18 + 34 - 16 = 0), so the feet stay flat through the loop.
    p.push_back(pose("KReadyBounce", B{.hips = {0, -0.07f, 0},
                                       .spine = {12},
                                       .chest = {4},
                                       .neck = {-10},
                                       .legL = {-18, 34, -16, 10},
                                       .legR = {-18, 34, -16, 10},
                                       .armL = {-38, 38, -55},
                                       .armR = {-38, 38, -55}}));
    // Lower and wider than KReady, with the hands down and forward. The neck takes back 20 of the
    // 28 degrees of lean.
    p.push_back(pose("KSet", B{.hips = {0, -0.17f, 0},
                               .spine = {22},
                               .chest = {6},
                               .neck = {-20},
                               .legL = {-38, 66, -28, 12},
                               .legR = {-38, 66, -28, 12},
                               .armL = {-50, 25, -30},
                               .armR = {-50, 25, -30}}));
    // The lowest of the stances, hips at 0.95 - 0.24 = 0.71. PrepareFly ends in it, and the side
    // dives, close saves and two of the jumps spring from it, so both sides of those joins change
    // together.
    p.push_back(pose("KCrouch", B{.hips = {0, -0.24f, 0},
                                  .spine = {26},
                                  .chest = {6},
                                  .neck = {-24},
                                  .legL = {-50, 85, -35, 12},
                                  .legR = {-50, 85, -35, 12},
                                  .armL = {-45, 40, -40},
                                  .armR = {-45, 40, -40}}));
    // Nearly upright, but with the knees at 6 degrees so that the legs are not locked straight.
    p.push_back(pose("KIdle", B{.hips = {0, -0.01f, 0},
                                .spine = {3},
                                .legL = {-3, 6, -3, 5},
                                .legR = {-3, 6, -3, 5},
                                .armL = {-5, 14, -25},
                                .armR = {-5, 14, -25}}));
    // The weight goes over the right leg, which straightens to a 4 degree knee while the left
    // bends to 10. The spine leans back 2 of the pelvis's 3 degrees, so the shoulders stay almost
    // level.
    p.push_back(pose("KIdleShift", B{.hips = {0.03f, -0.02f, 0},
                                     .pelvis = {0, 0, 3},
                                     .spine = {5, 0, -2},
                                     .legL = {-5, 10, -5, 8},
                                     .legR = {-2, 4, -2, 3},
                                     .armL = {-8, 16, -30},
                                     .armR = {-4, 12, -22}}));
    // Side steps to the right, facing the pitch.
    p.push_back(pose("KShuffleOut", B{.hips = {0.05f, -0.07f, 0},
                                      .spine = {14},
                                      .chest = {4},
                                      .neck = {-12},
                                      .legL = {-24, 44, -20, 6},
                                      .legR = {-24, 48, -22, 24},
                                      .armL = {-35, 38, -50},
                                      .armR = {-35, 42, -50}}));
    // The feet close up, from 6 and 24 degrees of spread to 2 and 4, and the hips come back to the
    // middle and rise a little. The left foot, the one being drawn in, is tipped (-24 + 52 - 18 =
    // 10) while the right stays flat. The left shuffle is this pair mirrored, so it needs no poses
    // of its own.
    p.push_back(pose("KShuffleIn", B{.hips = {0, -0.045f, 0},
                                     .spine = {14},
                                     .chest = {4},
                                     .neck = {-12},
                                     .legL = {-24, 52, -18, 2},
                                     .legR = {-18, 34, -16, 4},
                                     .armL = {-35, 32, -50},
                                     .armR = {-35, 32, -50}}));
}

// The flying dives to his left, in the body's frame: push off, full stretch, brace, impact.
void dives(std::vector<KeyPose>& p) {
    // The whole trunk tips left, 8 degrees at the pelvis and 10 each at spine and neck. The right
    // leg is almost straight with the toes pointed (5 + 5 + 35 = 45), having just driven him off.
    // The backward saves pass through it too.
    p.push_back(pose("KPush", B{.hips = {-0.05f, -0.05f, 0},
                                .pelvis = {0, 0, -8},
                                .spine = {8, 0, -10},
                                .neck = {-10, 0, -10},
                                .legL = {-10, 30, 10, 10},
                                .legR = {5, 5, 35, 15},
                                .armL = {-20, 120, -30},
                                .armR = {-40, 60, -60}}));
    // What differs between the four stretched dives; the legs and head are common to them and
    // written once in the loop below. Angles are in degrees.
    struct Reach {
        const char* name;
        float arms;  // how far above the shoulders the hands go (180: straight up the body)
        float bend;  // a low ball is met with the body curled round it
        // Sideways lean of the trunk, negative to the left. Half goes on the pelvis, all of it on
        // the spine and half on the chest, so -10 bends him 20 degrees in all.
        float lean;
    };
    // From low to top the arms rise, the lean shrinks and the curl turns into an arch: KDiveTop
    // takes the arms just past straight up and bends the trunk back. The names are the ones
    // keeperClips() passes to its dives.
    const Reach reaches[] = {
        {"KDiveLow", 150, 12, -10},
        {"KDiveMiddle", 165, 6, -8},
        {"KDiveHigh", 175, 0, -6},
        {"KDiveTop", 182, -8, -4},
    };
    for (const Reach& r : reaches) {
        // The right arm goes 22 degrees further than the left, 172 against 150 for KDiveLow, so
        // that it comes over the head and both hands reach for the same ball. The hips stay at
        // zero because the game moves the body; travel here would be added to that flight.
        p.push_back(pose(r.name, B{.hips = {0, 0, 0},
                                   .pelvis = {0, 0, r.lean * 0.5f},
                                   .spine = {r.bend, 0, r.lean},
                                   .chest = {r.bend * 0.5f, 0, r.lean * 0.5f},
                                   .neck = {-5, 0, -12},
                                   .legL = {4, 12, 30, 4},
                                   .legR = {-18, 55, 30, 12},
                                   .armL = {-10, r.arms, -8},
                                   .armR = {-10, r.arms + 22, -12}}));
    }
    // The smother at the near post: low and curled, the upper body meets the ball.
    p.push_back(pose("KDiveNear", B{.hips = {0, -0.05f, 0},
                                    .pelvis = {10, 0, -10},
                                    .spine = {25, 0, -14},
                                    .chest = {10},
                                    .neck = {-25, 0, -10},
                                    .legL = {-30, 60, 20, 6},
                                    .legR = {-45, 90, 30, 10},
                                    .armL = {-60, 110, -30},
                                    .armR = {-80, 80, -40}}));
    // Where the stretch ends: the elbows, nearly straight in the reach, bend to 50 and 60 and the
    // knees draw up. All five dives drop into it, so it has to blend well from the low curl as
    // well as from the top arch.
    p.push_back(pose("KBrace", B{.pelvis = {0, 0, -5},
                                 .spine = {15, 0, -6},
                                 .chest = {6},
                                 .neck = {-15, 0, -10},
                                 .legL = {-10, 30, 20, 4},
                                 .legR = {-30, 70, 20, 8},
                                 .armL = {-60, 110, -50},
                                 .armR = {-80, 90, -60}}));
    // Curled up by the landing, with the trunk 35 degrees forward and the elbows at 90 and 95. The
    // pelvis is left unrolled, since lying on the side comes from the game's roll; adding it here
    // would turn him twice.
    p.push_back(pose("KImpact", B{.spine = {25, 0, -4},
                                  .chest = {10},
                                  .neck = {-20, 0, -10},
                                  .legL = {-35, 70, 20, 4},
                                  .legR = {-50, 90, 20, 6},
                                  .armL = {-80, 50, -90},
                                  .armR = {-85, 40, -95}}));
    // Backwards over his head, the left hand up to tip the ball.
    p.push_back(pose("KBackReach", B{.hips = {0, 0.02f, 0},
                                     .pelvis = {-10},
                                     .spine = {-15, 0, -8},
                                     .chest = {-10},
                                     .neck = {-30},
                                     .legL = {10, 20, 30, 4},
                                     .legR = {-20, 50, 30, 6},
                                     .armL = {-10, 170, -5},
                                     .armR = {-30, 60, -40}}));
    // For a ball behind and to his left. The backward arch is that of KBackReach, 35 degrees over
    // pelvis, spine and chest, but the trunk also leans 36 degrees left instead of 8, and the left
    // arm points out at 145 instead of 170.
    p.push_back(pose("KBackReachFar", B{.hips = {-0.05f, 0.02f, 0},
                                        .pelvis = {-10, 0, -10},
                                        .spine = {-15, 0, -18},
                                        .chest = {-10, 0, -8},
                                        .neck = {-30, 0, -10},
                                        .legL = {10, 20, 30, 4},
                                        .legR = {-20, 50, 30, 12},
                                        .armL = {-10, 145, -5},
                                        .armR = {-30, 60, -40}}));
    // The head comes forward, from -30 to 20, and the legs swing up in front, ready to land on the
    // back. Both backward flights end here, so it is kept free of any lean to the side.
    p.push_back(pose("KBackFall", B{.spine = {-5},
                                    .neck = {20},
                                    .legL = {-40, 50, 10, 4},
                                    .legR = {-50, 70, 10, 6},
                                    .armL = {-40, 80, -30},
                                    .armR = {-40, 80, -30}}));
}

// Lying where a dive left him, beside his feet, and getting up on the side he fell.
void lying(std::vector<KeyPose>& p) {
    // The pose does the lying itself, rolled 88 degrees onto the left side with the hips 0.9 out
    // from the feet and 0.95 - 0.78 = 0.17 above the ground. It has to look like the end of a
    // dive, as the get-up starts here once the body is upright again.
    p.push_back(pose("KLieSide", B{.hips = {-0.9f, -0.78f, 0},
                                   .pelvis = {0, 0, -88},
                                   .spine = {8, 0, 4},
                                   .neck = {-10, 0, 15},
                                   .legL = {-10, 30, 20, 4},
                                   .legR = {-30, 60, 20, 8},
                                   .armL = {-20, 150, -20},
                                   .armR = {-70, 100, -40}}));
    // Hips exactly as in KLieSide, so he turns and stretches for the loose ball without sliding.
    // The pelvis tips 20 degrees towards his front and both arms go out.
    p.push_back(pose("KLieSideReach", B{.hips = {-0.9f, -0.78f, 0},
                                        .pelvis = {20, 0, -80},
                                        .spine = {10, 0, 4},
                                        .neck = {-20, 0, 15},
                                        .legL = {-15, 30, 20, 4},
                                        .legR = {-35, 60, 20, 8},
                                        .armL = {-50, 150, -10},
                                        .armR = {-80, 130, -20}}));
    // Rolled further onto his front, with the hips drawn in by 0.1 and the elbows bent round the
    // ball. It ends SavePressBallFly and starts SavePressGetUp, so one change covers both.
    p.push_back(pose("KPressBall", B{.hips = {-0.8f, -0.8f, 0.05f},
                                     .pelvis = {35, 0, -75},
                                     .spine = {15, 0, 4},
                                     .neck = {-25, 0, 15},
                                     .legL = {-20, 40, 20, 4},
                                     .legR = {-40, 70, 20, 8},
                                     .armL = {-60, 120, -50},
                                     .armR = {-90, 90, -60}}));
    // Half way up. The pelvis still leans 55 degrees left, but spine, chest and neck bend back 20
    // + 15 + 10 = 45, so the head is nearly upright. The clips' get-up offsets are worked out from
    // the -0.75 of the hips; moving it here without them makes him slide as he kneels.
    p.push_back(pose("KSideSit", B{.hips = {-0.75f, -0.7f, 0},
                                   .pelvis = {0, 0, -55},
                                   .spine = {5, 0, 20},
                                   .chest = {0, 0, 15},
                                   .neck = {-5, 0, 10},
                                   .legL = {-40, 70, 20, 4},
                                   .legR = {-60, 90, 20, 8},
                                   .armL = {20, 40, -10},
                                   .armR = {-40, 40, -50}}));
    // KLieSide's hips and roll again, so he stays where he fell while he curls up, knees drawn in
    // and arms folded up in front of the face.
    p.push_back(pose("KLieSad", B{.hips = {-0.9f, -0.78f, 0},
                                  .pelvis = {0, 0, -88},
                                  .spine = {20, 0, 4},
                                  .neck = {20, 0, 15},
                                  .legL = {-30, 60, 20, 4},
                                  .legR = {-45, 80, 20, 8},
                                  .armL = {-100, 30, -120},
                                  .armR = {-100, 30, -120}}));
    // On his back, hips 0.13 above the ground and 0.4 behind the feet, with the left knee raised
    // and the right leg almost flat.
    p.push_back(pose("KLieBackSad", B{.hips = {0, -0.82f, -0.4f},
                                      .pelvis = {-88},
                                      .neck = {10},
                                      .legL = {-30, 60, 10, 10},
                                      .legR = {-5, 15, 10, 10},
                                      .armL = {-130, 40, -120},
                                      .armR = {-130, 40, -120}}));
}

// Catching (hands together round the ball), parrying, jumping and the keeper's own reactions.
void handling(std::vector<KeyPose>& p) {
    // Up on his toes (-3 + 6 + 10 = 13) with the hips just above their rest height. The catch
    // clips open on this pose with the ball already held, so the hands must be together here, not
    // on their way.
    p.push_back(pose("KCatchTop", B{.hips = {0, 0.02f, 0},
                                    .spine = {-6},
                                    .chest = {-6},
                                    .neck = {-30},
                                    .legL = {-3, 6, 10, 6},
                                    .legR = {-3, 6, 10, 6},
                                    .armL = {-170, 10, -15},
                                    .armR = {-170, 10, -15}}));
    // Flat-footed, arms raised in front and elbows at 35 to take the ball. It also opens the drop
    // after a high jump.
    p.push_back(pose("KCatchHigh", B{.hips = {0, -0.03f, 0},
                                     .spine = {0},
                                     .neck = {-15},
                                     .legL = {-8, 16, -8, 6},
                                     .legR = {-8, 16, -8, 6},
                                     .armL = {-115, 12, -35},
                                     .armR = {-115, 12, -35}}));
    // The hips go back 0.03 to balance 20 degrees of forward lean. The normal and the light middle
    // catch both start here and differ only in timing.
    p.push_back(pose("KCatchMiddle", B{.hips = {0, -0.08f, -0.03f},
                                       .spine = {14},
                                       .chest = {6},
                                       .neck = {-10},
                                       .legL = {-20, 38, -18, 6},
                                       .legR = {-20, 38, -18, 6},
                                       .armL = {-65, 14, -55},
                                       .armR = {-65, 14, -55}}));
    // The deepest of the catches: hips 0.3 down and 0.08 back, against a trunk bent 38 + 12 = 50
    // degrees. The neck turns back 30, so he still watches the ball.
    p.push_back(pose("KCatchLow", B{.hips = {0, -0.3f, -0.08f},
                                    .spine = {38},
                                    .chest = {12},
                                    .neck = {-30},
                                    .legL = {-60, 100, -40, 8},
                                    .legR = {-60, 100, -40, 8},
                                    .armL = {-25, 8, -10},
                                    .armR = {-25, 8, -10}}));
    // The arms' -12 swings them inward, and with the elbows at 105 the ball is closed in against
    // the chest. KFallHold and KLandHold repeat these arm angles; change all three together or the
    // ball will shift in his hands.
    p.push_back(pose("KHoldChest", B{.hips = {0, -0.04f, 0},
                                     .spine = {10},
                                     .chest = {6},
                                     .neck = {10},
                                     .legL = {-10, 20, -10, 6},
                                     .legR = {-10, 20, -10, 6},
                                     .armL = {-35, -12, -105},
                                     .armR = {-35, -12, -105}}));
    // Bent back 30 degrees over pelvis, spine and chest, with the arms past the vertical at 190
    // and 185, to touch a ball going just over him. The left hand leads slightly.
    p.push_back(pose("KParryVeryTop", B{.hips = {0, 0.03f, -0.05f},
                                        .pelvis = {-6},
                                        .spine = {-14},
                                        .chest = {-10},
                                        .neck = {-35},
                                        .legL = {0, 8, 25, 6},
                                        .legR = {-20, 30, 20, 6},
                                        .armL = {-190, 10, -5},
                                        .armR = {-185, 10, -5}}));
    // Much like KCatchTop, but the elbows are straight and the hands further apart, 18 against 10,
    // so the ball is pushed off rather than gathered.
    p.push_back(pose("KParryTop", B{.hips = {0, 0.02f, 0},
                                    .spine = {-8},
                                    .chest = {-6},
                                    .neck = {-30},
                                    .legL = {-3, 6, 20, 6},
                                    .legR = {-3, 6, 20, 6},
                                    .armL = {-175, 18, 0},
                                    .armR = {-175, 18, 0}}));
    // Legs as in KCatchHigh. The difference is in the arms: 5 degrees of elbow instead of 35, and
    // spread wider.
    p.push_back(pose("KParryHigh", B{.hips = {0, -0.02f, 0},
                                     .spine = {-4},
                                     .neck = {-15},
                                     .legL = {-8, 16, -8, 6},
                                     .legR = {-8, 16, -8, 6},
                                     .armL = {-130, 20, -5},
                                     .armR = {-130, 20, -5}}));
    // KCatchMiddle's leg bend with the arms almost straight out at 80 degrees. The hips are not
    // drawn back, as he pushes against the ball instead of giving way to it.
    p.push_back(pose("KParryMiddle", B{.hips = {0, -0.08f, 0},
                                       .spine = {10},
                                       .neck = {-10},
                                       .legL = {-20, 38, -18, 8},
                                       .legR = {-20, 38, -18, 8},
                                       .armL = {-80, 25, -5},
                                       .armR = {-80, 25, -5}}));
    // Nearly as deep as KCatchLow but less bent over, 30 degrees against 50, and with the feet
    // wider apart. The leg angles still cancel, -55 + 95 - 40.
    p.push_back(pose("KParryLow", B{.hips = {0, -0.28f, -0.05f},
                                    .spine = {30},
                                    .neck = {-30},
                                    .legL = {-55, 95, -40, 14},
                                    .legR = {-55, 95, -40, 14},
                                    .armL = {-35, 35, -5},
                                    .armR = {-35, 35, -5}}));
    // Toes pointed and the knees uneven, 40 and 70, so that he reads as off the ground. The hips
    // rise only 0.04; the height of the jump is not in this pose. The arms are within 5 degrees of
    // KCatchTop, which keeps the change small when he catches the ball.
    p.push_back(pose("KJumpArmsUp", B{.hips = {0, 0.04f, 0},
                                      .spine = {-6},
                                      .chest = {-6},
                                      .neck = {-30},
                                      .legL = {-10, 40, 35, 4},
                                      .legR = {-25, 70, 35, 4},
                                      .armL = {-175, 10, -5},
                                      .armR = {-175, 10, -5}}));
    // The same jump for a ball below full reach, arms at 145 and the trunk nearly straight.
    p.push_back(pose("KJumpHigh", B{.hips = {0, 0.04f, 0},
                                    .spine = {-2},
                                    .neck = {-20},
                                    .legL = {-15, 45, 35, 4},
                                    .legR = {-30, 75, 35, 4},
                                    .armL = {-145, 12, -20},
                                    .armR = {-145, 12, -20}}));
    // Coming down with the ball: arms as in KHoldChest, legs swung forward and bent to meet the
    // ground.
    p.push_back(pose("KFallHold", B{.hips = {0, 0.02f, 0},
                                    .spine = {12},
                                    .chest = {6},
                                    .neck = {10},
                                    .legL = {-30, 60, 20, 6},
                                    .legR = {-40, 75, 20, 6},
                                    .armL = {-35, -12, -105},
                                    .armR = {-35, -12, -105}}));
    // Coming down empty-handed, arms out for balance. The landings without the ball, the free
    // jump's landing and the knock-down all start here.
    p.push_back(pose("KFallOpen", B{.hips = {0, 0.02f, 0},
                                    .spine = {8},
                                    .neck = {-10},
                                    .legL = {-25, 50, 20, 6},
                                    .legR = {-35, 65, 20, 6},
                                    .armL = {-60, 60, -30},
                                    .armR = {-60, 60, -30}}));
    // The bottom of the landing, knees at 80 and feet flat (-48 + 80 - 32 = 0). From here he
    // straightens into KHoldChest with the ball held still.
    p.push_back(pose("KLandHold", B{.hips = {0, -0.2f, -0.04f},
                                    .spine = {26},
                                    .chest = {8},
                                    .neck = {5},
                                    .legL = {-48, 80, -32, 8},
                                    .legR = {-48, 80, -32, 8},
                                    .armL = {-35, -12, -105},
                                    .armR = {-35, -12, -105}}));
    // Only the right arm is raised, to lean on the post, and the spine turns 10 degrees as well as
    // bending. The left leg is almost straight and carries him while the right knee hangs loose.
    p.push_back(pose("KLeanPost", B{.hips = {0, -0.03f, 0.05f},
                                    .spine = {20, 10},
                                    .chest = {8},
                                    .neck = {25},
                                    .legL = {-3, 6, -3, 4},
                                    .legR = {-12, 20, -8, 4},
                                    .armL = {6, 5, -8},
                                    .armR = {-110, 30, -30}}));
    // Sitting with the hips 0.95 - 0.72 = 0.23 above the ground, legs out in front, trunk leaning
    // back 30 degrees and the arms behind him.
    p.push_back(pose("KSlideSit", B{.hips = {0, -0.72f, -0.1f},
                                    .pelvis = {-20},
                                    .spine = {-10},
                                    .neck = {10},
                                    .legL = {-80, 20, 10, 6},
                                    .legR = {-70, 30, 10, 6},
                                    .armL = {30, 30, -10},
                                    .armR = {30, 30, -10}}));
}

// The close and reflex saves, with their own travel to his left.
void quickSaves(std::vector<KeyPose>& p) {
    // Here `move` holds the travel and `hips` the sinking and further reach: 0.6 and 0.35 put the
    // hips 0.95 to his left, about where KLieSide has them after a full dive. The 75 degree roll
    // is in the pose too, since the clip plays as a dive on the spot.
    p.push_back(pose("KCloseLow", B{.move = {-0.6f, 0, 0},
                                    .hips = {-0.35f, -0.72f, 0},
                                    .pelvis = {0, 0, -75},
                                    .spine = {10, 0, -5},
                                    .neck = {-10, 0, 10},
                                    .legL = {-5, 20, 20, 4},
                                    .legR = {-25, 50, 20, 10},
                                    .armL = {-15, 165, -10},
                                    .armR = {-15, 185, -15}}));
    // Between the low and the high save: rolled 55 degrees, hips at 0.55. As in the flying dives,
    // the upper arm goes further (190 against 170) to bring the hands together.
    p.push_back(pose("KCloseMiddle", B{.move = {-0.5f, 0, 0},
                                       .hips = {-0.35f, -0.4f, 0},
                                       .pelvis = {0, 0, -55},
                                       .spine = {5, 0, -10},
                                       .neck = {-10, 0, -5},
                                       .legL = {0, 15, 25, 4},
                                       .legR = {-15, 45, 25, 14},
                                       .armL = {-10, 170, -8},
                                       .armR = {-10, 190, -12}}));
    // The one quick save that leaves the ground, by the 0.25 upward in `move`. With the feet in
    // the air he rolls just 25 degrees and travels less, 0.4.
    p.push_back(pose("KCloseHigh", B{.move = {-0.4f, 0.25f, 0},
                                     .hips = {-0.15f, 0, 0},
                                     .pelvis = {0, 0, -25},
                                     .spine = {-4, 0, -12},
                                     .neck = {-20, 0, -8},
                                     .legL = {5, 15, 30, 6},
                                     .legR = {-20, 50, 30, 14},
                                     .armL = {-10, 172, -5},
                                     .armR = {-10, 195, -10}}));
    // A reflex save with the foot: the left leg shoots out 45 degrees to the side while the right
    // knee, bent to 85, carries him. The hips shift 0.05 back to the right against the 0.15 step,
    // staying nearer the supporting leg.
    p.push_back(pose("KUrgentLow", B{.move = {-0.15f, 0, 0},
                                     .hips = {0.05f, -0.2f, 0},
                                     .pelvis = {0, 0, -12},
                                     .spine = {20, 0, -20},
                                     .neck = {-20},
                                     .legL = {-20, 15, 0, 45},
                                     .legR = {-45, 85, -30, 5},
                                     .armL = {-20, 55, -10},
                                     .armR = {-45, 50, -40}}));
    // Leg and arm share the work here: the leg goes out 28 degrees and the arm is raised to 95,
    // about shoulder height.
    p.push_back(pose("KUrgentMiddle", B{.move = {-0.15f, 0, 0},
                                        .hips = {0.04f, -0.12f, 0},
                                        .pelvis = {0, 0, -8},
                                        .spine = {10, 0, -22},
                                        .neck = {-15, 0, -6},
                                        .legL = {-15, 25, -5, 28},
                                        .legR = {-30, 60, -25, 8},
                                        .armL = {-10, 95, -10},
                                        .armR = {-40, 60, -40}}));
    // Mostly the arm, raised to 150, with the leg out just 22 and the hips hardly lowered. Across
    // the three heights the arm goes up as the leg comes in.
    p.push_back(pose("KUrgentHigh", B{.move = {-0.15f, 0, 0},
                                      .hips = {0.03f, -0.05f, 0},
                                      .pelvis = {0, 0, -6},
                                      .spine = {0, 0, -22},
                                      .neck = {-25, 0, -6},
                                      .legL = {-10, 15, 5, 22},
                                      .legR = {-20, 40, -15, 8},
                                      .armL = {-10, 150, -5},
                                      .armR = {-30, 80, -40}}));
    // For a shot straight at him: symmetric and without `move`, which is why its clip ends with no
    // offset.
    p.push_back(pose("KUrgentMiddleCenter", B{.hips = {0, -0.16f, -0.04f},
                                              .spine = {20},
                                              .chest = {6},
                                              .neck = {-15},
                                              .legL = {-35, 60, -25, 14},
                                              .legR = {-35, 60, -25, 14},
                                              .armL = {-60, 22, -25},
                                              .armR = {-60, 22, -25}}));
    // The centre save above the head, up on the toes (-5 + 10 + 15 = 20) with the arms at 165 and
    // a slight backward arch.
    p.push_back(pose("KUrgentHighCenter", B{.hips = {0, 0.02f, 0},
                                            .spine = {-8},
                                            .chest = {-6},
                                            .neck = {-30},
                                            .legL = {-5, 10, 15, 8},
                                            .legR = {-5, 10, 15, 8},
                                            .armL = {-165, 20, -10},
                                            .armR = {-165, 20, -10}}));
    // Toppling after a ball already past him, both arms trailing to the left. The clip's last key
    // stands him at the same 0.3 to the left; change the two together.
    p.push_back(pose("KLateLow", B{.move = {-0.3f, 0, 0},
                                   .hips = {-0.15f, -0.4f, 0},
                                   .pelvis = {0, 0, -40},
                                   .spine = {15, 0, -15},
                                   .neck = {-10, 0, 10},
                                   .legL = {-10, 30, 10, 20},
                                   .legR = {-30, 70, 10, 20},
                                   .armL = {-20, 120, -10},
                                   .armR = {-40, 150, -30}}));
    // The same late reach for a higher ball: rolled 25 degrees instead of 40, and the hips sink
    // half as far.
    p.push_back(pose("KLateMiddle", B{.move = {-0.3f, 0, 0},
                                      .hips = {-0.1f, -0.2f, 0},
                                      .pelvis = {0, 0, -25},
                                      .spine = {5, 0, -15},
                                      .neck = {-15, 0, 5},
                                      .legL = {-5, 20, 10, 25},
                                      .legR = {-20, 50, 10, 20},
                                      .armL = {-15, 140, -10},
                                      .armR = {-20, 165, -20}}));
}

}  // namespace

// The complete set the keeper's clips draw on by name; a pose renamed in a group above has to be
// renamed in keeperClips() as well.
std::vector<KeyPose> keeperPoses() {
    // A copy of the field player's poses comes first because the keeper's clips use many of them
    // directly: the gaits, TakeOff and Land, Sit, Kneel and Stand for getting up, and the sad and
    // happy poses. Changing one of those for the player changes the keeper too.
    std::vector<KeyPose> p = playerPoses();
    stances(p);
    dives(p);
    lying(p);
    handling(p);
    quickSaves(p);
    return p;
}

}  // namespace animgen
