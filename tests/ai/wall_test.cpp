// The free-kick wall on a real kick scene: poses seeded by the player's place in the list, the same in
// a repeated kick; a shot going wide ends the pose without a jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldScene.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/PlayerWallAI.h"
#include "core/AniControler.h"
#include "core/Randomor.h"
#include "engine/animation/Animator.h"

using engine::Vector3;

namespace {

class Wall : public FieldScene {
protected:
    // The wall players' poses, by their index in the opponents' list.
    std::vector<std::pair<int, int>> poses() const {
        std::vector<std::pair<int, int>> out;
        const auto& list = session().enemeys;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (auto* w = body(list[i]).currentAIAs<PlayerWallAI>())
                out.emplace_back(static_cast<int>(i), w->_aniDex);
        return out;
    }
    std::vector<PlayerWallAI*> wall() const {
        std::vector<PlayerWallAI*> out;
        for (const auto& go : session().enemeys)
            if (auto* w = body(go).currentAIAs<PlayerWallAI>()) out.push_back(w);
        return out;
    }
};

TEST_F(Wall, PosesAreSeededByTheIndexInTheListAndRepeatInARepeatedKick) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    const auto first = poses();
    ASSERT_GE(first.size(), 2u);
    for (const auto& [index, pose] : first) {
        Randomor seeded(index * 3);
        EXPECT_EQ(pose, seeded.Range(1, 5)) << "index " << index;
        const APlayer& p = body(session().enemeys[static_cast<std::size_t>(index)]);
        EXPECT_EQ(p.ani->animator()->currentStateName(), "Wall" + std::to_string(pose)) << "index " << index;
    }
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    EXPECT_EQ(poses(), first);
}

TEST_F(Wall, AShotGoingWideEndsThePoseWithoutAJump) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    const auto players = wall();
    ASSERT_FALSE(players.empty());
    std::vector<APlayer*> bodies;
    bodies.reserve(players.size());
    for (PlayerWallAI* w : players)
        bodies.push_back(w->player.get());
    // Struck square across the pitch, far from every wall player's line.
    const Vector3 from = ballPos();
    strike(from, {-20, 0.5f, 0});
    float highest = 0;
    std::vector<bool> recovered(bodies.size(), false);
    const bool allLeft = runUntil(
        [&] {
            bool left = true;
            for (std::size_t i = 0; i < bodies.size(); ++i) {
                highest = std::max(highest, bodies[i]->transform()->position().y);
                recovered[i] = recovered[i] || runs<PlayerRestoreAI>(*bodies[i]);
                left = left && !runs<PlayerWallAI>(*bodies[i]);
            }
            return left;
        },
        // Detected in the frame after the strike, then at most 2 x 0.22 s.
        static_cast<int>((2 * PlayerWallAI::MAX_JUMP_DELAY) * kFps) + 3);
    EXPECT_TRUE(allLeft);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_TRUE(recovered[i]) << "wall player " << i << " recovers";
    EXPECT_LT(highest, 0.05f) << "nobody jumped";
}

TEST_F(Wall, AWallPlayerWhoJumpsAtOnceLandsOnlyBackOnThePitch) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    const auto players = wall();
    ASSERT_FALSE(players.empty());
    PlayerWallAI* w = players.front();
    APlayer& p = *w->player;
    // He jumps the frame the shot is seen, before he has ever touched the pitch he stands just above.
    w->needJump = true;
    w->jumpDelay = 0;
    const Vector3 from = ballPos();
    const Vector3 to = Vector3{p.transform()->position().x, from.y, p.transform()->position().z} - from;
    strike(from, engine::Quaternion::Euler(0, 10, 0) * to.normalized() * 3);
    float highest = 0;
    const bool landed = runUntil(
        [&] {
            highest = std::max(highest, p.transform()->position().y);
            return p.ani->animator()->currentStateName() == "WallJumpGround";
        },
        2 * kFps);
    ASSERT_TRUE(landed) << stateName(p);
    EXPECT_GT(highest, 0.3f) << "he jumped";
    EXPECT_LT(p.transform()->position().y, 0.1f) << "the landing plays on the pitch, not in the air";
}

}  // namespace
