/*
 * Pins down the float colour type and its byte counterpart: named constants, interpolation,
 * arithmetic and conversion between the two. Float colours may leave the 0 to 1 range during
 * arithmetic and unclamped interpolation, while conversion to bytes clamps and rounds. Exact
 * comparison is used where a result must match to the bit, and Near where float rounding may creep
 * in.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Color.h"

using engine::Color;
using engine::Color32;
using mathtest::Near;

namespace {

TEST(ColorTest, NamedColours) {
    EXPECT_EQ(Color::white, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Color::black, (Color{0, 0, 0, 1}));
    EXPECT_EQ(Color::red, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::green, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Color::blue, (Color{0, 0, 1, 1}));
    EXPECT_EQ(Color::cyan, (Color{0, 1, 1, 1}));
    EXPECT_EQ(Color::magenta, (Color{1, 0, 1, 1}));
    EXPECT_EQ(Color::gray, Color::grey);
    EXPECT_EQ(Color::gray, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::clear, (Color{0, 0, 0, 0}));
    EXPECT_EQ(Color::yellow.r, 1.0f);
    EXPECT_NEAR(Color::yellow.g, 0.92f, 0.01f);
    EXPECT_NEAR(Color::yellow.b, 0.016f, 0.001f);
    EXPECT_EQ((Color{0.2f, 0.3f, 0.4f}).a, 1.0f);  // alpha defaults to opaque
}

// Lerp limits t to 0..1, so -1 returns a and 5 returns b exactly. LerpUnclamped extrapolates on
// both sides, so t = 2 doubles b here because a is all zero, and alpha is treated like the other
// channels.
TEST(ColorTest, LerpClampsAndLerpUnclampedDoesNot) {
    Color a{0, 0, 0, 0}, b{1, 0.5f, 0.2f, 1};
    EXPECT_EQ(Color::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Color::Lerp(a, b, 5.0f), b);
    EXPECT_TRUE(Near(Color::Lerp(a, b, 0.5f), Color{0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_TRUE(Near(Color::LerpUnclamped(a, b, 2.0f), Color{2, 1, 0.4f, 2}));
    EXPECT_TRUE(Near(Color::LerpUnclamped(a, b, -1.0f), Color{-1, -0.5f, -0.2f, -1}));
}

// Operators work on all four channels, alpha included, and do not clamp: 1 + 0.5 stays 1.5 in blue
// and alpha.
TEST(ColorTest, Operators) {
    Color a{0.5f, 0.25f, 1, 1}, b{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_TRUE(Near(a * b, Color{0.25f, 0.125f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(a * 2.0f, Color{1, 0.5f, 2, 2}));
    EXPECT_TRUE(Near(2.0f * a, Color{1, 0.5f, 2, 2}));
    EXPECT_TRUE(Near(a + b, Color{1, 0.75f, 1.5f, 1.5f}));
    EXPECT_TRUE(Near(a - b, Color{0, -0.25f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(a / 2.0f, Color{0.25f, 0.125f, 0.5f, 0.5f}));
    EXPECT_EQ(a[2], 1.0f);
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(a.maxColorComponent(), 1.0f);
}

TEST(ColorTest, Color32Conversions) {
    Color32 c = Color{1.0f, 0.0f, 0.5f, 2.0f};
    EXPECT_EQ(c, (Color32{255, 0, 128, 255}));  // 127.5 rounds half to even: 128
    // Negative input clamps to 0, 0.2 * 255 gives 51, and 0.998 * 255 = 254.49 rounds down to 254.
    Color32 negative = Color{-1.0f, 0.2f, 0.998f, 0.0f};
    EXPECT_EQ(negative, (Color32{0, 51, 254, 0}));
    Color back = Color32{255, 0, 51, 128};
    EXPECT_TRUE(Near(back, Color{1, 0, 0.2f, 128.0f / 255.0f}, 1e-6f));
    // Every byte survives a round trip.
    for (int i = 0; i < 256; ++i) {
        auto v = static_cast<std::uint8_t>(i);
        Color32 original{v, v, v, v};
        // The cast forces the path through float channels, so both conversions are exercised and
        // must undo each other.
        Color32 again = static_cast<Color>(original);
        EXPECT_EQ(again, original) << i;
    }
    EXPECT_EQ(Color32::Lerp(Color32{0, 0, 0, 0}, Color32{255, 100, 10, 255}, 2.0f),
              (Color32{255, 100, 10, 255}));
    // Alpha lands on 255 * 0.5 = 127.5 and becomes 128, so the byte Lerp rounds where truncation
    // would give 127.
    EXPECT_EQ(Color32::Lerp(Color32{0, 0, 0, 0}, Color32{200, 100, 10, 255}, 0.5f),
              (Color32{100, 50, 5, 128}));
}

}  // namespace
