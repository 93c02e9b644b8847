// The urgent first touch's push: never slower than 1.8 m/s (1.44 m/s for a raised foot before its lift),
// up to 4 m/s more with the armature right at the ball.
#include <gtest/gtest.h>

#include "ai/field/UrgentAcceptBallAI.h"

namespace {

TEST(UrgentPush, ThePushedOnBallHasAFloorAndGainsNearTheArmature) {
    const struct {
        const char* what;
        float d, draw, extra;
        bool up;
        float armature;
        float speed;  // m/s
    } cases[] = {
        {"no draws, far armature: the floor", 0, 0, 0, false, 2, 1.8f},
        {"a raised foot: the floor less a fifth", 0, 0, 0, true, 2, 1.44f},
        {"above the floor", 0.6f, 1, 2, false, 2, 1 + 3 * 0.6f / 5.5f + 3},
        {"the armature at the ball", 0, 0, 0, false, 0, 1.8f + 4},
        {"the armature half a metre off", 0, 0, 0, false, 0.5f, 1.8f + 2},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(UrgentPush::speed(c.d, c.draw, c.extra, c.up, c.armature), c.speed, 1e-4f) << c.what;
}

}  // namespace
