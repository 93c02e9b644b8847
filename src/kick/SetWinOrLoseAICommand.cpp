/*
 * Picks and starts one player's reaction to a decided kick in two stages. excute gathers the facts
 * from the session, the ball, the level and the player; endReaction then chooses from those facts
 * alone. The static tests supply the facts that need distances or chance, and their order matters
 * because walkAwayDir draws random numbers. The chosen state is set on the player and then
 * initialised.
 */
#include "kick/SetWinOrLoseAICommand.h"

#include "ai/field/ApplaudToKeeperAI.h"
#include "ai/field/EnemeyCeleAI.h"
#include "ai/field/EnemeySadAI.h"
#include "ai/field/EnemeySelfGoalAI.h"
#include "ai/field/FriendCeleAI.h"
#include "ai/field/FriendSadAI.h"
#include "ai/field/FriendSmallCeleAI.h"
#include "ai/field/PassEndAI.h"
#include "ai/field/SlideCeleAI.h"
#include "ai/field/TurnToBallAI.h"
#include "ai/field/WalkAwayAI.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "levelgen/LevelDataGenerator.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kTurnAngle = 30.0f;    // degrees
constexpr float kTurnDistance = 6.6f;  // metres
constexpr float kOnGoalLine = 0.5f;    // metres short of the goal line
constexpr float kNearHolder = 2.5f;    // metres
constexpr float kCrowded = 1.0f;       // metres
constexpr float kNearGoal = 8.0f;      // metres
constexpr float kStayChance = 0.65f;

// Distance left to the goal line along z: 3 means three metres in front of it, a negative value
// means past it.
float goalGap(const engine::Transform& t) {
    return GameConfig::doorPos.z - t.position().z;
}

// Turns about the vertical axis, so a flat vector stays flat.
Vector3 turned(Vector3 v, float degrees) {
    return Quaternion::Euler({0, degrees, 0}) * v;
}

// The first other player within 1 m, opponents and keeper first.
const GameObject* crowding(const KickSession& session, const engine::Transform& player) {
    for (const auto* list : {&session.enemeysAndKeeper, &session.teamMates}) {
        for (const auto& other : *list) {
            if (!other || other.get() == player.gameObject()) continue;
            // The first match in list order wins, even if a later player stands nearer.
            if ((other->transform()->position() - player.position()).magnitude() < kCrowded)
                return other.get();
        }
    }
    return nullptr;
}

const GameObject* keeper() {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    return objects ? objects->keeper.get() : nullptr;
}

float distanceTo(const GameObject& other, const APlayer& player) {
    return (other.transform()->position() - player.transform()->position()).magnitude();
}

template <class T>
T* install(APlayer& player) {
    T* state = player.setAI<T>();
    state->init();
    return state;
}

}  // namespace

// The order of the tests is the priority. Turning to a ball the keeper holds beats even the pass
// ending, and a lost kick lets a team mate walk away before he is considered for sadness. For
// example, lost, canWalkAway and isTeamMate together give WALK_AWAY.
EndReaction endReaction(const EndReactionFacts& f) {
    using R = EndReaction;
    if (f.lost && f.keeperHolds && f.turnedFromBall && f.nearBall) return R::TURN_TO_BALL;
    if (f.isPassKick) return R::PASS_END;
    if (!f.won && !f.lost) return R::NONE;
    if (f.lost) {
        if (f.sadNearKeeper) return R::FRIEND_SAD;
        if (f.canWalkAway) return R::WALK_AWAY;
        if (f.isTeamMate) return R::FRIEND_SAD;
        return f.canApplaud ? R::APPLAUD_TO_KEEPER : R::ENEMEY_CELE;
    }
    // From here on the kick is won. The holder is settled before the team mates, so he does not
    // get their reaction.
    if (f.isHolder) {
        if (f.coinWithoutBullEye) return R::FRIEND_SAD;
        return f.miniMode ? R::FRIEND_SMALL_CELE : R::SLIDE_CELE;
    }
    if (f.isTeamMate) return f.miniMode ? R::ENEMEY_CELE : R::FRIEND_CELE;
    if (f.canWalkAway) return R::WALK_AWAY;
    return f.isLastToucher ? R::ENEMEY_SELF_GOAL : R::ENEMEY_SAD;
}

