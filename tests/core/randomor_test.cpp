/*
 * Checks the seeded draws of Randomor against the table of 200 floats they are read from. Tests
 * either compare draws with table entries or write entries through the returned reference to force
 * a chosen draw. The table is shared by every Randomor, so a written entry affects each later
 * reader until resetTable() has it drawn anew.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/Randomor.h"
#include "engine/math/Random.h"

namespace {

class RandomorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(7); }

    static std::vector<float> draw(Randomor r, int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i)
            out.push_back(r.random());
        return out;
    }
};

TEST_F(RandomorTest, SameSeedRepeatsWithinARunAndANewRunDrawsANewTable) {
    const std::vector<float>& table = Randomor::randomValues();
    ASSERT_EQ(table.size(), 200u);
    for (float v : table) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    std::vector<float> first = draw(Randomor(17), 5);
    EXPECT_EQ(draw(Randomor(17), 5), first);
    // The seed's sign is dropped.
    EXPECT_EQ(draw(Randomor(-17), 5), first);

    Randomor::resetTable();
    // A different engine seed keeps the new table from repeating the old values.
    engine::Random::InitState(8);
    EXPECT_NE(draw(Randomor(17), 5), first);
}

TEST_F(RandomorTest, ReadsFromTheSeedOnwardAndWrapsToTheStart) {
    const std::vector<float>& t = Randomor::randomValues();
    struct Case {
        int seed;
        std::vector<float> expected;
    };
    // The first draw reads the seed modulo 200, but the next position is counted from the seed
    // itself: after 450 it is past the end and restarts at 0. So 200 reads t[0] twice. 2147483648
    // modulo 200 is 48.
    const Case cases[] = {
        {0, {t[0], t[1], t[2]}},    {199, {t[199], t[0], t[1]}},    {200, {t[0], t[0], t[1]}},
        {450, {t[50], t[0], t[1]}}, {INT_MIN, {t[48], t[0], t[1]}},  // |INT_MIN| = 2147483648
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw(Randomor(c.seed), 3), c.expected) << c.seed;
}

TEST_F(RandomorTest, FloatSeedsRoundHalfToEven) {
    const std::vector<float>& t = Randomor::randomValues();
    EXPECT_EQ(Randomor(-2.5f).random(), t[2]);
    EXPECT_EQ(Randomor(3.5f).random(), t[4]);
    EXPECT_EQ(Randomor(2.5f).random(), t[2]);
    EXPECT_EQ(Randomor(7.4f).random(), t[7]);
}

TEST_F(RandomorTest, IntegerRangeStaysBelowItsUpperEndAndAnEmptyRangeGivesItsLowerEnd) {
    std::vector<float>& t = Randomor::randomValues();
    t[0] = 1.0f;
    t[1] = 0.0f;
    t[2] = 0.5f;
    Randomor r(0);
    // 1.0 x 3 would give 3, the excluded end, so it is held to 2.
    EXPECT_EQ(r.Range(0, 3), 2);  // a draw of exactly 1
    EXPECT_EQ(r.Range(0, 3), 0);
    EXPECT_EQ(r.Range(10, 20), 15);
    // An empty or reversed range still uses up its draw.
    Randomor e(0);
    EXPECT_EQ(e.Range(0, 0), 0);
    EXPECT_EQ(e.Range(5, 2), 5);
    // The two calls above used t[0] and t[1], so this one reads t[2].
    EXPECT_EQ(e.random(), 0.5f);

    // Starts once at each of the 200 entries, so no value in the table can leave the range.
    for (int seed = 0; seed < 200; ++seed) {
        int v = Randomor(seed).Range(0, 3);
        EXPECT_TRUE(v >= 0 && v < 3) << seed;
    }
}

TEST_F(RandomorTest, FloatRangeMayRunBackwards) {
    std::vector<float>& t = Randomor::randomValues();
    t[5] = 0.25f;
    // 10 + 0.25 x (2 - 10) = 8: the draw runs from the first argument toward the second.
    EXPECT_FLOAT_EQ(Randomor(5).Range(10.0f, 2.0f), 8.0f);
    EXPECT_FLOAT_EQ(Randomor(5).Range(2.0f, 10.0f), 4.0f);
}

}  // namespace
