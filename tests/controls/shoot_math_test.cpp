// The shot's numbers: the prepared impulse from direction, power and touch point, the strike's scaling,
// the ground cut and the launch spin. Expected values are the rules worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "controls/ShootMath.h"
#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace {

float elevation(Vector3 v) {
    return std::atan2(v.y, std::hypot(v.x, v.z)) * Mathf::Rad2Deg;
}

TEST(ShootMath, PreparedImpulseByTouchPointAndPower) {
    struct Case {
        float tx, ty, power;
        float effective;  // effective power
        float degrees;    // elevation of the impulse
        float length;     // |impulse| / (effective power * maxForce)
    } cases[] = {
        {0, 0, 0, 0.3f, 0, 1},  // power 0 still strikes at 30 %
        {0, 0, 0.5f, 0.65f, 0, 1},
        {0, 0, 1, 1, 0, 1},
        {0, -1, 0, 0.291f, 41.227f, 1.0872f},  // under the ball: lifted, the lift capped by a / P
        {0, -1, 0.5f, 0.6305f, 54.936f, 1.1718f},
        {0, -1, 1, 0.97f, 53.059f, 1.1574f},  // about 53 degrees, 1.157 times as long
        {0, -0.5f, 1, 0.99121f, 31.815f, 1.0497f},
        {0, 1, 0, 0.291f, -23.581f, 1},  // over the ball: driven down by 1.5 P
        {0, 1, 1, 0.97f, -55.5f, 1},
        {1, 0, 1, 0.97f, 0, 1},  // the side only spins it
        {-1, 0, 0.5f, 0.6305f, 0, 1},
        {0.5f, 0, 1, 0.98332f, 0, 1},
    };
    constexpr float kMax = 0.165f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.tx << "," << c.ty << " power " << c.power);
        const ShootMath::Prepared p = ShootMath::prepare(Vector3::forward, c.power, {c.tx, c.ty}, kMax);
        EXPECT_NEAR(p.power, c.effective, 1e-4f);
        EXPECT_NEAR(elevation(p.force), c.degrees, 0.01f);
        EXPECT_NEAR(p.force.magnitude() / (c.effective * kMax), c.length, 1e-3f);
        EXPECT_NEAR(p.force.x, 0, 1e-6f);  // the direction keeps its heading
    }
}

TEST(ShootMath, EasedTouchPointAndTheLongAimVectorOfTheAI) {
    ShootMath::Prepared p = ShootMath::prepare(Vector3::forward, 1, {0.5f, -0.3f}, 1);
    EXPECT_NEAR(p.touchPoint.x, std::sqrt(0.5f), 1e-6f);  // sine-out
    EXPECT_NEAR(p.touchPoint.y, -0.3f, 1e-6f);            // linear
    EXPECT_EQ(p.touchPoint.z, 0);
    p = ShootMath::prepare(Vector3::forward, 1, {-1, 0}, 1);
    EXPECT_NEAR(p.touchPoint.x, -1, 1e-6f);
    // The same strike under an AI's 20 m aim vector rises far less.
    const ShootMath::Prepared ai = ShootMath::prepare({0, 0, 20}, 1, {0, -1}, 1);
    EXPECT_NEAR(elevation(ai.force), 14.494f, 0.01f);
    EXPECT_NEAR(ai.force.magnitude() / 0.97f, 1.0315f, 1e-3f);
}

TEST(ShootMath, StrikeScalingGroundCutAndSpin) {
    const Vector3 f{1, 2, 3};
    struct Scale {
        ShootAction type;
        Vector3 expected;
    } scales[] = {
        {ShootAction::NORMAL, f},
        {ShootAction::BICYCLE, f},
        {ShootAction::HEAD, f * 0.9f},
        {ShootAction::HEEL, {0.8f, 0.8f, 2.4f}},  // 0.8, then half the vertical
        {ShootAction::BACK, f * 0.95f},
        {ShootAction::RUN, f * 1.03f},
    };
    for (const Scale& s : scales)
        EXPECT_TRUE(Vector3::Approximately(ShootMath::strike(f, s.type), s.expected, 1e-5f))
            << static_cast<int>(s.type);

    const Vector3 down{0, -1, 1};
    constexpr float r = 0.175f;
    EXPECT_NEAR(ShootMath::groundCut(down, r, r).y, -0.6f, 1e-6f);  // resting on the grass
    EXPECT_NEAR(ShootMath::groundCut(down, 0, r).y, -0.2f, 1e-6f);
    EXPECT_NEAR(ShootMath::groundCut(down, 3 * r, r).y, -1, 1e-6f);
    EXPECT_EQ(ShootMath::groundCut({0, 1, 1}, r, r), (Vector3{0, 1, 1}));

    struct Spin {
        float ex, ey, power;
        Vector3 expected;
    } spins[] = {
        {0, 0, 1, {7, 0, 0}},      {0, -1, 1, {4, 0, 0}},
        {0, -0.5f, 1, {6, 0, 0}},  {0, 1, 1, {7, 0, 0}},
        {1, 0, 0.8f, {7, -24, 0}},  // right of centre spins the negative way, 20 % more at 0.8
        {1, 0, 1, {7, -20, 0}},    {1, 0, 0.6f, {7, -20, 0}},
        {-1, 0, 0.8f, {7, 24, 0}}, {std::sqrt(0.5f), 0, 1, {7, -16.057f, 0}},
    };
    for (const Spin& s : spins)
        EXPECT_TRUE(Vector3::Approximately(ShootMath::spin({s.ex, s.ey, 0}, s.power, 50), s.expected, 1e-3f))
            << s.ex << "," << s.ey << " at " << s.power;
}

}  // namespace
