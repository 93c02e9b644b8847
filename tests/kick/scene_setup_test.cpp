// The kick scene's set-up over a table of level data: who is placed, in which lists and order, with which
// first state; where the keeper stands; the wall's size; the same ratios drawing the same; and the
// rebuild after a revive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "KickFlowTest.h"
#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/EnemeyRunForwardAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/FriendPlayerPassAI.h"
#include "ai/field/FriendRunForwardAI.h"
#include "ai/field/PlayerWallAI.h"
#include "ai/field/WaitBallToAcceptAI.h"
#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperAIForFreeKick.h"
#include "ai/keeper/KeeperPenaltyAI.h"
#include "ai/shot/DribbleBallToShootAI.h"
#include "ai/shot/FreeKickCopAI.h"
#include "ai/shot/RunToBallToFreeKickShootAI.h"
#include "ai/shot/ShootAI.h"
#include "ai/shot/ShootFreeKickAI.h"
#include "ai/shot/WaitBallToShootAI.h"
#include "career/K4RLeagueMatch.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/Keeper.h"
#include "kick/PutKickScenePlayers.h"
#include "levelgen/LeagueMatchStart.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using Objects = std::vector<engine::Ref<GameObject>>;

// True only when the player's current state is exactly T: typeid compares the dynamic type, so a
// state of a class derived from T does not count. A null reference, an object without an APlayer
// and a player without a state all give false instead of crashing, so a failed check can mean any
// of these.
template <class T>
bool runs(const engine::Ref<GameObject>& go) {
    const APlayer* p = go ? go->getComponent<APlayer>() : nullptr;
    const BaseAI* ai = p ? p->currentAI.get() : nullptr;
    return ai && typeid(*ai) == typeid(T);
}

// Not the negation of runs: the object and its APlayer must exist and only the state be missing. A
// kicker who was never placed therefore fails here instead of passing as stateless.
bool hasNoState(const engine::Ref<GameObject>& go) {
    const APlayer* p = go ? go->getComponent<APlayer>() : nullptr;
    return p && !p->currentAI;
}

// Every object of the list runs T.
template <class T>
bool allRun(const Objects& list, std::size_t from, std::size_t to) {
    // The range is half open, from included and to excluded. The loop also stops at the list's
    // end, so a short list is never read past it.
    for (std::size_t i = from; i < to && i < list.size(); ++i)
        if (!runs<T>(list[i])) return false;
    // Turns a list that is too short into a failure: with from 1, to 3 and two entries, only index
    // 1 is looked at and the result is false, since 3 > 2.
    return to <= list.size();
}

// Gives each test a started career and a league match created from its next enabled fixture. The
// match is what the tests later ask for its recorded kicks.
class SceneSetUp : public KickFlowTest {
protected:
    void SetUp() override {
        KickFlowTest::SetUp();
        startCareer(5);
        std::optional<K4RAgainstVO> f = sim().getNextEnableMatch(true);
        // A fatal failure here returns from SetUp before the optional is dereferenced, and gtest
        // then skips the test body.
        ASSERT_TRUE(f);
        LeagueMatchStart::create(*f, {});
    }
    // Looks the keeper up anew on every call, because a new kick or a rebuild puts another object
    // there. It is null after a kick whose data has no keeper.
    GameObject* keeper() const { return ObjectsInScene::instance()->keeper.get(); }
    Vector3 at(const engine::Ref<GameObject>& go) const { return go->transform()->position(); }
    // Drops the height, so that distances and directions are compared on the ground alone.
    static Vector3 flat(Vector3 v) { return {v.x, 0, v.z}; }
};

// A datum of a kind with the shared formation: two team-mates, three opponents, no wall.
KickLevelData kind(KickType k, ShootType s = ShootType::WAIT_BALL_TO_SHOOT) {
    KickLevelData d;
    d.haveKeeper = true;
    d.kickType = k;
    d.shootType = s;
    d.camType = CamType::FORWARD;
    // This and the positions below are ratios of the camera's view, not metres; ratioToWorldPos
    // turns them into places on the ground.
    d.ballPos = {0.1f, 0, 0.5f};
    d.canHaveBullEye = false;
    d.friends = {{-0.6f, 0, 0.35f}, {0.7f, 0, 0.2f}};
    d.enemeys = {{-0.45f, 0, 0.3f}, {0.5f, 0, 0.12f}, {-0.1f, 0, 0.08f}};
    return d;
}

