/*
 * Keeps both sides' players ordered by distance to a point ahead of the moving ball, and notes who
 * is furthest forward along z and whether a whole side is past the ball. Starting fills the lists
 * from the session and evaluates them at once; updates then repeat the sort and the check at a
 * fixed frame interval, so results can be a few frames old. In a replay the component disables
 * itself before filling anything.
 */
#include "core/KickPlayersStatus.h"

#include <algorithm>
#include <limits>

#include "core/Ball.h"
#include "core/BallBody.h"
#include "core/KickSession.h"
#include "engine/math/Vector3.h"

using engine::Transform;
using engine::Vector3;

namespace {

using List = std::vector<engine::Ref<Transform>>;

// Players already gone sort last.
void sortByDistance(List& list, Vector3 to) {
    // Two gone players both measure infinity and compare as equal, which keeps the ordering valid
    // for std::sort. Height counts here, while flatDistance leaves it out.
    auto far = [to](const engine::Ref<Transform>& t) {
        return t ? (t->position() - to).sqrMagnitude() : std::numeric_limits<float>::infinity();
    };
    std::sort(list.begin(), list.end(), [&far](const auto& a, const auto& b) { return far(a) < far(b); });
}

float flatDistance(const engine::Ref<Transform>& t, Vector3 to) {
    if (!t) return KickPlayersStatus::NOBODY;
    Vector3 d = t->position() - to;
    d.y = 0;
    return d.magnitude();
}

void copyInto(List& list, const std::vector<engine::Ref<engine::GameObject>>& from) {
    list.clear();
    for (const auto& go : from) {
        if (go) list.emplace_back(go->transform());
    }
}

// The index dates from the last sort, 0 being the nearest to the forecast point. A null or
// unlisted player gives -1.
int orderOf(const List& list, const engine::GameObject* player) {
    if (!player) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->gameObject() == player) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void KickPlayersStatus::awake() {
    _instance = this;
}

void KickPlayersStatus::onDestroy() {
    if (_instance == this) _instance.reset();
}

void KickPlayersStatus::start() {
    if (KickSession::isReplay) {
        setEnabled(false);
        return;
    }
    init();
}

void KickPlayersStatus::init() {
    if (!ball) {
        if (Ball* b = Ball::instance()) {
            ball = b->gameObject();
            ballRig = b->getComponent<BallBody>();
            ballTrans = b->transform();
        }
    }
    teamMates.clear();
    teamMatesAndBall.clear();
    allTeamMatesInfrontOfBall = false;
    allEnemeysInfrontOfBall = false;
    mostForwardPlayer.reset();
    mostForwardFriend.reset();
    if (const KickSession* session = KickSession::instance()) {
        copyInto(teamMates, session->teamMates);
        // Copied before the first sort and not sorted later, so this list stays in the session's
        // order with the ball at its end.
        teamMatesAndBall = teamMates;
        copyInto(enemeys, session->enemeys);
    } else {
        enemeys.clear();
    }
    if (ballTrans) teamMatesAndBall.emplace_back(ballTrans.get());
    sortAndCheck();
}

void KickPlayersStatus::update() {
    const int f = frame++;
    if (f % EVERY_FRAMES == 0) sortAndCheck();
}

void KickPlayersStatus::sortAndCheck() {
    if (!ballTrans) return;
    sort();
    checkInFront();
}

void KickPlayersStatus::sort() {
    Vector3 forecast = ballTrans->position();
    // Without a ball body the forecast is simply the ball's present position.
    if (ballRig) forecast += ballRig->velocity() * FORECAST;
    nearestTeamMateDis = NOBODY;
    nearestEnemeyDis = NOBODY;
    sortByDistance(teamMates, forecast);
    // Gone players sort last, so an empty front entry means the whole list is gone and the
    // distance becomes NOBODY.
    if (!teamMates.empty()) nearestTeamMateDis = flatDistance(teamMates.front(), forecast);
    sortByDistance(enemeys, forecast);
    if (!enemeys.empty()) nearestEnemeyDis = flatDistance(enemeys.front(), forecast);
}

void KickPlayersStatus::checkInFront() {
    const float ballZ = ballTrans->position().z;
    // The flag starts true and one player level with or behind the ball clears it, so a side with
    // nobody left counts as in front. The ball's present position is used here, not the forecast.
    allTeamMatesInfrontOfBall = true;
    float mostZ = -std::numeric_limits<float>::infinity();
    for (const auto& t : teamMates) {
        if (!t) continue;
        const float z = t->position().z;
        if (z <= ballZ) allTeamMatesInfrontOfBall = false;
        if (z > mostZ) {
            mostZ = z;
            mostForwardFriend = t->gameObject();
            mostForwardPlayer = t->gameObject();
        }
    }
    allEnemeysInfrontOfBall = true;
    for (const auto& t : enemeys) {
        if (!t) continue;
        const float z = t->position().z;
        if (z <= ballZ) allEnemeysInfrontOfBall = false;
        // mostZ carries over from the team-mates: with their best at 12, an opponent at 14 becomes
        // mostForwardPlayer but leaves mostForwardFriend alone, and one at exactly 12 changes
        // nothing.
        if (z > mostZ) {
            mostZ = z;
            mostForwardPlayer = t->gameObject();
        }
    }
}

int KickPlayersStatus::getNearBallEnemeyOrder(const engine::GameObject* player) const {
    return orderOf(enemeys, player);
}

int KickPlayersStatus::getNearBallFriendOrder(const engine::GameObject* player) const {
    return orderOf(teamMates, player);
}
