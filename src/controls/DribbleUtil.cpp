/*
 * Answers yes-or-no questions about whether a player should dribble, sprint on, turn or shoot, and
 * picks the direction when he does. Nothing is stored here: each call reads the session, ball,
 * keeper, camera and level afresh, so the answers hold for the current positions only. The small
 * helpers turn a missing object into an empty list, a null or a zero, which lets the tests run
 * without a session or a level. Forward means up the pitch along z, towards the line at doorPos.z.
 * Most distances are measured flat, but several to the keeper include height.
 */
#include "controls/DribbleUtil.h"

#include <cmath>
#include <vector>

#include "controls/AIStateKinds.h"
#include "controls/DribbleDirFinder.h"
#include "core/ACam.h"
#include "core/APlayer.h"
#include "core/Ball.h"
#include "core/GameConfig.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/MatchHelper.h"
#include "core/ObjectsInScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using engine::GameObject;
using engine::Vector3;

namespace {

using Players = std::vector<engine::Ref<GameObject>>;

// Applied to either side of the goal centre, so the band is 10.5 m wide, wider than the goal
// itself.
constexpr float kWideOfGoal = 0.7f * GameConfig::doorWidth;  // 5.25 m
// Metres: both the length of the casts along a shot and the furthest an opponent can stand from
// the carrier and still count.
constexpr float kShotLine = 3.15f;

// One static list, because opponents() and its like return references and a temporary would
// dangle.
const Players& none() {
    static const Players empty;
    return empty;
}

const KickSession* session() {
    return KickSession::instance();
}

// Zero without a session too, so that case reads as before the first shot.
int shotsTaken() {
    return session() ? session()->shootedNum : 0;
}

const Players& opponents() {
    return session() ? session()->enemeys : none();
}

const Players& opponentsAndKeeper() {
    return session() ? session()->enemeysAndKeeper : none();
}

const KickLevelData* level() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam ? cam->kickLevelData() : nullptr;
}

bool onCornorCam() {
    const ACam* cam = KickSceneInit::enabledCam();
    return cam && cam->isCornorCam();
}

GameObject* keeper() {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    return objects ? objects->keeper.get() : nullptr;
}

// Prefers the scene's ball, then the current Ball instance; the world origin stands in when there
// is neither.
Vector3 ballPos() {
    const ObjectsInScene* objects = ObjectsInScene::instance();
    const Ball* ball = objects && objects->ball ? objects->ball.get() : Ball::instance();
    return ball ? ball->transform()->position() : Vector3::zero;
}

Vector3 flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

float flatDistance(Vector3 a, Vector3 b) {
    return flat(a - b).magnitude();
}

// Signed and along z alone: positive in front of the goal line, negative behind it, whatever the
// distance to the side.
float goalLineDistance(Vector3 p) {
    return GameConfig::doorPos.z - p.z;
}

Vector3 positionOf(const GameObject& player) {
    return player.transform()->position();
}

// The skeleton root, where the shot and sprint tests measure an opponent.
Vector3 rootOf(const GameObject& player) {
    const APlayer* body = player.getComponent<APlayer>();
    return body && body->armatureTrans ? body->armatureTrans->position() : positionOf(player);
}

Vector3 positionOf(const APlayer& p) {
    return p.transform()->position();
}

Vector3 facingOf(const APlayer& p) {
    return p.transform()->forward();
}

// From 0 for straight up the pitch to 180 for straight back, the same for left and right. Height
// counts, so callers flatten an offset first when it should not.
float angleToForward(Vector3 v) {
    return Vector3::Angle(v, Vector3::forward);
}

// True for kinds derived from Kind as well; false for a player with no body or no current AI.
template <class Kind>
bool runs(const GameObject& player) {
    const APlayer* body = player.getComponent<APlayer>();
    return body && dynamic_cast<const Kind*>(body->currentAI.get()) != nullptr;
}

