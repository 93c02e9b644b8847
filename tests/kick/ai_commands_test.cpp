// The AI commands of the kick: the shot state chosen by where the ball meets the kicker, the reaction
// chosen for each player when the kick is decided, and where a player walks away to.
#include <gtest/gtest.h>

#include <typeinfo>

#include "KickFlowTest.h"
#include "ai/field/FriendSadAI.h"
#include "ai/field/PassEndAI.h"
#include "ai/field/SlideCeleAI.h"
#include "ai/field/TurnToBallAI.h"
#include "ai/shot/ShootBicycleAI.h"
#include "ai/shot/ShootLowAI.h"
#include "ai/shot/ShootTallAI.h"
#include "ai/shot/ShootTopAI.h"
#include "ai/shot/ShootVollyAI.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "kick/SetShootAICommand.h"
#include "kick/SetWinOrLoseAICommand.h"
#include "kick/ShowGetBallEffectCommand.h"

using engine::Vector3;

namespace {

// Each threshold is tried just below and exactly on it, so a lower bound belongs to the band it
// opens: 0.3499 is LOW and 0.35 is MIDDLE. The last case shows that a ratio above 1, a ball over
// the player's head, is still TOP.
TEST(TouchPointBands, EachBandStartsAtItsShareOfTheHeight) {
    const struct {
        float r;
        TouchPoint band;
    } cases[] = {{0.0f, TouchPoint::LOW},       {0.3499f, TouchPoint::LOW}, {0.35f, TouchPoint::MIDDLE},
                 {0.6499f, TouchPoint::MIDDLE}, {0.65f, TouchPoint::HIGH},  {0.7999f, TouchPoint::HIGH},
                 {0.8f, TouchPoint::TOP},       {1.4f, TouchPoint::TOP}};
    for (const auto& c : cases)
        EXPECT_EQ(touchPointOfHeight(c.r), c.band) << c.r;
}

// The command with the ball where the test puts it.
class SetShootAIAt : public SetShootAICommand {
public:
    // Set before excute: ballPos() hands it back in place of the position of the ball in the
    // scene, so physics has no say in the band.
    Vector3 at;
    Vector3 ballPos() const override { return at; }
};

// True only for exactly T. The typeid of the dereferenced pointer is that of the running state, so
// a state derived from T does not match, and a player without a state gives false.
template <class T>
bool runs(const APlayer& p) {
    const BaseAI* ai = p.currentAI.get();
    return ai && typeid(*ai) == typeid(T);
}

// Runs the commands on the players of a loaded free kick. The accessors look the kicker up at each
// call, so they stay right after a test loads the scene again.
class AICommands : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        // Needs the world made by the base SetUp. It also runs the frames in which the scene is
        // built, and before that there is no session or kicker to dereference.
        kick(freeKick(), KickGameMode::LEAGUE);
    }
    APlayer& kicker() const { return *session().playerKicker->getComponent<APlayer>(); }
    APlayer& player(const engine::Ref<engine::GameObject>& go) const { return *go->getComponent<APlayer>(); }
    // Height of the kicker's collider in the world; the tests give ball heights as shares of it,
    // so they hold for a body of another size.
    float tall() const { return kicker().rootCollider->bounds().size().y; }
    // The kicker at (0, 0, 20) facing along facing; the command run with the ball at the offset.
    void shootAt(Vector3 facing, Vector3 ballOffset) {
        kicker().transform()->setPosition({0, 0, 20});
        kicker().transform()->setRotation(engine::Quaternion::LookRotation(facing));
        SetShootAIAt command;
        // The offset is along the world's axes and does not turn with the facing. With z 0.8 and
        // the kicker facing -z, the ball is at his back yet ahead of him along a shot towards +z.
        command.at = Vector3{0, 0, 20} + ballOffset;
        command.excute(kicker());
    }
};