TEST_F(SceneSetUp, PlacesEachSideInItsListsInOrderWithItsFirstStates) {
    kick(kind(KickType::NORMAL));
    const KickSession& s = session();
    // The kicker and the datum's two friends. The kicker takes index 0, so friends[0] is found at
    // teamMates[1].
    ASSERT_EQ(s.teamMates.size(), 3u);
    EXPECT_EQ(s.teamMates[0], s.playerKicker);
    // His first state scripts the pass to him and hands over to the first-time shot in its first frame.
    EXPECT_EQ(s.lastAction, ShootType::WAIT_BALL_TO_SHOOT);
    const APlayer* kicker = s.playerKicker->getComponent<APlayer>();
    const BaseAI* state = kicker->currentAI.get();
    EXPECT_TRUE(kicker->currentAIAs<ShootAI>() != nullptr) << typeid(*state).name();
    EXPECT_TRUE(s.playerKicker->getComponent<APlayer>()->isMyPlayer);
    EXPECT_TRUE(allRun<FriendPlayerAI>(s.teamMates, 1, 3));
    EXPECT_EQ(s.teamMatesAndBall, s.teamMates);
    // The keeper's one object heads both this list and enemeysAndKeeper, followed by the three
    // players of the side. The other tests rely on finding him at index 0.
    ASSERT_EQ(s.teamMatesAndKeeper.size(), 4u);
    EXPECT_EQ(s.teamMatesAndKeeper[0].get(), keeper());
    ASSERT_EQ(s.enemeys.size(), 3u);
    EXPECT_TRUE(allRun<EnemeyPlayerAI>(s.enemeys, 0, 3));
    ASSERT_EQ(s.enemeysAndKeeper.size(), 4u);
    EXPECT_EQ(s.enemeysAndKeeper[0].get(), keeper());
    EXPECT_TRUE(runs<KeeperAI>(s.enemeysAndKeeper[0]));
    for (const auto& mate : s.teamMates)
        EXPECT_TRUE(mate->getComponent<APlayer>()->isFriend());
    for (const auto& enemey : s.enemeys)
        EXPECT_FALSE(enemey->getComponent<APlayer>()->isFriend());
    // The team-mates and opponents stand where the camera maps their ratios, facing the ball.
    const ACam* cam = KickSceneInit::enabledCam();
    ASSERT_NE(cam, nullptr);
    EXPECT_LT(
        (flat(at(s.teamMates[1])) - cam->ratioToWorldPos(kind(KickType::NORMAL).friends[0])).magnitude(),
        1e-3f);
    // They face the ball's spot, from which the pass has since moved it (they start turning after it).
    const Vector3 spot = cam->ratioToWorldPos(kind(KickType::NORMAL).ballPos);
    const Vector3 toBall = flat(spot - at(s.enemeys[0]));
    // Both vectors have length one, so the product is the cosine of the angle between them; 0.99
    // allows about 8 degrees.
    EXPECT_GT(Vector3::Dot(s.enemeys[0]->transform()->forward(), toBall.normalized()), 0.99f);
    EXPECT_TRUE(KickSceneInit::instance()->inited);
    ASSERT_EQ(K4RLeagueMatch::instance()->kicks.size(), 1u);
    EXPECT_EQ(K4RLeagueMatch::instance()->kicks[0].kickType, KickType::NORMAL);
}

// The expected list sizes: teamMates counts the kicker, enemeys leaves out the keeper but includes
// wall men who are real players, and walls counts only models.
struct KindCase {
    const char* what;
    KickLevelData data;
    std::size_t teamMates, enemeys, walls;
};