// Skips empty references. An empty list gives false, so the callers that negate the result get
// true when nobody is there.
template <class Test>
bool anyOf(const Players& players, Test test) {
    for (const auto& p : players) {
        if (p && test(*p)) return true;
    }
    return false;
}

int shotMask() {
    return Layers::maskOf(Layers::ENEMEY) | Layers::maskOf(Layers::KEEPER);
}

}  // namespace

bool DribbleUtil::canDribble(const APlayer& carrier) {
    if (!carrier.grounded) return false;
    const KickLevelData* data = level();
    if (data && data->is1v1Pass() && shotsTaken() == 0) return false;
    return !MatchHelper::isInSmallPenaltyArea(ballPos());
}

bool DribbleUtil::needDribble(const APlayer& carrier) {
    return is1v1(carrier) || isShootBlocked(carrier);
}

// The first dribble has no distance limit. After one, he must still be at least 14 m from the
// keeper and more than 14 m from the goal line.
bool DribbleUtil::is1v1(const APlayer& carrier) {
    const KickLevelData* data = level();
    const GameObject* k = keeper();
    if (!carrier.isFriend() || !data || !data->is1v1() || !k) return false;
    const auto* dribble = carrier.getComponent<DribbleAIKind>();
    if (dribble && dribble->dribbledNum() > 0) {
        const Vector3 P = positionOf(carrier);
        if (Vector3::Distance(P, positionOf(*k)) < 14 || goalLineDistance(P) <= 14) return false;
    }
    return shotsTaken() == 0;
}

// The order decides the answer: a free team-mate settles it first, then the corner camera's own
// test, then a pass level. Only after these are nearby opponents and the three shot lines looked
// at.
bool DribbleUtil::isShootBlocked(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    const Players& them = opponents();
    // A free team-mate to play in: not blocked.
    if (session() && shotsTaken() == 0 && session()->teamMates.size() > 1) {
        // Takes the first team-mate in the list who isn't the carrier, not the nearest or the best
        // placed.
        const GameObject* mate = nullptr;
        for (const auto& m : session()->teamMates) {
            if (m && m.get() != carrier.gameObject()) {
                mate = m.get();
                break;
            }
        }
        if (mate) {
            const Vector3 toMate = flat(positionOf(*mate) - P);
            // The lane is covered by an opponent within 3.5 m of the carrier and 30 degrees of the
            // way to the mate; one further along the pass doesn't count.
            const bool laneCovered = anyOf(them, [&](const GameObject& o) {
                const Vector3 A = rootOf(o);
                return Vector3::Angle(flat(A - P), toMate) <= 30 && flatDistance(A, P) <= 3.5f;
            });
            if (!laneCovered && runs<FriendPlayerAIKind>(*mate) &&
                !MatchHelper::isPlayerNear(*carrier.transform(), them, 1))
                return false;
        }
    }
    if (onCornorCam()) {
        // onCornorCam has just shown that the camera exists. An opponent blocks here when he
        // stands on the goal side, less than 2 m away in x and 0.8 m in z.
        const bool left = KickSceneInit::enabledCam()->isLeftCam;
        return anyOf(them, [&](const GameObject& o) {
            const Vector3 A = rootOf(o);
            const bool goalSide = left ? A.x > P.x : A.x < P.x;
            return goalSide && std::fabs(A.x - P.x) < 2 && std::fabs(A.z - P.z) < 0.8f;
        });
    }
    const KickLevelData* data = level();
    if (data && data->isPass()) return false;

    const Vector3 B = ballPos();
    // The reach grows as the opponent nears the line to goal. One 1.5 m from both ball and carrier
    // blocks at 10 degrees off, where 1.9 m from the ball is the limit, but not at 30 degrees,
    // where it is 1 m.
    const bool close = anyOf(them, [&](const GameObject& o) {
        const Vector3 A = rootOf(o);
        const float a = Vector3::Angle(flat(A - P), flat(GameConfig::doorPos - P));
        const float dB = flatDistance(A, B);
        const float dP = flatDistance(A, P);
        const float L = a <= 110 ? 0.85f : 0.7f;
        return dB < L || dP < L || (a <= 90 && dB < 1) || (a < 20 && dB < 1.9f);
    });
    if (close) return true;

    const Vector3 half{GameConfig::doorWidth / 2, 0, 0};
    int blocked = 0;
    // Aims at both ends of the goal mouth and its centre. One covered line still leaves a shot;
    // two or three make it blocked.
    for (Vector3 target : {GameConfig::doorPos - half, GameConfig::doorPos + half, GameConfig::doorPos})
        blocked += shotLineBlocked(carrier, target) ? 1 : 0;
    return blocked >= 2;
}

