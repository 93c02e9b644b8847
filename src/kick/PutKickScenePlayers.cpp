/*
 * Turns the current level data into placed and scripted players. putKeeper and putPlayers are the
 * two entry points: both look up the ball and the goal, create objects from templates, install a
 * first AI state and enter the objects in the session's lists. putEnemey reads the keeper that
 * putKeeper stored in ObjectsInScene, so its spacing works only when the keeper was put first. The
 * session and the generator's data are dereferenced without a check and must exist before either
 * call.
 */
#include "kick/PutKickScenePlayers.h"

#include "ai/field/EnemeyPlayerAI.h"
#include "ai/field/EnemeyRunForwardAI.h"
#include "ai/field/FriendPlayerAI.h"
#include "ai/field/FriendPlayerPassAI.h"
#include "ai/field/FriendRunForwardAI.h"
#include "ai/field/PlayerWallAI.h"
#include "ai/field/RunToBallToAcceptAI.h"
#include "ai/field/WaitBallToAcceptAI.h"
#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperAIForFreeKick.h"
#include "ai/keeper/KeeperPenaltyAI.h"
#include "ai/shot/DribbleBallToShootAI.h"
#include "ai/shot/FreeKickCopAI.h"
#include "ai/shot/RunToBallToFreeKickShootAI.h"
#include "ai/shot/RunToBallToShootAI.h"
#include "ai/shot/ShootFreeKickAI.h"
#include "ai/shot/WaitBallToShootAI.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/Keeper.h"
#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "core/Randomor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "levelgen/DifficultyUtil.h"
#include "levelgen/LevelDataGenerator.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kWallDis = 7.25f;  // metres from the ball
constexpr float kSidePassWallDis = 5.8f;
constexpr float kWallStep = 1.6f;  // collider widths between two wall players
// Metres a wall player may stand nearer to or farther from the ball than the wall's line.
constexpr float kWallJitter = 0.03f;
constexpr float kWallHeight = 0.03f;
constexpr float kCopDis = 2.0f * 1.1f;

// The state's init runs at once, inside this call. Whatever a state needs in its init has to be
// set on the player, the session or the scene before install, and what is set afterwards only
// reaches its later steps.
template <class T>
T* install(APlayer& player) {
    T* state = player.setAI<T>();
    state->init();
    return state;
}

// Precondition for every caller: a session instance exists.
KickSession& session() {
    return *KickSession::instance();
}

void addTo(std::vector<engine::Ref<GameObject>>& list, GameObject* go) {
    list.emplace_back(go);
}

// The kicker, the free-kick partner and the team-mates all enter through here, which keeps the
// three lists in step. The keeper joins teamMatesAndKeeper separately, in putKeeper.
void addTeamMate(GameObject* go) {
    KickSession& s = session();
    addTo(s.teamMates, go);
    addTo(s.teamMatesAndBall, go);
    addTo(s.teamMatesAndKeeper, go);
}

// Perpendicular to the line from the ball to the goal, along the ground.
Vector3 across(Vector3 ball, Vector3 goal) {
    // Height is dropped before normalizing. A goal straight ahead, g = (0, 0, 10), gives (1, 0,
    // 0), so the result points to the right as seen from the ball.
    const Vector3 g = goal - ball;
    return Vector3{g.z, 0, -g.x}.normalized();
}