void SetWinOrLoseAICommand::excute(APlayer& player, bool canWalk) {
    const KickSession* session = KickSession::instance();
    if (!session) return;
    const engine::Transform& t = *player.transform();
    const GameObject* holder = session->HoldingBallTeamMate();
    EndReactionFacts f;
    f.won = session->isWin();
    f.lost = session->isLose();
    f.keeperHolds = session->holded;
    // Without a ball both facts stay false, which rules out TURN_TO_BALL.
    if (const Ball* ball = Ball::instance()) {
        const Vector3 toBall = MatchHelper::getNoYVec(ball->transform()->position() - t.position());
        f.turnedFromBall = Vector3::Angle(t.forward(), toBall) > kTurnAngle;
        f.nearBall = toBall.magnitude() < kTurnDistance;
    }
    const KickLevelData* data = LevelDataGenerator::data();
    f.isPassKick = data && data->isPass();
    f.isTeamMate = player.isFriend();
    f.isHolder = holder && holder == player.gameObject();
    f.isLastToucher = session->lastHitBallPlayer && session->lastHitBallPlayer.get() == player.gameObject();
    f.miniMode = isPractice(KickSession::mode) || isMiniGame(KickSession::mode);
    f.coinWithoutBullEye = KickSession::mode == KickGameMode::COIN_KICK && !session->hitBullEyeForArcade;
    Vector3 walkDir = Vector3::zero;
    // Mirrors the first three tests of endReaction, so a player whose reaction is already settled
    // costs no random draw. A change to those tests has to be made in both places.
    if (!f.isPassKick && (f.won || f.lost) && !(f.lost && f.keeperHolds && f.turnedFromBall && f.nearBall)) {
        // Must come before the walk direction, because a player who is sad near the keeper draws
        // none.
        if (f.lost) f.sadNearKeeper = needSadWhenNearKeeper(player);
        // Drawn for every player who may walk, used or not, so the random sequence stays the same.
        if ((f.lost && !f.sadNearKeeper) || (f.won && !f.isTeamMate)) walkDir = walkAwayDir(t);
        // A zero direction means stay. A drawn direction is also dropped when walking is not
        // allowed or the player is the holder or last toucher; he then falls through to the later
        // reactions.
        f.canWalkAway = walkDir != Vector3::zero && canWalk && !f.isLastToucher && !f.isHolder;
        // Asked only when endReaction would get as far as reading it: lost, not sad near the
        // keeper, not walking, not a team mate.
        if (f.lost && !f.sadNearKeeper && !f.canWalkAway && !f.isTeamMate)
            f.canApplaud = canApplaudToKeeper(player);
    }
    switch (endReaction(f)) {
        case EndReaction::NONE:
            break;
        case EndReaction::TURN_TO_BALL:
            install<TurnToBallAI>(player);
            break;
        case EndReaction::PASS_END:
            install<PassEndAI>(player);
            break;
        case EndReaction::FRIEND_SAD:
            install<FriendSadAI>(player);
            break;
        case EndReaction::WALK_AWAY: {
            // Not done through install, because targetDir has to be set before init runs.
            WalkAwayAI* walk = player.setAI<WalkAwayAI>();
            walk->targetDir = walkDir;
            walk->init();
            break;
        }
        case EndReaction::APPLAUD_TO_KEEPER:
            install<ApplaudToKeeperAI>(player);
            break;
        case EndReaction::ENEMEY_CELE:
            install<EnemeyCeleAI>(player);
            break;
        case EndReaction::FRIEND_SMALL_CELE:
            install<FriendSmallCeleAI>(player);
            break;
        case EndReaction::SLIDE_CELE:
            install<SlideCeleAI>(player);
            break;
        case EndReaction::FRIEND_CELE:
            install<FriendCeleAI>(player);
            break;
        case EndReaction::ENEMEY_SELF_GOAL:
            install<EnemeySelfGoalAI>(player);
            break;
        case EndReaction::ENEMEY_SAD:
            install<EnemeySadAI>(player);
            break;
    }
}

Vector3 SetWinOrLoseAICommand::walkAwayDir(const engine::Transform& player) {
    const float gap = goalGap(player);
    // Closer than 0.5 m to the goal line, or past it, he walks straight back up the field and
    // nothing is drawn.
    if (gap < kOnGoalLine) return {0, 0, -1};
    const KickSession* session = KickSession::instance();
    if (!session) return Vector3::zero;
    // Anyone but the holder himself stays put within 2.5 m of the holder.
    if (const GameObject* holder = session->HoldingBallTeamMate();
        holder && holder != player.gameObject() &&
        (holder->transform()->position() - player.position()).magnitude() < kNearHolder)
        return Vector3::zero;
    if (const GameObject* other = crowding(*session, player)) {
        const Vector3 from = MatchHelper::getNoYVec(player.position() - other->transform()->position());
        // Starts from the direction straight away from the other player and swings it up to 120
        // degrees to either side.
        Vector3 v = turned(from, engine::Random::Range(-120.0f, 120.0f)).normalized();
        // Within 8 m of the goal a direction towards it is mirrored: z of 0.6 becomes -0.6 while x
        // is kept.
        if (gap < kNearGoal && v.z > 0) v.z = -v.z;
        return v;
    }
    // With nobody crowding him he stays about 65 times in 100.
    if (engine::Random::value() < kStayChance) return Vector3::zero;
    // Farther out than 8 m he may turn up to 150 degrees either way from his facing. Nearer, the
    // base is straight away from the goal and the swing at most 80 degrees, so z stays negative
    // and he never heads for the goal.
    if (gap > kNearGoal)
        return turned(player.forward(), static_cast<float>(engine::Random::Range(-150, 150))).normalized();
    return turned({0, 0, -1}, engine::Random::Range(-80.0f, 80.0f)).normalized();
}

bool SetWinOrLoseAICommand::needSadWhenNearKeeper(const APlayer& player) {
    const GameObject* k = keeper();
    const KickSession* session = KickSession::instance();
    if (!player.isFriend() || !k || !session || !session->holded) return false;
    const float d = distanceTo(*k, player);
    // Both ends are excluded: a team mate at 1 m is sad, one at exactly 2 m is not.
    return d > 0.65f && d < 2.0f;
}

bool SetWinOrLoseAICommand::canApplaudToKeeper(const APlayer& player) {
    const GameObject* k = keeper();
    const KickSession* session = KickSession::instance();
    if (!k || !session || !session->hitKeeper) return false;
    const float d = distanceTo(*k, player);
    // Starts where the sad range ends: only distances strictly between 2 and 7 m pass, so 2 m fits
    // neither test.
    if (d <= 2.0f || d >= 7.0f) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Order 0 is required, and he must be more than 1 m in front of the goal line.
    return status && status->getNearBallEnemeyOrder(player.gameObject()) == 0 &&
           goalGap(*player.transform()) > 1;
}
