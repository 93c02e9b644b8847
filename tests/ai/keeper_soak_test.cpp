// Seeded shots at the goal against the keeper of each difficulty, under real physics: every kick ends
// saved, scored or out, nothing goes NaN, no keeper is left lying down or stuck in his recovery, and the
// harder keeper saves more.
#include <cmath>
#include <cstdio>
#include <vector>

#include "ai/KeeperShots.h"

namespace {

class KeeperSoak : public KeeperShotsTest {
protected:
    static KeeperShot seededShot(int seed, float gravity) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        return drawShot(gravity);
    }
};

struct Tally {
    int saved = 0;
    int scored = 0;
    int out = 0;
    // Of the shots he had to deal with, the share he kept out.
    float saveRate() const { return saved + scored > 0 ? float(saved) / float(saved + scored) : 0.0f; }
};

// Each shot runs 4 s past its end: by then he has long been back on his feet and out of his recovery.
TEST_F(KeeperSoak, EveryShotEndsAndNobodyIsLeftRecovering) {
    constexpr int kShots = 100;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        setKeeperDifficulty(difficulty);
        Tally t;
        for (int i = 0; i < kShots; ++i) {
            const ShotResult r = play(seededShot(7000 + i, ball->realGravity()));
            const std::string which =
                "difficulty " + std::to_string(difficulty) + ", shot " + std::to_string(i);
            EXPECT_NE(r.end, ShotEnd::Unfinished) << which;
            EXPECT_TRUE(r.finite) << which;
            EXPECT_FALSE(r.leftLying) << which;
            EXPECT_EQ(r.recovering, nullptr) << which << ": still in " << r.recovering << " 4 s after";
            t.saved += r.end == ShotEnd::Saved;
            t.scored += r.end == ShotEnd::Scored;
            t.out += r.end == ShotEnd::Out;
        }
        std::printf("keeper difficulty %d: %3d saved, %3d scored, %3d out of %d shots; save rate %.0f %%\n",
                    difficulty, t.saved, t.scored, t.out, kShots, 100 * t.saveRate());
    }
}

// The same shots at each difficulty, each played until it is decided. Only the shots that one keeper
// saves and the other lets in tell them apart: were both equal, each such shot would go either way with
// even chance, so the excess of one way over the other, in standard deviations of that coin, is the
// measure. The harder keeper plainly saves more across the range, and neither step down is beyond noise.
TEST_F(KeeperSoak, TheHarderKeeperSavesMore) {
    constexpr int kShots = 800;
    std::vector<ShotEnd> ends[3];
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        setKeeperDifficulty(difficulty);
        Tally t;
        for (int i = 0; i < kShots; ++i) {
            const ShotEnd e = play(seededShot(7000 + i, ball->realGravity()), 0).end;
            ends[difficulty - 1].push_back(e);
            t.saved += e == ShotEnd::Saved;
            t.scored += e == ShotEnd::Scored;
        }
        std::printf("keeper difficulty %d: save rate %.1f %% of %d shots\n", difficulty, 100 * t.saveRate(),
                    t.saved + t.scored);
    }
    // Harder (b) minus easier (a): shots b saves and a lets in, less the other way round.
    auto excess = [&](int a, int b) {
        int gained = 0;
        int lost = 0;
        for (int i = 0; i < kShots; ++i) {
            const ShotEnd ea = ends[a - 1][i];
            const ShotEnd eb = ends[b - 1][i];
            gained += ea == ShotEnd::Scored && eb == ShotEnd::Saved;
            lost += ea == ShotEnd::Saved && eb == ShotEnd::Scored;
        }
        const float z = gained + lost > 0 ? float(gained - lost) / std::sqrt(float(gained + lost)) : 0.0f;
        std::printf("difficulty %d over %d: %d more saves, %d fewer; %.1f standard deviations\n", b, a,
                    gained, lost, z);
        return z;
    };
    EXPECT_GT(excess(1, 3), 2.5f);
    EXPECT_GT(excess(1, 2), -2.0f);
    EXPECT_GT(excess(2, 3), -2.0f);
}

}  // namespace