// The casts find bodies standing in the line; the angle test adds opponents close enough to step
// into it.
bool DribbleUtil::shotLineBlocked(const APlayer& carrier, Vector3 target) {
    const Vector3 P = positionOf(carrier);
    const Vector3 B = ballPos();
    const Vector3 dir = Vector3{target.x - B.x, 0, target.z - B.z}.normalized();
    // With the ball right on the target there is no direction to cast along, and the line counts
    // as open.
    if (dir == Vector3::zero) return false;
    if (engine::Physics::Raycast(B, dir, kShotLine, shotMask())) return true;
    if (engine::Physics::CapsuleCast(P, P + Vector3::up, 0.35f, dir, kShotLine, shotMask())) return true;
    // From more than 13.5 m out the net is wider. An opponent 3 m from the carrier and 18 degrees
    // off the line blocks there, but nearer the goal he does so only if a cast hits him.
    const bool farOut = flatDistance(B, GameConfig::doorPos) > 13.5f;
    return anyOf(opponents(), [&](const GameObject& o) {
        const Vector3 A = rootOf(o);
        const float off = Vector3::Angle(flat(A - B), dir);
        const float dP = flatDistance(A, P);
        return (dP <= 2.5f && off <= 15) || (dP <= kShotLine && off <= 20 && farOut);
    });
}

// Needs a keeper to measure against, more than 7 m away, and more than 12.5 m left to the goal
// line.
bool DribbleUtil::needKeepSprintIn1v1Pass(const APlayer& carrier) {
    const GameObject* k = keeper();
    if (angleToForward(facingOf(carrier)) > 30 || !k) return false;
    const Vector3 P = positionOf(carrier);
    if (Vector3::Distance(P, positionOf(*k)) <= 7 || goalLineDistance(P) <= 12.5f) return false;
    const KickPlayersStatus* status = KickPlayersStatus::instance();
    // Being the most forward player is enough; the search for opponents within 5 m and 45 degrees
    // ahead is then skipped.
    if (status && status->mostForwardPlayer.get() == carrier.gameObject()) return true;
    return !anyOf(opponents(), [&](const GameObject& o) {
        const Vector3 A = rootOf(o);
        return angleToForward(flat(A - P)) <= 45 && flatDistance(A, P) <= 5;
    });
}

// Rules out the cases where going round the keeper makes no sense before measuring him against the
// ball. A keeper who isn't running KeeperAIKind doesn't count.
bool DribbleUtil::needDribbleKeeper(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    const GameObject* k = keeper();
    if (goalLineDistance(P) < 2 || !k || !runs<KeeperAIKind>(*k)) return false;
    if (angleToForward(facingOf(carrier)) > 120) return false;
    if (MatchHelper::isInSmallPenaltyArea(P) && std::fabs(P.x - GameConfig::doorPos.x) <= kWideOfGoal)
        return false;
    // An outfield opponent less than about 2.45 m ahead, in a cone of 60 degrees to each side,
    // would be in the way of the move.
    const bool someoneAhead = anyOf(opponents(), [&](const GameObject& o) {
        const Vector3 A = positionOf(o);
        return angleToForward(flat(A - P)) <= 60 && flatDistance(A, P) < std::sqrt(6.0f);
    });
    if (someoneAhead) return false;
    const Vector3 B = ballPos();
    const Vector3 v = positionOf(*k) - B;
    if (v.magnitude() > 2.25f) return false;
    // The keeper must be in front of the ball, or almost on it and not behind. At 70 degrees to
    // the side he counts from 0.5 m but not from 1 m.
    if (angleToForward(v) <= 45) return true;
    return v.magnitude() < 0.7f && positionOf(*k).z >= B.z;
}