TEST_F(AICommands, TheShotStateFollowsTheBandAndTheBicycleNeedsABallBehindAndTheGoalBehind) {
    // A flat or missing height would put every ball below in the same band.
    ASSERT_GT(tall(), 1.0f);
    session().shootDir = {0, 0, 1};
    shootAt({0, 0, 1}, {0, 0.1f * tall(), 0.5f});
    EXPECT_TRUE(runs<ShootLowAI>(kicker()));
    EXPECT_FALSE(session().playing());
    shootAt({0, 0, 1}, {0, 0.5f * tall(), 0.5f});
    EXPECT_TRUE(runs<ShootVollyAI>(kicker()));
    shootAt({0, 0, 1}, {0, 0.7f * tall(), 0.5f});
    EXPECT_TRUE(runs<ShootTallAI>(kicker()));
    // A top ball in front of him along the shot is a header, whichever way he faces.
    shootAt({0, 0, -1}, {0, 0.9f * tall(), 0.8f});
    EXPECT_TRUE(runs<ShootTopAI>(kicker()));
    // Behind him along the shot, with his back to the goal: the bicycle kick.
    shootAt({0, 0, -1}, {0, 0.9f * tall(), -0.8f});
    EXPECT_TRUE(runs<ShootBicycleAI>(kicker()));
    // Behind, but facing the goal: a header again; and too close behind to count.
    shootAt({0, 0, 1}, {0, 0.9f * tall(), -0.8f});
    EXPECT_TRUE(runs<ShootTopAI>(kicker()));
    // Same facing and height as the bicycle kick above, with only the distance behind cut from 0.8
    // to 0.3.
    shootAt({0, 0, -1}, {0, 0.9f * tall(), -0.3f});
    EXPECT_TRUE(runs<ShootTopAI>(kicker()));
}

struct ReactionCase {
    const char* what;
    EndReactionFacts facts;
    EndReaction reaction;
};

// Several cases set facts that fit more than one row, which pins the order of the rows. The first
// is also a lost kick for a team-mate, which alone gives FRIEND_SAD, yet TURN_TO_BALL wins. A
// winning team-mate who may walk away still celebrates.
TEST(EndReactionTable, TheFirstRowThatAppliesGivesThePlayersReaction) {
    using R = EndReaction;
    // Starts from default facts and lets the case switch on just the ones it names.
    auto f = [](auto set) {
        EndReactionFacts x;
        set(x);
        return x;
    };
    const ReactionCase cases[] = {
        {"lost, keeper holds, turned away and near",
         f([](auto& x) { x.lost = x.keeperHolds = x.turnedFromBall = x.nearBall = x.isTeamMate = true; }),
         R::TURN_TO_BALL},
        {"a pass kick, won or lost", f([](auto& x) { x.won = x.isPassKick = x.isHolder = true; }),
         R::PASS_END},
        {"undecided", f([](auto& x) { x.isHolder = true; }), R::NONE},
        {"lost, sad beside the keeper", f([](auto& x) { x.lost = x.sadNearKeeper = x.canWalkAway = true; }),
         R::FRIEND_SAD},
        {"lost, may walk away", f([](auto& x) { x.lost = x.canWalkAway = x.isTeamMate = true; }),
         R::WALK_AWAY},
        {"lost, a team-mate", f([](auto& x) { x.lost = x.isTeamMate = true; }), R::FRIEND_SAD},
        {"lost, an opponent near his keeper's save", f([](auto& x) { x.lost = x.canApplaud = true; }),
         R::APPLAUD_TO_KEEPER},
        {"lost, another opponent", f([](auto& x) { x.lost = true; }), R::ENEMEY_CELE},
        {"won, the scorer of a coin kick without the bull's-eye",
         f([](auto& x) { x.won = x.isHolder = x.isTeamMate = x.miniMode = x.coinWithoutBullEye = true; }),
         R::FRIEND_SAD},
        {"won, the scorer of a mini-game", f([](auto& x) { x.won = x.isHolder = x.miniMode = true; }),
         R::FRIEND_SMALL_CELE},
        {"won, the scorer of a match", f([](auto& x) { x.won = x.isHolder = x.isTeamMate = true; }),
         R::SLIDE_CELE},
        {"won, a team-mate in a mini-game", f([](auto& x) { x.won = x.isTeamMate = x.miniMode = true; }),
         R::ENEMEY_CELE},
        {"won, a team-mate", f([](auto& x) { x.won = x.isTeamMate = x.canWalkAway = true; }), R::FRIEND_CELE},
        {"won, an opponent who may walk away",
         f([](auto& x) { x.won = x.canWalkAway = x.isLastToucher = true; }), R::WALK_AWAY},
        {"won, the opponent of an own goal", f([](auto& x) { x.won = x.isLastToucher = true; }),
         R::ENEMEY_SELF_GOAL},
        {"won, another opponent", f([](auto& x) { x.won = true; }), R::ENEMEY_SAD},
    };
    for (const ReactionCase& c : cases)
        EXPECT_EQ(endReaction(c.facts), c.reaction) << c.what;
}

