/*
 * Answers the questions the dressing components ask about a body: whether it wears the career's
 * looks, which side it is on, and which seed its random looks use. The answers come from the
 * current kick session, the league match and the career record, and nothing is stored here.
 */
#include "looks/LookSource.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "core/APlayer.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"

namespace LookSource {

// A true result also means career() is not null, so callers read the record straight after it
// without a check of their own.
bool isCareerKicker(const engine::GameObject& body) {
    if (!isClubMatch(KickSession::mode)) return false;
    const KickSession* session = KickSession::instance();
    return session && session->playerKicker.get() == &body && career();
}

const K4RGlobalStatusVO* career() {
    return K4RGlobalCookie::currentLeagueData();
}

bool isFriend(const engine::GameObject& body) {
    const auto* player = body.getComponent<APlayer>();
    return player && player->isFriend();
}

// The two lists are numbered separately, so the first team-mate and the first opponent share seed
// 0.
int seedOf(const engine::GameObject& body) {
    const KickSession* session = KickSession::instance();
    if (!session) return -1;
    const auto& list = isFriend(body) ? session->teamMates : session->enemeys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &body) return static_cast<int>(i);
    }
    return -1;
}

bool darkSkinnedTeam(bool isFriend) {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!match) return false;
    int team = isFriend ? match->againstVO.myTeam() : match->againstVO.otherTeam();
    const K4RTeamVO* vo = K4RTeamsConfigProxy::instance().getTeamVOByID(team);
    return vo && vo->isDrakSkin();
}

// The test on count comes first because std::clamp needs its low bound not above its high one.
int clampIndex(int value, int count) {
    return count <= 0 ? 0 : std::clamp(value, 0, count - 1);
}

}  // namespace LookSource
