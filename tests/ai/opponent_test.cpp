// The opponents' default loop on a real kick scene: after each shot the nearest opponent stands for the
// reaction time of the match difficulty before he goes for the ball; installed with no delay he goes at
// once.
#include <gtest/gtest.h>

#include "FieldScene.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/FieldAI.h"
#include "levelgen/DifficultyUtil.h"


namespace {

class OpponentReaction : public FieldScene {
protected:
    // Seconds from the strike until the opponent nearest the ball starts to move.
    float reactionAfterStrike(KickGameMode mode, float multiplier) {
        kick(normalKick(), mode);
        APlayer& p = enemey(0);
        place(p, {0, 0, 30}, {0, 0, -1});
        if (multiplier != 1) fieldai::install<EnemeyPlayerAI>(p)->reactTimeMultiper = multiplier;
        for (std::size_t i = 1; i < session().enemeys.size(); ++i)
            place(enemey(i), {-12.0f + 24.0f * static_cast<float>(i - 1), 0, 36}, {0, 0, -1});
        world->runFrames(12);                  // the nearest-to-ball lists are sorted every tenth frame
        place(p, {0, 0, 30}, {0, 0, -1});      // standing when the ball is struck
        strike({0, 0.11f, 26}, {0, 0, 0.5f});  // a loose ball rolling slowly towards him
        const float t0 = engine::Time::time();
        const bool moved = runUntil([&] { return p.rig->velocity().magnitude() > 0.3f; }, 120);
        EXPECT_TRUE(moved) << stateName(p);
        return engine::Time::time() - t0;
    }
};

TEST_F(OpponentReaction, TheNearestOpponentWaitsTheReactionTimeOfTheDifficulty) {
    const struct {
        KickGameMode mode;
        float multiplier;
        float reaction;  // s
    } cases[] = {
        {KickGameMode::TEST_LEAGUE, 1, 0.65f},  // difficulty 1
        {KickGameMode::EVENTS, 1, 0.25f},       // no event match, no career: difficulty 3
        {KickGameMode::TEST_LEAGUE, 0, 0},      // installed to react at once
    };
    for (const auto& c : cases) {
        const float after = reactionAfterStrike(c.mode, c.multiplier);
        EXPECT_GE(after, c.reaction) << static_cast<int>(c.mode) << " x" << c.multiplier;
        EXPECT_LE(after, c.reaction + 0.15f) << static_cast<int>(c.mode) << " x" << c.multiplier;
    }
}

}  // namespace