// The table checks the list sizes first; the kinds are then kicked once more to check the states,
// which index into those lists.
TEST_F(SceneSetUp, EachKindGetsItsPlayersAndStates) {
    KickLevelData dribble = kind(KickType::DRIBBLE, ShootType::DRIBBLE);
    KickLevelData cop = kind(KickType::FREEKICKCOP, ShootType::FREE_KICK);
    // Three wall men join the three opponents, which makes 6 enemeys; the kicker, the partner and
    // two friends make 4 team-mates.
    cop.playerWallNum = 3;
    KickLevelData models = kind(KickType::FREEKICK, ShootType::FREE_KICK);
    models.playerWallNum = 4;
    // Models go into walls instead of enemeys, so enemeys stays at 3 although the wall has four.
    models.useModel = true;
    KickLevelData none = kind(KickType::NORMAL, ShootType::NONE);
    none.haveKeeper = false;
    const KindCase cases[] = {
        {"a dribble: no team-mates, no opponents", dribble, 1, 0, 0},
        {"a two-man free kick: a wall of 3 and the partner", cop, 4, 6, 0},
        {"a free kick with a wall of models", models, 3, 3, 4},
        {"a pass", kind(KickType::PASS), 3, 3, 0},
        {"a one-on-one", kind(KickType::ONEONONE), 3, 3, 0},
        {"a one-on-one pass", kind(KickType::ONEONONEPASS), 3, 3, 0},
        {"no keeper, a kicker without a state", none, 3, 3, 0},
    };
    for (const KindCase& c : cases) {
        kick(c.data);
        const KickSession& s = session();
        ASSERT_EQ(s.teamMates.size(), c.teamMates) << c.what;
        ASSERT_EQ(s.enemeys.size(), c.enemeys) << c.what;
        EXPECT_EQ(s.walls.size(), c.walls) << c.what;
        EXPECT_EQ(s.enemeysAndKeeper.size(), c.enemeys + (c.data.haveKeeper ? 1 : 0)) << c.what;
        EXPECT_EQ(keeper() != nullptr, c.data.haveKeeper) << c.what;
    }
    kick(dribble);
    EXPECT_TRUE(runs<DribbleBallToShootAI>(session().playerKicker));
    kick(cop);
    EXPECT_TRUE(runs<RunToBallToFreeKickShootAI>(session().playerKicker));
    EXPECT_TRUE(runs<FreeKickCopAI>(session().teamMates[1]));
    // The wall men come first in enemeys, at 0 to 2, and the datum's own opponents follow at 3 to
    // 5.
    EXPECT_TRUE(allRun<PlayerWallAI>(session().enemeys, 0, 3));
    EXPECT_TRUE(allRun<EnemeyPlayerAI>(session().enemeys, 3, 6));
    EXPECT_TRUE(runs<KeeperAIForFreeKick>(session().enemeysAndKeeper[0]));
    kick(models);
    // The shoot type is FREE_KICK here as in the two-man kick; it is the kick type that gives the
    // kicker a different state.
    EXPECT_TRUE(runs<ShootFreeKickAI>(session().playerKicker));
    for (const auto& model : session().walls)
        EXPECT_EQ(model->getComponent<APlayer>(), nullptr);
    kick(kind(KickType::PASS));
    EXPECT_TRUE(allRun<FriendPlayerPassAI>(session().teamMates, 1, 3));
    kick(kind(KickType::ONEONONE));
    EXPECT_TRUE(allRun<EnemeyRunForwardAI>(session().enemeys, 0, 3));
    kick(kind(KickType::ONEONONEPASS));
    EXPECT_TRUE(allRun<FriendRunForwardAI>(session().teamMates, 1, 3));
    kick(none);
    EXPECT_TRUE(hasNoState(session().playerKicker));
    EXPECT_EQ(ObjectsInScene::instance()->keeper.get(), nullptr);
}

struct KeeperCase {
    const char* what;
    KickType kind;
    int wall;
};

