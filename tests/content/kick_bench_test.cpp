#include <gtest/gtest.h>

#include <vector>

#include "KickBenchWorld.h"
#include "content/BenchKeeper.h"
#include "content/BenchRunner.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/GameStatics.h"
#include "support/LogCapture.h"

using engine::Vector3;

namespace {

class KickBenchScene : public KickBenchWorld {
protected:
    Vector3 ballAt() const { return Ball::instance()->transform()->position(); }
    std::vector<Vector3> bodiesAt() const {
        std::vector<Vector3> out;
        for (BenchRunner* r : world->findObjectsOfType<BenchRunner>())
            out.push_back(r->transform()->position());
        out.push_back(ballAt());
        return out;
    }
};

// Each shot crosses the goal line between the posts, each striker's turn comes and he comes out of his
// strike, the keeper dives at each shot, and nothing complains on the way.
TEST_F(KickBenchScene, ShotsGoInStrikersStrikeInTurnAndTheKeeperDives) {
    constexpr float kStrikeLasts = 1.2f;  // the strike's clip and the fades in and out
    LogCapture log;
    load();
    ASSERT_TRUE(Ball::instance());
    std::vector<BenchRunner*> runners = world->findObjectsOfType<BenchRunner>();
    ASSERT_EQ(runners.size(), static_cast<std::size_t>(KickBench::fieldPlayers));
    int shots = 0;
    int goals = 0;
    float lastShot = 0;
    bool scored = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world->step();
        if (KickSession::instance()->shootTime != lastShot) {
            lastShot = KickSession::instance()->shootTime;
            ++shots;
            scored = false;
        }
        Vector3 p = ballAt();
        bool in = p.z > GameConfig::doorPos.z + 0.2f && std::abs(p.x) < GameConfig::doorWidth * 0.5f &&
                  p.y < GameConfig::doorHeight;
        if (in && !scored) {
            scored = true;
            ++goals;
        }
    }
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(goals, 3);
    float now = engine::Time::time();
    int strikers = 0;
    for (BenchRunner* r : runners) {
        if (r->strikeEvery <= 0) continue;
        ++strikers;
        ASSERT_GE(r->strikes(), 1);
        float last = r->firstStrikeAt + static_cast<float>(r->strikes() - 1) * r->strikeEvery;
        EXPECT_EQ(r->strikes(), now >= r->firstStrikeAt + r->strikeEvery ? 2 : 1);
        EXPECT_TRUE(!r->striking() || now - last < kStrikeLasts) << "a strike at " << last << " never ended";
    }
    EXPECT_EQ(strikers, (KickBench::fieldPlayers + 2) / 3);
    auto* keeper = world->findObjectOfType<BenchKeeper>();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->dives(), 3);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// The measured frames are the same on every run: routes, turns and shots come from the scene's seed.
TEST_F(KickBenchScene, TwoRunsMoveEveryBodyAlike) {
    load();
    seconds(3.5f);
    std::vector<Vector3> first = bodiesAt();
    world.reset();
    resetGameStatics();  // the game ends and starts again
    SetUp();
    load();
    seconds(3.5f);
    EXPECT_EQ(bodiesAt(), first);
}

}  // namespace