// The keeper's place once he stands: on or off his stand point, by the kick's kind.
Vector3 keeperFinalPos(KeeperAI* ai, const KickLevelData& d, Vector3 goal, bool cornorCam, Randomor& rng) {
    // The first matching kind wins, so the order of these tests matters. The pitch lies on the
    // lower z side of the goal, and subtracting from goal.z brings the keeper out in front of the
    // line.
    if (d.isPenalty()) return {goal.x, 0, goal.z - 1.3f};
    if (d.isCornor()) return {goal.x, 0, goal.z - 1.0f};
    // Stand points come from the keeper's AI state; without one he gets the same place as for a
    // corner.
    if (!ai) return {goal.x, 0, goal.z - 1.0f};
    if (cornorCam || d.isFreeKickPass()) return ai->getStandPoint(0);
    if (d.isFreeKick()) return ai->getStandPoint(rng.Range(-0.7f, -1.25f));
    // The remaining kinds use a fixed ratio and then shift him up to one metre either way along x.
    const float ratio = d.isFreeKickCop() ? -1.5f : 1.0f;
    return ai->getStandPoint(ratio) + Vector3{-1, 0, 0} * rng.Range(-1.0f, 1.0f);
}

// The free-kick state is chosen only when there is a wall. A negative playerWallNum, which lets
// putWall choose the size, also counts as a wall here.
void installKeeperState(APlayer& keeper, const KickLevelData& d) {
    if (d.isPenalty())
        install<KeeperPenaltyAI>(keeper);
    else if (d.isFreeKickOrCopFreeKick() && d.playerWallNum != 0)
        install<KeeperAIForFreeKick>(keeper);
    else
        install<KeeperAI>(keeper);
}

// The two free-kick kinds decide before shootType is looked at, so their shootType has no effect.
// With ShootType::NONE no state is installed and the kicker keeps whatever his template gave him.
void installKickerState(APlayer& kicker, const KickLevelData& d) {
    if (d.isFreeKick()) {
        install<ShootFreeKickAI>(kicker);
    } else if (d.isFreeKickCop()) {
        install<RunToBallToFreeKickShootAI>(kicker);
    } else {
        switch (d.shootType) {
            case ShootType::FREE_KICK:
                install<ShootFreeKickAI>(kicker);
                break;
            case ShootType::WAIT_BALL_TO_SHOOT:
                install<WaitBallToShootAI>(kicker);
                break;
            case ShootType::RUN_TO_BALL_TO_SHOOT:
                install<RunToBallToShootAI>(kicker);
                break;
            case ShootType::RUN_TO_BALL_TO_ACCEPT:
                install<RunToBallToAcceptAI>(kicker);
                break;
            case ShootType::DRIBBLE:
                install<DribbleBallToShootAI>(kicker);
                break;
            case ShootType::ACCEPET_BALL:
                install<WaitBallToAcceptAI>(kicker);
                break;
            case ShootType::NONE:
                break;
        }
    }
}

// Width is the x extent of the collider's bounds. Without a collider it is 0, which makes the
// spacing in putWall 0 as well.
float colliderWidth(const GameObject& go) {
    const engine::Collider* c = go.getComponent<engine::Collider>();
    return c ? c->bounds().size().x : 0.0f;
}

}  // namespace

int autoWallNum(float angle, bool forBeginer) {
    const float most = angle < 20 ? 7.0f : 6.0f;
    const int num = engine::Mathf::RoundToInt(engine::Mathf::Lerp(most, 1.0f, angle / 90.0f));
    return forBeginer ? num - 1 : num;
}

// The level data must already have been generated; the reference points at the generator's own
// data and is not a copy.
const KickLevelData& PutKickScenePlayers::data() {
    return *LevelDataGenerator::data();
}

// Returns null when there is no current world or the template can't be instantiated, and logs the
// path in both cases. Callers give up on null, and those in a loop also leave out the players
// still to come.
GameObject* PutKickScenePlayers::create(const std::string& path) const {
    engine::World* world = engine::World::current();
    GameObject* go = world ? world->instantiate(path) : nullptr;
    if (!go) engine::Log::error("PutKickScenePlayers: no template " + path);
    return go;
}

// A scene without a ball leaves the previous ball in place, whereas the door is overwritten with
// whatever the scene holds. Callers therefore test both before using them.
void PutKickScenePlayers::takeBallAndDoor() {
    if (const ObjectsInScene* objects = ObjectsInScene::instance()) {
        if (objects->ball) ball = objects->ball->transform();
        door = objects->doorTrans;
    }
}