// For a carrier on the other side, so the session's team-mates are the ones pressing. Closer than
// 1 m they count from any side, up to 2.5 m unless they are behind him.
bool DribbleUtil::enemeyNeedDribble(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    if (MatchHelper::isInSmallPenaltyArea(P) || !session()) return false;
    const Vector3 F = facingOf(carrier);
    return anyOf(session()->teamMates, [&](const GameObject& m) {
        const Vector3 offset = positionOf(m) - P;
        const float d = offset.magnitude();
        return d < 1 || (d < 2.5f && Vector3::Angle(F, offset) < 120);
    });
}

// Looks for a carrier with open pitch ahead and an opponent at his shoulder, whom a touch forward
// would leave behind.
bool DribbleUtil::needForwardDribble(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    if (angleToForward(facingOf(carrier)) >= 110) return false;
    const GameObject* k = keeper();
    if (k && Vector3::Distance(P, positionOf(*k)) < 6) return false;
    if (goalLineDistance(ballPos()) <= 3) return false;
    // Central and less than 12.5 m from the line he is in front of goal, so no touch forward.
    if (goalLineDistance(P) < 12.5f && std::fabs(P.x - GameConfig::doorPos.x) < kWideOfGoal) return false;
    const Players& them = opponents();
    const bool ahead = anyOf(them, [&](const GameObject& o) {
        const Vector3 A = positionOf(o);
        return (flatDistance(A, P) <= 3 && angleToForward(flat(A - P)) <= 30) ||
               Vector3::Distance(A, P) < 0.45f;
    });
    if (ahead) return false;
    return anyOf(them, [&](const GameObject& o) {
        const Vector3 A = positionOf(o);
        const float d = flatDistance(A, P);
        // Alongside means 55 to 125 degrees from up-pitch. An opponent 2 m away at 100 degrees
        // qualifies; at 40 degrees he doesn't.
        return d >= 0.45f && d <= 2.3f && std::fabs(angleToForward(flat(A - P)) - 90) <= 35;
    });
}

// For a carrier facing more than 60 degrees away from up-pitch. The early tests refuse, then each
// later one settles a case: nobody around, someone ahead, someone on the side he faces, and last a
// back turned to goal.
bool DribbleUtil::canTurnForward(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    const Vector3 F = facingOf(carrier);
    const float facingOff = angleToForward(F);
    if (facingOff <= 60) return false;
    const GameObject* k = keeper();
    if (k && Vector3::Distance(P, positionOf(*k)) < 5) return false;
    if (shotsTaken() == 0) return false;
    if (goalLineDistance(P) < 5) return false;
    // Facing sideways or back with no opponent or keeper near, he can turn at once.
    if (facingOff >= 90 && !MatchHelper::isPlayerNear(*carrier.transform(), opponentsAndKeeper(), 8))
        return true;
    const bool coveredAhead = anyOf(opponentsAndKeeper(), [&](const GameObject& o) {
        const Vector3 offset = positionOf(o) - P;
        return offset.magnitude() <= 2 && angleToForward(offset) <= 35;
    });
    if (coveredAhead) return false;
    const Players& them = opponents();
    // An opponent within 2 m on the side he faces, but more than 60 degrees off up-pitch, is left
    // behind by the turn.
    const bool inFrontOfHim = anyOf(them, [&](const GameObject& o) {
        const Vector3 offset = positionOf(o) - P;
        return offset.magnitude() <= 2 && Vector3::Dot(offset, F) >= 0 &&
               Vector3::Angle(offset, Vector3::back) < 120;
    });
    if (inFrontOfHim) return true;
    // Facing 130 degrees off, with the nearest opponent 4 m away, he turns if that man is 50
    // degrees from up-pitch but not if he is at 30. Between 60 and 120 degrees the answer here is
    // no.
    if (facingOff > 120) {
        return !anyOf(them, [&](const GameObject& o) {
            const Vector3 offset = positionOf(o) - P;
            const float d = offset.magnitude();
            return d <= 3 || (d <= 5 && angleToForward(offset) <= 35);
        });
    }
    return false;
}