TEST_F(SceneSetUp, TheKeeperStandsByTheKindOfKick) {
    const Vector3 goal = GameConfig::doorPos;
    kick(kind(KickType::PENALTY, ShootType::FREE_KICK));
    EXPECT_TRUE(runs<KeeperPenaltyAI>(session().enemeysAndKeeper[0]));
    // Smaller z lies out on the pitch, so he stands 1.3 m in front of the goal's centre; for a
    // corner it is 1.0 m.
    EXPECT_LT((keeper()->transform()->position() - Vector3{goal.x, 0, goal.z - 1.3f}).magnitude(), 1e-4f);
    kick(kind(KickType::CORNOR));
    EXPECT_LT((keeper()->transform()->position() - Vector3{goal.x, 0, goal.z - 1.0f}).magnitude(), 1e-4f);

    // Elsewhere he stands on his stand point, as far out as his first place, at least 0.5 m off the line.
    const KeeperCase cases[] = {
        {"a free kick without a wall", KickType::FREEKICK, 0},
        {"a free kick with one", KickType::FREEKICK, 4},
        {"a normal kick", KickType::NORMAL, 0},
        {"a side pass", KickType::SIDEPASS, 0},
    };
    for (const KeeperCase& c : cases) {
        KickLevelData d = kind(c.kind, ShootType::FREE_KICK);
        d.playerWallNum = c.wall;
        d.keeperDis = 4;
        kick(d);
        const Vector3 k = keeper()->transform()->position();
        EXPECT_LE(k.z, goal.z - 0.5f) << c.what;
        EXPECT_NEAR(k.y, 0, 1e-4f) << c.what;
        // A loose upper bound: the datum's keeperDis of 4, plus one goal width for his place to
        // the side.
        EXPECT_LT(flat(k - goal).magnitude(), 4 + GameConfig::doorWidth) << c.what;
        auto* body = keeper()->getComponent<Keeper>();
        EXPECT_TRUE(body->isKeeper) << c.what;
        EXPECT_GT(body->reactDelay, 0) << c.what;
    }
    // A free kick without a wall: the keeper leans to the side away from the ball.
    KickLevelData d = kind(KickType::FREEKICK, ShootType::FREE_KICK);
    d.ballPos = {0.8f, 0, 0.5f};
    kick(d);
    const float ballX = ObjectsInScene::instance()->ball->transform()->position().x;
    // Makes sure the ball really is over a metre to the side of the goal's centre; without that
    // the comparison below would say little.
    ASSERT_GT(ballX, goal.x + 1);
    EXPECT_LT(keeper()->transform()->position().x, ballX);
}

TEST_F(SceneSetUp, TheSameRatiosDrawTheSameKeeperAndWall) {
    KickLevelData d = kind(KickType::FREEKICK, ShootType::FREE_KICK);
    d.playerWallNum = 5;
    auto placed = [this] {
        std::vector<Vector3> out{keeper()->transform()->position()};
        // The wall men are in enemeys too, so this covers keeper, wall and opponents in list
        // order.
        for (const auto& w : session().enemeys)
            out.push_back(w->transform()->position());
        return out;
    };
    kick(d);
    const std::vector<Vector3> first = placed();
    // Another kind of kick in between, so that equal places must come from the ratios and not from
    // players left standing or from a random sequence that simply goes on.
    kick(kind(KickType::NORMAL));
    kick(d);
    EXPECT_EQ(placed(), first);
}

TEST(WallSize, SevenInFrontOfTheGoalDownToOneFromTheSide) {
    EXPECT_EQ(autoWallNum(0, false), 7);
    EXPECT_EQ(autoWallNum(0, true), 6);
    EXPECT_EQ(autoWallNum(20, false), 5);  // 6 from 20 degrees, less a little for the angle
    EXPECT_EQ(autoWallNum(90, false), 1);
    // The flag takes one man off at either end of the range, so from the side no wall is left at
    // all.
    EXPECT_EQ(autoWallNum(90, true), 0);
}

