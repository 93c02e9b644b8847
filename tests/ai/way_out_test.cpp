// Waits that always end: an animation whose end is never heard and a landing that never comes still let
// the player move on, with a warning, so nobody is stuck for the rest of a kick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldScene.h"
#include "ai/field/FieldAI.h"
#include "ai/field/PlayerPlayAniAI.h"
#include "ai/field/PlayerRestoreAI.h"
#include "ai/field/PlayerWallAI.h"
#include "core/AniControler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

using engine::Vector3;

namespace {

// Collects the log's warnings while it lives.
class Warnings {
public:
    Warnings() {
        previous_ = engine::Log::setListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    ~Warnings() { engine::Log::setListener(previous_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    bool has(std::string_view part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};

class WayOut : public FieldScene {};

TEST_F(WayOut, AnAnimationWhoseEndIsNeverHeardStillRestoresThePlayer) {
    // A kicker with no state of his own, the kick in play: his first-time shot would freeze it for the
    // player's aim.
    kick(normalKick(KickType::NORMAL, ShootType::NONE), KickGameMode::TEST_LEAGUE);
    session().setPlaying(true);
    Warnings warnings;
    APlayer& p = enemey(0);
    auto* ani = p.setAI<PlayerPlayAniAI>();
    ani->aniName = "RunStagger3";
    ani->init();
    world->step();  // started: the stagger plays
    ASSERT_EQ(p.ani->animator()->currentStateName(), "RunStagger3");
    const float length = fieldai::aniLength(*ani, "RunStagger3");
    ASSERT_GT(length, 0);
    p.ani->animator()->play("Stand", 0);  // another request takes the animator: "Idle" never follows
    const bool restored =
        runUntil([&] { return !runs<PlayerPlayAniAI>(p); }, static_cast<int>((length + 1) * kFps));
    EXPECT_TRUE(restored) << stateName(p);
    EXPECT_TRUE(warnings.has("never came"));
    EXPECT_FALSE(p.rig->isKinematic());
}

TEST_F(WayOut, AWallPlayerWhoNeverLandsStillRecovers) {
    kick(freeKick(), KickGameMode::TEST_LEAGUE);
    Warnings warnings;
    PlayerWallAI* wall = nullptr;
    for (const auto& go : session().enemeys)
        if ((wall = body(go).currentAIAs<PlayerWallAI>())) break;
    ASSERT_NE(wall, nullptr);
    APlayer& p = *wall->player;
    wall->needJump = true;
    wall->jumpDelay = 0;
    // Struck 10 degrees off the line to him: coming his way, not straight at him.
    const Vector3 from = ballPos();
    const Vector3 to = Vector3{p.transform()->position().x, from.y, p.transform()->position().z} - from;
    strike(from, engine::Quaternion::Euler(0, 10, 0) * to.normalized() * 3);
    ASSERT_TRUE(runUntil([&] { return p.transform()->position().y > 0.2f; }, 30)) << "he jumps";
    // Held in the air from here on: no ground contact ever comes. The kick is kept in play: a team-mate's
    // first-time shot at the rebound would stop it for the player's aim.
    const bool recovered = runUntil(
        [&] {
            session().setPlaying(true);
            if (p.rig) {
                p.rig->setUseGravity(false);
                p.rig->setVelocity({0, 0, 0});
            }
            return !runs<PlayerWallAI>(p);
        },
        static_cast<int>((fieldai::LANDING_WAIT + 3) * kFps));
    EXPECT_TRUE(recovered) << stateName(p);
    EXPECT_TRUE(warnings.has("never landed"));
}

}  // namespace
