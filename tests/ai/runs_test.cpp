// The opponents' runs of a one-on-one kick on a real kick scene: the same starting spots give the same
// run speeds and stopping offsets; the kick's first shot makes a running defender carry on at his
// velocity for 0.3 to 0.5 s before he recovers.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FieldScene.h"
#include "ai/field/EnemeyRunForwardAI.h"

using engine::Vector3;

namespace {

class OneOnOneRuns : public FieldScene {
protected:
    static KickLevelData oneOnOne() { return normalKick(KickType::ONEONONE, ShootType::ACCEPET_BALL); }
    std::vector<std::pair<float, float>> drawnRuns() const {
        std::vector<std::pair<float, float>> out;
        for (const auto& go : session().enemeys)
            if (const auto* r = body(go).currentAIAs<EnemeyRunForwardAI>())
                out.emplace_back(r->spd, r->offset);
        return out;
    }
};

TEST_F(OneOnOneRuns, TheSameSpotsGiveTheSameRuns) {
    kick(oneOnOne(), KickGameMode::TEST_LEAGUE);
    const auto first = drawnRuns();
    ASSERT_FALSE(first.empty());
    for (const auto& [spd, offset] : first) {
        EXPECT_GT(spd, 0);
        EXPECT_GE(offset, -1);
        EXPECT_LE(offset, 1.5f);
    }
    kick(oneOnOne(), KickGameMode::TEST_LEAGUE);
    EXPECT_EQ(drawnRuns(), first);
}

TEST_F(OneOnOneRuns, TheFirstShotMakesARunningDefenderCarryOnBeforeHeRecovers) {
    kick(oneOnOne(), KickGameMode::TEST_LEAGUE);
    APlayer& e = enemey(0);
    ASSERT_TRUE(e.currentAIAs<EnemeyRunForwardAI>() != nullptr) << stateName(e);
    place(e, {0, 0, 20}, {0, 0, 1});
    world->step();
    e.rig->setVelocity({0, 0, 4});
    strike({0, 0.11f, 12}, {0, 4, 20});
    world->step();  // the shot is seen
    const Vector3 carried = e.rig->velocity();
    EXPECT_NEAR(carried.z, 4, 0.3f);
    const float t0 = engine::Time::time();
    float left = -1;
    for (int i = 0; i < kFps && left < 0; ++i) {
        world->step();
        if (!runs<EnemeyRunForwardAI>(e))
            left = engine::Time::time() - t0;
        else
            EXPECT_NEAR((e.rig->velocity() - carried).magnitude(), 0, 0.05f) << "carries on at his velocity";
    }
    EXPECT_GE(left, 0.3f - 1.5f / kFps);
    EXPECT_LE(left, 0.5f + 1.5f / kFps);
}

}  // namespace
