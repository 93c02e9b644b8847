// Seeded shots at the goal against the keeper of each difficulty, under real physics: every kick ends
// saved, scored or out, nothing goes NaN, no keeper is left lying down, and the harder keeper saves more.
#include <cstdio>

#include "ai/KeeperShots.h"

namespace {

class KeeperSoak : public KeeperShotsTest {};

struct Tally {
    int saved = 0;
    int scored = 0;
    int out = 0;
    // Of the shots he had to deal with, the share he kept out.
    float saveRate() const { return saved + scored > 0 ? float(saved) / float(saved + scored) : 0.0f; }
};

TEST_F(KeeperSoak, EveryShotEndsAndTheSaveRateRisesWithDifficulty) {
    constexpr int kShots = 100;
    Tally tally[3];
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        setKeeperDifficulty(difficulty);
        Tally& t = tally[difficulty - 1];
        for (int i = 0; i < kShots; ++i) {
            engine::Random::InitState(7000 + static_cast<std::uint64_t>(i));
            const KeeperShot shot = drawShot(ball->realGravity());
            const ShotResult r = play(shot);
            const std::string which =
                "difficulty " + std::to_string(difficulty) + ", shot " + std::to_string(i);
            EXPECT_NE(r.end, ShotEnd::Unfinished) << which;
            EXPECT_TRUE(r.finite) << which;
            EXPECT_FALSE(r.leftLying) << which;
            t.saved += r.end == ShotEnd::Saved;
            t.scored += r.end == ShotEnd::Scored;
            t.out += r.end == ShotEnd::Out;
        }
        std::printf("keeper difficulty %d: %3d saved, %3d scored, %3d out of %d shots; save rate %.0f %%\n",
                    difficulty, t.saved, t.scored, t.out, kShots, 100 * t.saveRate());
    }
    // Neighbouring difficulties differ little; across the range the harder keeper plainly saves more.
    EXPECT_LE(tally[0].saveRate(), tally[1].saveRate());
    EXPECT_LE(tally[1].saveRate(), tally[2].saveRate());
    EXPECT_GT(tally[2].saveRate(), tally[0].saveRate() + 0.05f);
}

}  // namespace