// An object standing exactly on the ball's ground point keeps its rotation, because a zero vector
// gives no direction to look in.
void PutKickScenePlayers::setTowardsBallRotation(GameObject& object) const {
    if (!ball) return;
    const Vector3 dir = MatchHelper::getNoYVec(ball->position() - object.transform()->position());
    if (dir.sqrMagnitude() > 0) object.transform()->setRotation(Quaternion::LookRotation(dir));
}

void PutKickScenePlayers::setRandomRotation(GameObject& object) const {
    if (!ball) return;
    const Vector3 dir = MatchHelper::getNoYVec(ball->position() - object.transform()->position());
    const float yaw = engine::Random::Range(0.0f, 0.0f);
    object.transform()->setLocalRotation(Quaternion::LookRotation(dir) * Quaternion::Euler({0, yaw, 0}));
}

// Creates, tunes and places the keeper in two moves: a first place on the line to the ball, where
// he is activated and turned, then the final place for the kick's kind. Does nothing when the
// level data has no keeper.
void PutKickScenePlayers::putKeeper() {
    const KickLevelData& d = data();
    if (!d.haveKeeper) return;
    // The seed comes from the ball's place in the level data, so the same kick puts the keeper in
    // the same spot again. A ballPos with x 2 and z 10 gives 1200.
    Randomor rng(d.ballPos.z * 100 + d.ballPos.x * 100);
    GameObject* go = create(keeperTemplate);
    if (!go) return;
    ObjectsInScene* objects = ObjectsInScene::instance();
    if (objects) objects->keeper = go;
    auto* keeper = go->getComponent<Keeper>();
    if (keeper) {
        // The three delays replace the template's values, while the two speeds below are scaled
        // and so still depend on the template.
        keeper->reactDelay = DifficultyUtil::getKeeperReactTime();
        keeper->flyPrepareTime = DifficultyUtil::getKeeperFlyPrepareTime();
        keeper->urgentSaveDelay = DifficultyUtil::getKeeperUrgentSaveReactTime();
        keeper->maxSpd *= DifficultyUtil::getKeeperMaxSpdScale();
        keeper->maxRotateSpd *= DifficultyUtil::getKeeperMaxRotSpdScale();
    }
    takeBallAndDoor();
    // Leaving here keeps the created keeper in ObjectsInScene, but he has no state from this
    // method and is in none of the session's lists.
    if (!ball || !door) return;
    APlayer* body = go->getComponent<APlayer>();
    if (body) installKeeperState(*body, d);

    const Vector3 goal = door->position();
    const Vector3 toBall = MatchHelper::getNoYVec(ball->position() - goal).normalized();
    // keeperDis is measured from the goal towards the ball. The limit below holds him at least
    // KEEPER_OFF_LINE in front: with the goal at z 50, his z is at most 49.5.
    Vector3 first = MatchHelper::getNoYVec(goal) + toBall * d.keeperDis;
    if (first.z > goal.z - KEEPER_OFF_LINE) first.z = goal.z - KEEPER_OFF_LINE;
    go->transform()->setPosition(first);
    if (body) body->isKeeper = true;
    go->setActive(true);
    // The rotation is worked out from the first place and isn't renewed after the final move.
    setTowardsBallRotation(*go);

    const ACam* gameplay = KickSceneInit::enabledCam();
    // Null when the body is missing or its current state isn't a KeeperAI; keeperFinalPos handles
    // that.
    KeeperAI* ai = body ? dynamic_cast<KeeperAI*>(body->currentAI.get()) : nullptr;
    go->transform()->setPosition(keeperFinalPos(ai, d, goal, gameplay && gameplay->isCornorCam(), rng));

    KickSession& s = session();
    addTo(s.enemeysAndKeeper, go);
    addTo(s.teamMatesAndKeeper, go);
}

