// A soak of whole kicks over many seeds with the field AI acting and the user's input scripted: normal,
// pass, corner, one-on-one and free kicks each reach a decided kick (or the dribble) within their time,
// no player or ball position or velocity is ever NaN, and 4 s after a kick has ended nobody is still in
// a restore or recovery state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldScene.h"
#include "ai/Recovering.h"
#include "ai/shot/DribbleAI.h"
#include "ai/shot/ShootAI.h"
#include "content/ScriptedKickShot.h"
#include "controls/Shoot.h"

using engine::Vector3;

namespace {

struct Kind {
    const char* name;
    KickType kick;
    ShootType shot;
    CamType cam;
    float ballZ;  // ratio of the view: near enough to goal that the runner receives rather than dribbles
};

class Soak : public FieldScene {
protected:
    // The first place where something is not finite, or empty.
    static std::string firstNaN() {
        const KickSession& s = session();
        for (const auto* list : {&s.teamMates, &s.enemeysAndKeeper})
            for (const auto& go : *list) {
                if (!go) continue;
                const APlayer& p = body(go);
                if (!finite(p.transform()->position()) || (p.rig && !finite(p.rig->velocity())))
                    return go->name() + " in " + stateName(p);
            }
        if (!finite(ballPos()) || !finite(ballBody().velocity())) return "the ball";
        return {};
    }
    // The shot states are not this suite's: at the tap's end the test strikes as the kicker's would.
    static void strikeWhenAimed(bool& aimed) {
        KickSession& s = session();
        const engine::GameObject* kicker = s.HoldingBallTeamMate();
        const APlayer* p = kicker ? kicker->getComponent<APlayer>() : nullptr;
        if (!aimed || !s.touchedBigBall || !p || !p->currentAIAs<ShootAI>()) return;
        aimed = false;
        Ball::instance()->getComponent<Shoot>()->realShoot(ShootAction::NORMAL, "ShootStright_R");
    }
    // Decided, or the ball handed to the dribble, which the shot AI plays on from there.
    static bool decided() {
        const KickSession& s = session();
        const engine::GameObject* holder = s.HoldingBallTeamMate();
        const APlayer* p = holder ? holder->getComponent<APlayer>() : nullptr;
        return s.isWin() || s.isLose() || s.isEnd || (p && p->currentAIAs<DribbleAI>());
    }
    static bool ended() {
        const KickSession& s = session();
        return s.isWin() || s.isLose() || s.isEnd;
    }
    // 4 s after the kick ended everybody has long finished recovering from what he was doing.
    void expectNobodyRecoveringAfter(const std::string& at) {
        const engine::GameObject* scene = KickSession::instance()->gameObject();
        seconds(4);
        if (!KickSession::instance() || KickSession::instance()->gameObject() != scene) return;
        const KickSession& s = session();
        for (const auto* list : {&s.teamMates, &s.enemeysAndKeeper})
            for (const auto& go : *list)
                if (go)
                    if (const char* state = recoveringState(body(go)))
                        ADD_FAILURE()
                            << at << ": " << go->name() << " still in " << state << " 4 s after the end";
    }
};

TEST_F(Soak, EveryKickReachesADecisionWithoutNaN) {
    const Kind kinds[] = {
        {"normal", KickType::NORMAL, ShootType::ACCEPET_BALL, CamType::FORWARD, 0.5f},
        {"normal, running", KickType::NORMAL, ShootType::RUN_TO_BALL_TO_ACCEPT, CamType::FORWARD, 0.12f},
        {"pass", KickType::PASS, ShootType::ACCEPET_BALL, CamType::FORWARD, 0.5f},
        {"corner", KickType::CORNOR, ShootType::RUN_TO_BALL_TO_ACCEPT, CamType::LEFT_CORNOR, 0.03f},
        {"one-on-one", KickType::ONEONONE, ShootType::ACCEPET_BALL, CamType::FORWARD, 0.5f},
        {"one-on-one pass", KickType::ONEONONEPASS, ShootType::ACCEPET_BALL, CamType::FORWARD, 0.5f},
        {"free kick", KickType::FREEKICK, ShootType::FREE_KICK, CamType::FORWARD, 0.55f},
    };
    constexpr int kSeeds = 8;
    constexpr float kTime = 20;  // s a kick may take, the user's aim included
    for (const Kind& k : kinds) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            engine::Random::InitState(static_cast<std::uint32_t>(seed));
            KickLevelData d = normalKick(k.kick, k.shot);
            d.camType = k.cam;
            d.ballPos.x = -0.5f + 0.12f * static_cast<float>(seed);
            d.ballPos.z = k.ballZ;
            kick(d, KickGameMode::TEST_LEAGUE);
            const std::string at = std::string(k.name) + ", seed " + std::to_string(seed);
            ASSERT_NE(KickSession::instance(), nullptr) << at;
            // The user aims when the ball is his: at the goal, or at a team-mate in a pass kick.
            const float aimX = -3.0f + 0.75f * static_cast<float>(seed);
            bool aimed = false;
            session().onRecieveBallHandler.add([&, aimX] {
                if (k.kick == KickType::FREEKICK) return;
                aimed = true;
                Vector3 target{aimX, 0, 40};
                if (k.kick == KickType::PASS && session().teamMates.size() > 1)
                    target = session().teamMates[1]->transform()->position();
                ScriptedKickShot::takeShot(target, 0.7f, {0, -0.2f});
            });
            // The free kicker's own state has handed him the shot already, and strikes it itself.
            if (k.kick == KickType::FREEKICK)
                ScriptedKickShot::takeShot({aimX, 1.5f, 40}, 0.75f, {0, -0.35f});
            std::string nan;
            const bool done = runUntil(
                [&] {
                    strikeWhenAimed(aimed);
                    nan = firstNaN();
                    return !nan.empty() || decided();
                },
                static_cast<int>(kTime * kFps));
            EXPECT_TRUE(nan.empty()) << at << ": " << nan;
            EXPECT_TRUE(done) << at << ": undecided";
            if (!done) {
                for (const auto& go : session().teamMates)
                    ADD_FAILURE() << at << ": " << go->name() << " in " << stateName(body(go));
            }
            if (done && nan.empty() && ended()) expectNobodyRecoveringAfter(at);
        }
    }
}

}  // namespace