// Without a keeper the answer is no, unlike in the tests where a missing keeper just lifts a
// limit.
bool DribbleUtil::canDribbleIn1v1Pass(const APlayer& carrier) {
    const GameObject* k = keeper();
    const Vector3 P = positionOf(carrier);
    return k && Vector3::Distance(P, positionOf(*k)) > 8 && goalLineDistance(P) > 9;
}

bool DribbleUtil::canDribbleWhenDefenderClose(const APlayer& carrier) {
    const Vector3 P = positionOf(carrier);
    const GameObject* k = keeper();
    if (k && Vector3::Distance(P, positionOf(*k)) < 6) return false;
    if (goalLineDistance(P) <= 5) return false;
    if (angleToForward(facingOf(carrier)) > 100) return false;
    // Looks for an opponent charging in from the side or behind: within 2.55 m (6.5025 squared),
    // moving at 2 m/s or more, facing the carrier to within 45 degrees and at least 60 degrees off
    // up-pitch. One without a Rigidbody counts as standing still.
    return anyOf(opponents(), [&](const GameObject& o) {
        const Vector3 A = positionOf(o);
        const engine::Rigidbody* rig = o.getComponent<engine::Rigidbody>();
        const float speed2 = rig ? rig->velocity().sqrMagnitude() : 0.0f;
        return (P - A).sqrMagnitude() <= 6.5025f && Vector3::Angle(P - A, o.transform()->forward()) <= 45 &&
               speed2 >= 4 && angleToForward(A - P) >= 60;
    });
}

// Judges a first touch that sends the ball 6 m along his facing. A ball above 1.25 m gets easier
// limits: 1.25 m/s instead of 1.8, 3 m to the goal line instead of 5, and 6 m of free room instead
// of 7.
bool DribbleUtil::needDribbleWhenAcceptBall(const APlayer& carrier) {
    const Vector3 F = facingOf(carrier);
    if (angleToForward(F) > 100) return false;
    const Vector3 Q = ballPos() + 6 * F;
    const bool high = ballPos().y > 1.25f;
    const float speed = carrier.rig ? carrier.rig->velocity().magnitude() : 0.0f;
    if (speed < (high ? 1.25f : 1.8f)) return false;
    if (ACam::isBallOutOfCamera(Q, 0)) return false;
    // The corner camera skips this limit, so there the touch may end close to the goal line.
    if (!onCornorCam() && goalLineDistance(Q) < (high ? 3 : 5)) return false;
    const Vector3 P = positionOf(carrier);
    const float room = high ? 6.0f : 7.0f;
    return !anyOf(opponentsAndKeeper(), [&](const GameObject& o) {
        const Vector3 offset = positionOf(o) - P;
        return offset.magnitude() <= room && Vector3::Angle(offset, F) <= 45;
    });
}

Vector3 DribbleUtil::getDribbleDir(const APlayer& carrier, Vector3 preDribbleDir) {
    // A finder holds the state of one query, so each call makes its own. Taking front() relies on
    // find never returning an empty list.
    DribbleDirFinder finder;
    return finder
        .find(*carrier.transform(), GameConfig::doorPos, opponentsAndKeeper(), GameConfig::dribbleDis, 90,
              preDribbleDir)
        .front();
}

// dir has to be a unit vector for dribbleDis to be the distance tested.
bool DribbleUtil::isOutOfCam(const GameObject& object, Vector3 dir, float dribbleDis) {
    return ACam::isBallOutOfCamera(object.transform()->position() + dir * dribbleDis, 0);
}