// The ball and the door are looked up first because the steps below turn players towards the ball
// and build the wall from both. The kicker is the first to enter the team lists, ahead of the
// partner and the team-mates.
void PutKickScenePlayers::putPlayers() {
    takeBallAndDoor();
    haveKeeper = data().haveKeeper;
    const ACam* gameplay = KickSceneInit::enabledCam();
    cam = gameplay ? gameplay->cam.get() : nullptr;
    putFreeKicker();
    putWall(data().playerWallNum);
    if (data().isFreeKickCop()) putCopFreekicker();
    putTeamMate();
    putEnemey();
}

void PutKickScenePlayers::putFreeKicker() {
    GameObject* go = create(playerTemplate);
    if (!go) return;
    APlayer* kicker = go->getComponent<APlayer>();
    if (kicker) {
        kicker->setIsFriend(true);
        kicker->isMyPlayer = true;
    }
    // The session knows the kicker before his state is installed, so the state's init can already
    // find him there. His position is not set in this method.
    session().playerKicker = go;
    addTeamMate(go);
    if (kicker) installKickerState(*kicker, data());
    setTowardsBallRotation(*go);
}

// Lines up the wall across the path from ball to goal, centred at a fixed distance from the ball.
// Real players join the opponents' lists and get an AI state; models go only into the walls list.
void PutKickScenePlayers::putWall(int num) {
    if (!ball || !door) return;
    const KickLevelData& d = data();
    const Vector3 b = ball->position();
    const Vector3 goal = door->position();
    const Vector3 dir = MatchHelper::getNoYVec(goal - b).normalized();
    Vector3 centre = b + dir * (d.isFreeKickPass() ? kSidePassWallDis : kWallDis);
    const float a = Vector3::Angle(Vector3::forward, dir);
    const ACam* gameplay = KickSceneInit::enabledCam();
    if (!(gameplay && gameplay->isCornorCam())) {
        // The wall slides towards the near post, farther the wider the angle: at 45 degrees by one
        // metre, straight in front not at all. The sign follows the side of the goal the ball is
        // on. A corner camera switches the shift off.
        const float side = b.x < goal.x ? -1.0f : 1.0f;
        centre += across(b, goal) * engine::Mathf::Lerp(0.0f, 2.0f, a / 90.0f) * side;
    }
    // A quarter turn about the vertical axis makes the direction in which the players stand side
    // by side.
    const Vector3 line = Quaternion::Euler({0, 90, 0}) * dir;
    if (num < 0) num = autoWallNum(a, DifficultyUtil::isForBeginer());
    // A constant seed repeats the same small offsets for each wall.
    Randomor rng(0);
    if (num <= 0) return;
    KickSession& s = session();
    for (int i = 0; i < num; ++i) {
        GameObject* go = create(d.useModel ? modelTemplate : playerTemplate);
        if (!go) return;
        // Slots run from -num/2 steps upwards: four players stand at -2, -1, 0 and 1 steps from
        // the centre. A collider 0.5 wide makes a step of 0.8.
        const Vector3 step = line * colliderWidth(*go) * kWallStep;
        const Vector3 place = centre + step * static_cast<float>(i) -
                              step * (static_cast<float>(num) / 2.0f) +
                              dir * rng.Range(-kWallJitter, kWallJitter);
        // A slot depends on i and not on the players placed so far, so dropping one leaves a gap
        // and doesn't move the others.
        if (place.z >= goal.z - WALL_LINE_OFF) {
            engine::destroy(go);  // on or behind the goal line
            continue;
        }
        go->transform()->setPosition({place.x, kWallHeight, place.z});
        if (d.useModel) {
            go->transform()->setRotation(Quaternion::LookRotation(dir));
            addTo(s.walls, go);
            continue;
        }
        // A wall player already stands in his place when his state's init runs.
        addTo(s.enemeys, go);
        addTo(s.enemeysAndKeeper, go);
        if (APlayer* player = go->getComponent<APlayer>()) {
            install<PlayerWallAI>(*player);
            player->setIsFriend(false);
        }
    }
}

