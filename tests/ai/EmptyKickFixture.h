#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "career/SeasonFixture.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "kick/KickFlowTest.h"
#include "levelgen/LeagueMatchStart.h"

// A league kick in a real "KickScene" whose kicker has no first state of his own, with the keeper and
// nobody else unless the test shapes it: a test installs the state it looks at.
class EmptyKickFixture : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        startCareer(5);
        std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
        ASSERT_TRUE(f);
        LeagueMatchStart::create(*f, {});
        KickLevelData d = freeKick();
        d.kickType = KickType::NORMAL;
        d.shootType = ShootType::NONE;
        d.playerWallNum = 0;
        d.friends.clear();
        d.enemeys.clear();
        shape(d);
        kick(d);
        ball = Ball::instance();
        ASSERT_NE(ball, nullptr);
        kicker = session().playerKicker->getComponent<APlayer>();
        ASSERT_NE(kicker, nullptr);
    }
    // What a test changes of the empty kick before it is built.
    virtual void shape(KickLevelData& /*d*/) {}

    Ball* ball = nullptr;
    APlayer* kicker = nullptr;
};
