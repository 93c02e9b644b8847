/*
 * Answers each effect question with a fresh scan of the current K4RLeagueMatch's items, so nothing
 * is cached and the answer follows that list.
 */
#include "career/BuffUtil.h"

#include <algorithm>

#include "career/K4RLeagueMatch.h"

namespace {

// The flag points to one bool member of ItemVO, which lets a single scan serve all the effects;
// without a match, or with no items, the answer is false.
bool matchHasItem(bool ItemVO::*flag) {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    return match &&
           std::any_of(match->items.begin(), match->items.end(), [flag](const ItemVO& i) { return i.*flag; });
}

}  // namespace

bool BuffUtil::addPower() {
    return matchHasItem(&ItemVO::addPower);
}

bool BuffUtil::addStarPoints() {
    return matchHasItem(&ItemVO::addTransPoint);
}

bool BuffUtil::addTeammate() {
    return matchHasItem(&ItemVO::addTeammate);
}

bool BuffUtil::coinKick() {
    return matchHasItem(&ItemVO::coinKick);
}

bool BuffUtil::freeRevive() {
    return matchHasItem(&ItemVO::freeRevive);
}

bool BuffUtil::isPenalty() {
    return matchHasItem(&ItemVO::penalty);
}

bool BuffUtil::isAimLine() {
    return matchHasItem(&ItemVO::aimLine);
}
