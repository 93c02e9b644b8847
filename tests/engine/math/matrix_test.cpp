/*
 * Tests the 4x4 matrix: storage order, composition from position, rotation and scale, inversion,
 * products and the way back to rotation and scale. Quaternion arithmetic serves as the independent
 * reference, so matrix and quaternion conventions must agree. A shared table of transforms drives
 * the composition, inverse and read-back tests. Points are column vectors, which means the
 * right-hand factor of a product acts first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Random.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    return ::testing::AssertionSuccess();
}

// Inputs for one TRS matrix. The euler field holds degrees and is turned into a quaternion by each
// test that uses it.
struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Holds right-angle turns, uneven scales and one mirroring scale with x = -1. Keep every scale
// component non-zero, since InverseRoundTrip needs each matrix to be invertible.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},        {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 9}, {30, 60, 90}, {2, 3, 4}}, {{10, -20, 30}, {90, 10, 0}, {0.5f, 0.5f, 0.5f}},
    {{0, 1, 0}, {-45, 200, 13}, {-1, 1, 1}},  {{100, 0, -100}, {270, 0, 30}, {1, 2, 1}},
};

// Element (row, col) lives at m[col * 4 + row], so the translation in column 3 occupies indices 12
// to 14. Breaking this order would break code that hands data() to OpenGL untransposed.
TEST(Matrix4x4Test, LayoutIsColumnMajorForOpenGL) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3{1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t[12], 1.0f);
    EXPECT_EQ(t.data(), t.m);
    EXPECT_TRUE(Near(t.getColumn(3), Vector4{1, 2, 3, 1}, 0.0f));
    EXPECT_TRUE(Near(t.getRow(0), Vector4{1, 0, 0, 1}, 0.0f));
    EXPECT_EQ(t.getPosition(), (Vector3{1, 2, 3}));
    Matrix4x4 m = Matrix4x4::identity;
    // Row 2 of column 1 must land at index 1 * 4 + 2 = 6. A row-major layout would put it at 9.
    m(2, 1) = 7.0f;
    EXPECT_EQ(m.m[1 * 4 + 2], 7.0f);
    m.setColumn(0, Vector4{1, 2, 3, 4});
    EXPECT_TRUE(Near(m.getColumn(0), Vector4{1, 2, 3, 4}, 0.0f));
    m.setRow(3, Vector4{5, 6, 7, 8});
    EXPECT_TRUE(Near(m.getRow(3), Vector4{5, 6, 7, 8}, 0.0f));
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(t.isIdentity());
    EXPECT_EQ(Matrix4x4::zero.m[5], 0.0f);
}

TEST(Matrix4x4Test, TRSAgreesWithQuaternionRotation) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3f, -2, 5}};
    for (const TrsCase& c : kTrsCases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 trs = Matrix4x4::TRS(c.position, q, c.scale);
        EXPECT_TRUE(NearMatrix(
            trs, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale), 1e-5f));
        for (Vector3 p : points) {
            // Spells out the order that TRS must follow: scale first, then rotate, then translate.
            // With uneven scale, swapping the first two gives a different point.
            Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
            EXPECT_TRUE(Near(trs.multiplyPoint3x4(p), expected, 1e-4f));
            EXPECT_TRUE(Near(trs.multiplyPoint(p), expected, 1e-4f));
            // Directions ignore the translation but still take rotation and scale, so position is
            // absent from the expected value.
            EXPECT_TRUE(Near(trs.multiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f));
            Vector4 h = trs * Vector4{p.x, p.y, p.z, 1.0f};
            EXPECT_TRUE(Near(static_cast<Vector3>(h), expected, 1e-4f));
            // Compared exactly, because the bottom row of a TRS matrix must be 0, 0, 0, 1. That is
            // also why multiplyPoint and multiplyPoint3x4 agree above.
            EXPECT_EQ(h.w, 1.0f);
        }
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).multiplyVector(Vector3::forward), q * Vector3::forward, 1e-6f));
    }
}

TEST(Matrix4x4Test, InverseRoundTrip) {
    for (const TrsCase& c : kTrsCases) {
        Matrix4x4 trs = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inv = trs.inverse();
        EXPECT_TRUE(NearMatrix(trs * inv, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(inv * trs, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(inv), trs, 1e-3f));
        Vector3 p{0.25f, 7, -3};
        EXPECT_TRUE(Near(inv.multiplyPoint3x4(trs.multiplyPoint3x4(p)), p, 1e-4f));
        // Rotation and translation each have determinant 1, so only the scale counts: (2, 3, 4)
        // gives 24 and the mirrored case gives -1. The tolerance is scaled by the product to stay
        // relative.
        float scaleProduct = c.scale.x * c.scale.y * c.scale.z;
        EXPECT_NEAR(trs.determinant(), scaleProduct, 1e-4f * std::fabs(scaleProduct));
    }
    // A pure rotation's inverse is its transpose.
    Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(12, 34, 56));
    EXPECT_TRUE(NearMatrix(r.inverse(), r.transpose(), 1e-6f));
    // Singular: zero matrix, no NaN.
    Matrix4x4 singular = Matrix4x4::Scale(Vector3{1, 0, 1});
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero);
    EXPECT_EQ(singular.determinant(), 0.0f);
}

TEST(Matrix4x4Test, TransposeAndProduct) {
    // Sixteen different values make a misplaced element visible. They are small integers, so exact
    // comparison holds.
    Matrix4x4 a{};
    for (int i = 0; i < 16; ++i)
        a.m[i] = static_cast<float>(i + 1);
    Matrix4x4 t = a.transpose();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(t(row, col), a(col, row));
    EXPECT_EQ(t.transpose(), a);
    EXPECT_EQ(a * Matrix4x4::identity, a);
    EXPECT_EQ(Matrix4x4::identity * a, a);
    // (a * b) applies b first.
    Matrix4x4 move = Matrix4x4::Translate(Vector3{10, 0, 0});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Forward (0, 0, 1) is turned to (1, 0, 0) and then moved to (11, 0, 0). In the reverse order
    // it is first moved to (10, 0, 1), which the turn takes to (1, 0, -10).
    EXPECT_TRUE(Near((move * turn).multiplyPoint(Vector3::forward), Vector3{11, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near((turn * move).multiplyPoint(Vector3::forward), Vector3{1, 0, -10}, 1e-5f));
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    // Sets up a perspective-like bottom row. The point (2, 4, 2) gets w = 2 and is halved to (1,
    // 2, 1).
    m(3, 2) = 1.0f;  // w = z
    m(3, 3) = 0.0f;
    EXPECT_TRUE(Near(m.multiplyPoint(Vector3{2, 4, 2}), Vector3{1, 2, 1}, 1e-6f));
    // w = 0: no divide, no infinity.
    EXPECT_TRUE(Near(m.multiplyPoint(Vector3{2, 4, 0}), Vector3{2, 4, 0}, 0.0f));
}

TEST(Matrix4x4Test, RotationAndScaleReadBack) {
    for (const TrsCase& c : kTrsCases) {
        // A mirrored matrix is skipped because a quaternion cannot express a reflection, so the
        // original rotation and scale need not come back.
        if (c.scale.x < 0) continue;
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 trs = Matrix4x4::TRS(c.position, q, c.scale);
        // Compares the rotations and not the components, since q and -q describe the same turn and
        // either may be read back.
        EXPECT_TRUE(mathtest::SameRotation(trs.rotation(), q, 1e-3f));
        EXPECT_TRUE(Near(trs.lossyScale(), c.scale, 1e-5f));
    }
    engine::RandomSource rng(11);
    // Widens the check beyond the table, with unscaled matrices built from a hundred generated
    // rotations.
    for (int i = 0; i < 100; ++i) {
        Quaternion q = rng.rotation();
        EXPECT_TRUE(mathtest::SameRotation(Matrix4x4::Rotate(q).rotation(), q, 1e-3f));
    }
}

}  // namespace
