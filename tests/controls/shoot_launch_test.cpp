// The launch at the boot's contact, on the real match ball under Bullet.
#include <gtest/gtest.h>

#include <vector>

#include "ShotFixture.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "controls/SetBallIgnoreEnemey.h"
#include "controls/ShootMath.h"
#include "controls/SkillUtil.h"
#include "core/Layers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::Vector3;

namespace {

// Strikes the ball through `realShoot` under stepped physics and checks what leaves the boot:
// velocity, spin, sound, burst effect, counters and layers. Shot data has to be stored with
// `setBallShootData` before `realShoot` or `isShootBlocked` is called, since both work from it.
// Expected impulses come from `ShootMath::prepare`, multiplied here by the foot's ratio and the
// ground cut, then divided by the ball's mass. The session carries the flags that decide whether a
// strike launches at all, and the career data sets the foot's ratios.
constexpr const char* kRightFoot = "ShootStright_R";

class ShootLaunch : public ShotFixture {
protected:
    // Expected impulses are divided by this to compare them with the body's velocity, or a
    // measured velocity is multiplied by it to get the impulse back.
    float mass() const { return ball->getComponent<engine::Rigidbody>()->mass(); }
    // A player's prepared shot, struck now.
    void strike(Vector3 dir, float power, engine::Vector2 touch, ShootAction type = ShootAction::NORMAL,
                const char* ani = kRightFoot) {
        // The session's direction and power are filled in as well as the stored shot, so both
        // agree when the launch runs.
        session->shootDir = dir;
        session->powerPercent = power;
        shoot()->setBallShootData(dir, power, touch);
        shoot()->realShoot(type, ani);
    }
    // The capsule's centre sits at half its height, so `at` is the point between the feet: the
    // body reaches from there to 1.8 m up. Callers therefore take the ball's radius off its centre
    // to stand an opponent on the grass. The new object also joins `session->enemeys`, like a real
    // opponent.
    engine::GameObject* opponent(Vector3 at) {
        engine::GameObject* go = world.createObject("opponent");
        go->setLayer(Layers::getLayerMask(Layers::ENEMEY));
        go->transform()->setPosition(at);
        auto* c = go->addComponent<engine::CapsuleCollider>();
        c->setRadius(0.3f);
        c->setHeight(1.8f);
        c->setCenter({0, 0.9f, 0});
        session->enemeys.emplace_back(go);
        return go;
    }
};

// Recomputes the launch from the prepared impulse, so it checks only what the strike adds: foot
// ratio, ground cut, spin and lift. The preparation itself is covered by the `ShootMath` tests.
TEST_F(ShootLaunch, ImpulseAndSpinForEachTouchPointAndPower) {
    struct Case {
        float tx, ty, power;
    } cases[] = {{0, 0, 1}, {0, 0, 0.5f}, {0, -1, 1},    {0, -1, 0.6f},
                 {0, 1, 1}, {1, 0, 0.8f}, {-1, 0, 0.8f}, {1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch " << c.tx << "," << c.ty << " power " << c.power);
        // Held still again before each case, so the later check that the body is no longer
        // kinematic proves this strike released it.
        body->setKinematic(true);
        body->setPosition({0, BallTemplate::radius, 20});
        const ShootMath::Prepared p =
            ShootMath::prepare(Vector3::forward, c.power, {c.tx, c.ty}, shoot()->maxForce);
        strike(Vector3::forward, c.power, {c.tx, c.ty});
        // No career: the weaker foot's 0.98; a downward strike from the grass keeps 60 % of its drive.
        Vector3 f = p.force * 0.98f;
        if (f.y < 0) f.y *= 0.6f;
        EXPECT_TRUE(Vector3::Approximately(body->velocity(), f / mass(), 1e-3f));
        // Spin is worked out from the eased touch point in `p`, not from the raw one that was
        // passed in.
        EXPECT_TRUE(Vector3::Approximately(body->angularVelocity(),
                                           ShootMath::spin(p.touchPoint, c.power, 50), 1e-4f));
        EXPECT_FALSE(body->isKinematic());
        // The strike itself raises the ball by `LIFT_AT_LAUNCH`; no frame has run, so neither
        // gravity nor contact has moved it yet.
        EXPECT_NEAR(body->position().y, BallTemplate::radius + Shoot::LIFT_AT_LAUNCH, 1e-5f);
    }
    // The edge of the rules: a full, clean strike leaves along the aim at 0.98 of the maximum, top-spun.
    body->setPosition({0, BallTemplate::radius, 20});
    strike(Vector3::forward, 1, {0, 0});
    EXPECT_TRUE(
        Vector3::Approximately(body->velocity(), Vector3::forward * (0.98f * 0.165f / mass()), 1e-3f));
    // A centred touch has no sideways part, so only the forward roll of 7 about x remains.
    EXPECT_TRUE(Vector3::Approximately(body->angularVelocity(), {7, 0, 0}, 1e-5f));
}

// Compares strikes by their ratio to a normal one, so mass, foot and touch point cancel out. The
// ratios hold only if a new strike replaces the velocity left by the one before it.
TEST_F(ShootLaunch, EachStrikeScalesTheImpulse) {
    const Vector3 dir = Vector3{0, 0, 1};
    auto launched = [&](ShootAction type) {
        body->setPosition({0, 1.0f, 20});  // off the grass: no ground cut
        // Struck below the centre so that the impulse has a vertical part; without it the heel's
        // extra cut in height could not be seen.
        strike(dir, 1, {0, -0.5f}, type);
        return body->velocity();
    };
    const Vector3 normal = launched(ShootAction::NORMAL);
    EXPECT_TRUE(Vector3::Approximately(launched(ShootAction::HEAD), normal * 0.9f, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(launched(ShootAction::BACK), normal * 0.95f, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(launched(ShootAction::RUN), normal * 1.03f, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(launched(ShootAction::BICYCLE), normal, 1e-3f));
    // The heel scales the whole impulse by 0.8 and then halves the vertical part, so height ends
    // at 0.8 * 0.5 = 0.4 of normal while the drive keeps 0.8.
    const Vector3 heel = launched(ShootAction::HEEL);
    EXPECT_NEAR(heel.z, normal.z * 0.8f, 1e-3f);
    EXPECT_NEAR(heel.y, normal.y * 0.4f, 1e-3f);
}

TEST_F(ShootLaunch, TheLaunchSetsUpTheKickAndTheFlight) {
    ReplayLog* replay = record();
    // Both per-shot values are set beforehand, so finding them cleared later proves the launch
    // reset them.
    session->usingHead = true;
    session->playerVelAfterAcceptBall = {1, 0, 0};
    strike(Vector3::forward, 0.5f, {0, 0});
    ASSERT_EQ(replay->count(3), 1);  // the kick's sound, recorded for the replay
    EXPECT_EQ(replay->events()[0]->sound, SoundManager::kickBallSound);
    EXPECT_TRUE(session->touchedBigBall);
    EXPECT_TRUE(session->isPlayingAni);
    EXPECT_TRUE(session->playing());
    EXPECT_EQ(session->shootedNum, 1);
    EXPECT_EQ(session->lastShootAni, kRightFoot);
    EXPECT_TRUE(session->kickBallEffect);
    EXPECT_FALSE(session->usingHead);
    EXPECT_EQ(session->playerVelAfterAcceptBall, Vector3::zero);
    EXPECT_TRUE(ball->tail->getComponent<engine::TrailRenderer>()->enabled());
    EXPECT_NEAR(ball->spinRatio, 0.9f, 1e-6f);  // no career: the weakest curve
    EXPECT_NEAR(ball->dropRatio, 0.5f, 1e-6f);
    EXPECT_EQ(sounds->count(SoundManager::kickBallSound), 1);
    // Loudness follows the power: 0.8 * 0.5 + 0.1 gives 0.5 for this half-power kick.
    EXPECT_NEAR(sounds->played.back().second, 0.8f * 0.5f + 0.1f, 1e-6f);
    world.step();
    EXPECT_NE(world.find("ShootEffect"), nullptr);
    world.runFrames(73);  // 1.2 s
    EXPECT_EQ(world.find("ShootEffect"), nullptr);
}

TEST_F(ShootLaunch, EachStrikeShowsTheScenesBurstFromItsStartWhereTheBallIs) {
    // Counts only bursts that are switched on and sit at the root of the scene, so a hidden one
    // waiting for its turn is left out.
    auto shown = [&] {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : world.rootTransforms())
            if (t->gameObject()->name() == "ShootEffect" && t->gameObject()->activeSelf())
                out.push_back(t->gameObject());
        return out;
    };
    ASSERT_TRUE(shown().empty()) << "built hidden with the scene";
    strike(Vector3::forward, 1, {0, 0});
    ASSERT_EQ(shown().size(), 1u);
    engine::GameObject* burst = shown()[0];
    engine::Transform* piece = burst->transform()->child(0);
    auto* sprite = piece->gameObject()->getComponent<engine::SpriteRenderer>();
    // Scale and alpha are noted before a frame runs, as the animation's starting values to compare
    // the second showing with.
    const Vector3 builtScale = piece->localScale();
    const float builtAlpha = sprite->color.a;
    world.runFrames(30);  // 0.5 s: over
    EXPECT_TRUE(shown().empty());
    EXPECT_NE(piece->localScale(), builtScale);

    body->setKinematic(true);
    body->setPosition({3, BallTemplate::radius, 15});
    strike(Vector3::forward, 1, {0, 0});
    ASSERT_EQ(shown(), std::vector<engine::GameObject*>{burst}) << "the same burst, shown again";
    // Can be compared exactly because no frame has run since the strike; the body's position
    // already includes the launch lift.
    EXPECT_EQ(burst->transform()->position(), body->position());
    EXPECT_EQ(piece->localScale(), builtScale) << "from its start";
    EXPECT_EQ(sprite->color.a, builtAlpha);
    world.runFrames(2);
    EXPECT_NE(piece->localScale(), builtScale) << "and swelling";

    // Struck again while it still bursts: this strike has a burst of its own beside it.
    strike(Vector3::forward, 1, {0, 0});
    EXPECT_EQ(shown().size(), 2u);
    world.runFrames(73);  // 1.2 s
    EXPECT_TRUE(shown().empty());
}

// The two refusals stop at different depths. Both count the shot, but a missed touch still clears
// the per-shot data, while a decided kick leaves even that alone.
TEST_F(ShootLaunch, AMissedTouchOrADecidedKickLaunchesNothing) {
    session->setLastBallVel({2, 0, 5});
    session->usingHead = true;
    session->dontCatchBall = true;
    strike(Vector3::forward, 1, {0, 0});
    EXPECT_EQ(session->shootedNum, 1);  // counted
    EXPECT_TRUE(body->isKinematic());   // but not struck
    EXPECT_FALSE(session->usingHead);   // the per-shot data is cleared
    EXPECT_EQ(sounds->count(SoundManager::kickBallSound), 0);
    shoot()->onMissTouchBall();  // the ball carries on as it came
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->velocity(), (Vector3{2, 0, 5}));

    // The ball is held again, since the miss above set it moving, and the miss flag is dropped so
    // that only the lost kick can stop this strike.
    body->setKinematic(true);
    session->dontCatchBall = false;
    session->usingHead = true;
    session->setIsLose(true);
    strike(Vector3::forward, 1, {0, 0});
    EXPECT_EQ(session->shootedNum, 2);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(session->usingHead);  // nothing else happens
}

TEST_F(ShootLaunch, FootSkillByTheStrikingFootAndThePowerItem) {
    // Feet of very different level show which one a strike uses. Both entries fit 30 points to a
    // level: 3000 / 30 = 100 and 450 / 30 = 15.
    K4RGlobalStatusVO career;
    career.skill.leftFootExpNew = 3000;  // level 100
    career.skill.rightFootExpNew = 450;  // level 15
    K4RGlobalCookie::setCurrentLeagueData(career);
    EXPECT_EQ(SkillUtil::getSkillLevel("ShootStright_L"), 100);
    EXPECT_EQ(SkillUtil::getSkillLevel("ShootStright_R"), 15);
    EXPECT_EQ(SkillUtil::getSkillLevel("Head"), 100);  // no side: the better foot
    EXPECT_NEAR(SkillUtil::getPowerRatio("ShootStright_L"), 1.117f, 1e-5f);
    // The curve grows from 0.9 by 0.35 over the full range of levels: level 15 gives 0.9 + 0.35 *
    // 0.15 = 0.9525.
    EXPECT_NEAR(SkillUtil::getCurveRatio("ShootStright_R"), 0.9f + 0.35f * 0.15f, 1e-5f);
    EXPECT_NEAR(SkillUtil::getDropRatio("ShootStright_L"), 2, 1e-5f);
    // One foot at level 100 is not enough to count as full.
    EXPECT_FALSE(SkillUtil::isSkillFull());

    // Starts 1 m up so the ground cut plays no part and the forward speed shows the foot's ratio
    // alone.
    auto speed = [&](const char* ani) {
        body->setPosition({0, 1, 20});
        strike(Vector3::forward, 1, {0, 0}, ShootAction::NORMAL, ani);
        return body->velocity().z;
    };
    const float left = speed("ShootStright_L");
    EXPECT_NEAR(left * mass(), 0.165f * 1.117f, 1e-4f);
    // Power runs from 0.98 at level 0 to 1.117 at level 100, so level 15 gives 0.98 + 0.137 * 0.15
    // = 1.00055.
    EXPECT_NEAR(speed("ShootStright_R") * mass(), 0.165f * (0.98f + 0.137f * 0.15f), 1e-4f);
    EXPECT_NEAR(ball->spinRatio, SkillUtil::getCurveRatio("ShootStright_R"), 1e-6f);

    ItemVO power;
    power.addPower = true;
    K4RLeagueMatch::create(K4RAgainstVO{}, {power, power}, 0);  // two of them count once
    body->setPosition({0, 1, 20});
    strike(Vector3::forward, 1, {0.2f, 0.1f}, ShootAction::NORMAL, "ShootStright_L");
    const Vector3 plain = ShootMath::prepare(Vector3::forward, 1, {0.2f, 0.1f}, 0.165f).force * 1.117f;
    // The item adds 0.165 * 0.05 = 0.00825 on all three axes, after the foot's ratio and not
    // multiplied by it. Two items adding twice would give 0.0165 and fail.
    EXPECT_TRUE(
        Vector3::Approximately(body->velocity() * mass(), plain + Vector3::one * (0.165f * 0.05f), 1e-5f));
    body->setPosition({0, 1, 20});
    strike(Vector3::forward, 1, {0.3f, 0}, ShootAction::NORMAL, "ShootStright_L");  // beyond 0.28: nothing
    const Vector3 wide = ShootMath::prepare(Vector3::forward, 1, {0.3f, 0}, 0.165f).force * 1.117f;
    EXPECT_TRUE(Vector3::Approximately(body->velocity() * mass(), wide, 1e-5f));
}

// Covers the fallbacks without career data, then the conversion of experience saved on the old
// scale.
TEST_F(ShootLaunch, NoCareerGivesTheModesDip) {
    EXPECT_EQ(SkillUtil::getSkillLevel("ShootStright_L"), 0);
    EXPECT_NEAR(SkillUtil::getPowerRatio("x"), 0.98f, 1e-6f);
    EXPECT_NEAR(SkillUtil::getDropRatio("x"), 0.5f, 1e-6f);
    KickSession::mode = KickGameMode::TUTO;
    EXPECT_EQ(SkillUtil::getDropRatio("x"), 13);

    K4RGlobalStatusVO older;
    older.skill.leftFootExp = 150;  // old curve: level 3
    older.skill.rightFootExp = 39;  // level 0
    K4RGlobalCookie::setCurrentLeagueData(older);
    SkillUtil::setOldExpToNew();
    const K4RSkillVO& s = K4RGlobalCookie::currentLeagueData()->skill;
    // Level 3 is kept rather than the points: 150 old points become 3 * 30 = 90 new ones, and 39,
    // still level 0, become 0. The old fields are emptied.
    EXPECT_EQ(s.leftFootExpNew, 90);
    EXPECT_EQ(s.rightFootExpNew, 0);
    EXPECT_EQ(s.leftFootExp, 0);
    EXPECT_EQ(s.rightFootExp, 0);
}

// Blocking is tried with a wall, with an aim away from goal and with one close opponent; then a
// strike through the crowd must pass. The wall's capsules are 0.6 m wide at 0.7 m spacing, which
// leaves gaps of only 0.1 m.
TEST_F(ShootLaunch, OpponentsCrowdingTheShotLetItThroughForAQuarterSecond) {
    session->shootDir = Vector3::forward;
    shoot()->setBallShootData(Vector3::forward, 1, {0, 0});
    EXPECT_FALSE(shoot()->isShootBlocked());
    // A wall of three 2 m out: every line to the goal meets one within 2.5 m.
    for (float x : {-1.0f, 0.0f, 1.0f})
        opponent(ballPos() + Vector3{x * 0.7f, -BallTemplate::radius, 2});
    world.runFrames(2);
    EXPECT_TRUE(shoot()->isShootBlocked());
    // Aimed away from the goal the shot is never blocked.
    shoot()->setBallShootData(Vector3::right, 1, {0, 0});
    EXPECT_FALSE(shoot()->isShootBlocked());

    // One close in front, toward the goal, is enough on its own.
    for (auto& o : session->enemeys)
        engine::destroy(o.get());
    // The list still refers to the destroyed opponents, so it is emptied before the next check
    // reads it.
    session->enemeys.clear();
    world.step();
    // About 0.42 m from the ball and 45 degrees off the aim, so it need not stand exactly on the
    // line to goal.
    opponent(ballPos() + Vector3{0.3f, -BallTemplate::radius, 0.3f});
    world.runFrames(2);
    shoot()->setBallShootData(Vector3::forward, 1, {0, 0});
    EXPECT_TRUE(shoot()->isShootBlocked());

    session->setPlaying(false);
    shoot()->realShoot(ShootAction::NORMAL, kRightFoot);
    // While crowded, the struck ball moves to a layer of its own so that it can leave without
    // hitting the opponents. Sixteen frames at 60 a second pass the quarter second, after which it
    // must be back on its normal layer.
    EXPECT_EQ(ball->gameObject()->layer(), Layers::getLayerMask(Layers::ONLY_COLLIDE_GROUND));
    world.runFrames(16);  // 0.27 s
    EXPECT_EQ(ball->gameObject()->layer(), Layers::getLayerMask(Layers::BALL));
}

TEST_F(ShootLaunch, AnOpponentOnTheLineToATeamMateBlocksToo) {
    engine::GameObject* mate = world.createObject("mate");
    mate->transform()->setPosition(ballPos() + Vector3{6, 0, 0});
    session->teamMates = {mate};
    // Roughly 11 degrees off the line to the team mate but nearly 79 degrees off the shot's aim,
    // so it is the pass that is closed here.
    opponent(ballPos() + Vector3{1.0f, -BallTemplate::radius, 0.2f});
    shoot()->setBallShootData(Vector3::forward, 1, {0, 0});
    EXPECT_TRUE(shoot()->isShootBlocked());
    session->lastHitBallPlayer = mate;  // the one who played it is no outlet
    EXPECT_FALSE(shoot()->isShootBlocked());
}

}  // namespace