TEST_F(SceneSetUp, TheWallFillsItsLineExceptOnTheGoalLine) {
    KickLevelData d = kind(KickType::FREEKICK, ShootType::FREE_KICK);
    d.ballPos = {0, 0, 0.5f};
    // Asks for the automatic size. The ball is straight in front of the goal, which gives 7 men,
    // or 6 for a beginner.
    d.playerWallNum = -1;
    d.friends.clear();
    // With no opponents in the datum, enemeys holds the wall alone and its size is the wall's.
    d.enemeys.clear();
    kick(d);
    EXPECT_EQ(session().enemeys.size(), 6u);  // a beginner's: one fewer
    // From this round the beginner's reduction no longer applies, so the same datum now yields the
    // full seven.
    career().round = 6;
    kick(d);
    ASSERT_EQ(session().enemeys.size(), 7u);
    const float line = session().enemeys[0]->transform()->position().z;
    for (const auto& w : session().enemeys) {
        EXPECT_NEAR(w->transform()->position().z, line, 0.1f);
        EXPECT_NEAR(w->transform()->position().y, 0.03f, 1e-4f);
    }
    // A ball this near the goal line leaves the wall no room in front of it.
    d.ballPos = {0, 0, 0.03f};
    kick(d);
    EXPECT_TRUE(session().enemeys.empty());
}

TEST_F(SceneSetUp, AnOpponentNextToTheKeeperStepsAside) {
    kick(kind(KickType::NORMAL));
    const Vector3 k = keeper()->transform()->position();
    const ACam* cam = KickSceneInit::enabledCam();
    // The ratio that maps onto the keeper's own spot, 0.2 m to his left.
    KickLevelData d = kind(KickType::NORMAL);
    Vector3 best{0, 0, 0};
    float bestDis = 1e9f;
    // Inverts the camera's mapping by trial: a grid of ratios, 0.01 apart across and 0.005 in
    // depth, keeping the one that lands nearest the wanted spot.
    for (float rx = -1; rx <= 1; rx += 0.01f) {
        for (float rz = 0; rz <= 0.4f; rz += 0.005f) {
            const float dis = (cam->ratioToWorldPos({rx, 0, rz}) - (k + Vector3{-0.2f, 0, 0})).magnitude();
            if (dis < bestDis) {
                bestDis = dis;
                best = {rx, 0, rz};
            }
        }
    }
    ASSERT_LT(bestDis, 0.3f);
    // Read before the next kick, which sets the scene up again, while the camera pointer still
    // belongs to the current one.
    const float mapped = cam->ratioToWorldPos(best).x;
    d.enemeys = {best};
    kick(d);
    const Vector3 e = session().enemeys[0]->transform()->position();
    // He is moved by the full room from his mapped place, not to that distance from the keeper,
    // and towards smaller x because he was already on that side.
    EXPECT_NEAR(e.x, mapped - PutKickScenePlayers::KEEPER_ROOM, 1e-3f);
}

TEST_F(SceneSetUp, ARebuildMakesTheSameKickAnewAndCountsItAgain) {
    kick(kind(KickType::NORMAL));
    // A copy, since the rebuild refills the session's own list. The references do not keep the
    // objects alive and read as false once these are destroyed.
    const Objects before = session().teamMates;
    const engine::Ref<GameObject> oldKeeper(keeper());
    KickSceneInit::instance()->reBuild();
    ASSERT_EQ(session().teamMates.size(), before.size());
    EXPECT_NE(session().teamMates[0], before[0]);
    EXPECT_NE(keeper(), nullptr);
    EXPECT_NE(keeper(), oldKeeper.get());
    world->step();
    for (const auto& old : before)
        EXPECT_FALSE(old) << "an old player is left";
    EXPECT_FALSE(oldKeeper);
    EXPECT_EQ(K4RLeagueMatch::instance()->kicks.size(), 2u);
}

TEST_F(SceneSetUp, AReplayLoadBuildsNothing) {
    // Has to be set before the scene loads. The level data is still forced, so an empty scene is
    // due to the flag and not to a lack of data.
    KickSession::isReplay = true;
    LevelDataGenerator::force(kind(KickType::NORMAL));
    world->loadScene(SceneNames::KICK_SCENE);
    world->runFrames(2);
    EXPECT_EQ(KickSession::instance(), nullptr);
    EXPECT_EQ(find<APlayer>(), nullptr);
    EXPECT_TRUE(K4RLeagueMatch::instance()->kicks.empty());
}

}  // namespace