// The partner stands kCopDis to the side of the ball. With the goal straight ahead, a positive
// ballPos.x puts him on the lower x side, and zero or a negative one on the higher.
void PutKickScenePlayers::putCopFreekicker() {
    if (!ball || !door) return;
    const Vector3 b = ball->position();
    Vector3 place = b + across(b, door->position()) * kCopDis * (data().ballPos.x > 0 ? -1.0f : 1.0f);
    place.y = 0;
    GameObject* go = create(playerTemplate);
    if (!go) return;
    go->transform()->setPosition(place);
    // His place is set before his state's init, but he enters the session's lists and turns to the
    // ball only after it.
    APlayer* partner = go->getComponent<APlayer>();
    if (partner) {
        install<FreeKickCopAI>(*partner);
        partner->setIsFriend(true);
    }
    addTeamMate(go);
    setTowardsBallRotation(*go);
}

// The friends list holds camera ratios, so nobody can be placed without an enabled camera; a
// dribble has no team-mates at all. The kind of pass selects the state.
void PutKickScenePlayers::putTeamMate() {
    const KickLevelData& d = data();
    const ACam* gameplay = KickSceneInit::enabledCam();
    if (d.isDribble() || !gameplay) return;
    for (const Vector3& ratio : d.friends) {
        GameObject* go = create(playerTemplate);
        if (!go) return;
        const Vector3 place = gameplay->ratioToWorldPos(ratio);
        addTeamMate(go);
        APlayer* mate = go->getComponent<APlayer>();
        if (mate) {
            mate->setIsFriend(true);
            if (d.isPass())
                install<FriendPlayerPassAI>(*mate);
            else if (d.is1v1Pass())
                install<FriendRunForwardAI>(*mate);
            else
                install<FriendPlayerAI>(*mate);
        }
        // His state's init runs before he stands in his place.
        go->transform()->setPosition(place);
        setTowardsBallRotation(*go);
    }
}

// Opponents are placed and listed before their state is installed, the reverse of the team-mates'
// order. As there, a dribble or a missing camera places nobody.
void PutKickScenePlayers::putEnemey() {
    const KickLevelData& d = data();
    const ACam* gameplay = KickSceneInit::enabledCam();
    if (d.isDribble() || !gameplay) return;
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const GameObject* keeper = objects ? objects->keeper.get() : nullptr;
    KickSession& s = session();
    for (const Vector3& ratio : d.enemeys) {
        GameObject* go = create(playerTemplate);
        if (!go) return;
        APlayer* enemey = go->getComponent<APlayer>();
        if (enemey) enemey->setIsFriend(false);
        Vector3 place = gameplay->ratioToWorldPos(ratio);
        if (keeper && keeper->activeSelf()) {
            const Vector3 k = keeper->transform()->position();
            // The push goes away from the keeper along x, so the gap is at least KEEPER_ROOM
            // afterwards. With the keeper at x 0, an opponent at -0.4 moves to -1.9, and one at
            // exactly 0 moves to 1.5.
            if ((place - k).magnitude() < KEEPER_ROOM) place.x += place.x < k.x ? -KEEPER_ROOM : KEEPER_ROOM;
        }
        go->transform()->setPosition(place);
        setTowardsBallRotation(*go);
        addTo(s.enemeys, go);
        addTo(s.enemeysAndKeeper, go);
        if (enemey) {
            if (d.is1v1())
                install<EnemeyRunForwardAI>(*enemey);
            else
                install<EnemeyPlayerAI>(*enemey);
            // Scaled after the state's init, so the factor also applies to a speed that the init
            // may have set.
            enemey->maxSpd *= DifficultyUtil::getEnemeyMaxSpdScale();
        }
    }
}