TEST_F(AICommands, TheScorerSlidesTheKeepersHoldSaddensTheNearAndAPassKickEndsForAll) {
    session().setIsWin(true);
    session().setHoldingBallTeamMate(session().playerKicker.get());
    SetWinOrLoseAICommand().excute(kicker(), true);
    EXPECT_TRUE(runs<SlideCeleAI>(kicker()));

    // Loads the scene afresh for the lost kick; the team-mate, keeper and ball are looked up after
    // it, not carried over from the first load.
    kick(freeKick(), KickGameMode::LEAGUE);
    session().setIsLose(true);
    session().holded = true;
    APlayer& mate = player(session().teamMates[1]);
    const Vector3 k = ObjectsInScene::instance()->keeper->transform()->position();
    mate.transform()->setPosition(k + Vector3{1.2f, 0, 0});
    mate.transform()->setRotation(engine::Quaternion::LookRotation({1, 0, 0}));  // away from the ball
    Vector3 ball = ObjectsInScene::instance()->ball->transform()->position();
    // This near, the row for turning to the ball would apply first and hide the sad reaction.
    if ((ball - mate.transform()->position()).magnitude() < 6.6f) GTEST_SKIP() << "the ball lies too near";
    SetWinOrLoseAICommand().excute(mate, true);
    EXPECT_TRUE(runs<FriendSadAI>(mate));
    // Turned from the ball within 6.6 m of it while the keeper holds it: he turns to it.
    mate.transform()->setPosition(ball + Vector3{2, 0, 0});
    SetWinOrLoseAICommand().excute(mate, true);
    EXPECT_TRUE(runs<TurnToBallAI>(mate));

    KickLevelData pass = freeKick();
    // The kick is marked lost as well, yet each opponent and the keeper must end the pass instead
    // of celebrating.
    pass.kickType = KickType::PASS;
    kick(pass, KickGameMode::LEAGUE);
    session().setIsLose(true);
    for (const auto& go : session().enemeysAndKeeper) {
        SetWinOrLoseAICommand().excute(player(go), true);
        EXPECT_TRUE(runs<PassEndAI>(player(go)));
    }
}

TEST_F(AICommands, APlayerWalksAwayFromTheOneBesideHimNeverTowardsTheGoalNearIt) {
    // A fixed seed makes the random draws the same in every run.
    engine::Random::InitState(99);
    APlayer& a = player(session().enemeys.back());
    APlayer& b = player(session().enemeys.front());
    // On or behind the goal line he walks straight back.
    a.transform()->setPosition({0, 0, GameConfig::doorPos.z - 0.2f});
    EXPECT_EQ(SetWinOrLoseAICommand::walkAwayDir(*a.transform()), (Vector3{0, 0, -1}));
    // Beside another player near the goal: away from him, never towards the goal.
    for (int i = 0; i < 20; ++i) {
        a.transform()->setPosition({0, 0, 36});
        // The other player is 0.5 m to the side and 0.5 m nearer the goal, about 0.71 m away, so
        // straight away from him is towards -x and -z. The checks ask only for a unit direction
        // without a +z part, since the exact angle may vary between rounds.
        b.transform()->setPosition({0.5f, 0, 36.5f});
        const Vector3 dir = SetWinOrLoseAICommand::walkAwayDir(*a.transform());
        EXPECT_NEAR(dir.magnitude(), 1, 1e-4f);
        EXPECT_LE(dir.z, 0);
    }
    // Within 2.5 m of the holder he stays.
    session().setHoldingBallTeamMate(session().playerKicker.get());
    a.transform()->setPosition(session().playerKicker->transform()->position() + Vector3{2, 0, 0});
    // Staying is the zero vector, the one result here that is not of length 1.
    EXPECT_EQ(SetWinOrLoseAICommand::walkAwayDir(*a.transform()), Vector3::zero);
}

TEST_F(AICommands, GettingTheBallSoundsFlagsTheRecorderAndFlashesForAWhile) {
    const Vector3 at{3, 0, 25};
    ShowGetBallEffectCommand().excute(at);
    EXPECT_TRUE(session().getBallEffect);
    world->runFrames(2);
    engine::GameObject* flash = world->find("GetBallEffect");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->transform()->position(), at);
    // The extra 0.1 s is six frames at 60 a second, so rounding cannot leave the flash just short
    // of its end. It is then searched for by name, because the earlier pointer may no longer be
    // valid.
    seconds(ShowGetBallEffectCommand::EFFECT_LIFE + 0.1f);
    EXPECT_EQ(world->find("GetBallEffect"), nullptr);
}

}  // namespace
