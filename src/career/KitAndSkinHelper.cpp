/*
 * Decides which kits a match shows, what colour the numbers on them take and which shirt number
 * each player gets. Kits come from the replay record, the career match or the training defaults,
 * in that order, and the number colour follows from the kit chosen. Numbers are drawn against the
 * used maps of the current KickSession, so the players of one kick share that state and each call
 * affects the next.
 */
#include "career/KitAndSkinHelper.h"

#include <algorithm>
#include <initializer_list>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "engine/math/Random.h"

const std::vector<int> KitAndSkinHelper::friendNumbers = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 20, 18};
const std::vector<int> KitAndSkinHelper::enemeyNumbers = {2,  3,  4,  5,  6,  7,  8,  21, 10,
                                                          13, 14, 15, 16, 17, 18, 19, 20};

namespace {

bool in(int kit, std::initializer_list<int> kits) {
    return std::find(kits.begin(), kits.end(), kit) != kits.end();
}

}  // namespace

// The mode alone is not enough: without a match object the training kit is used, which also keeps
// the pointer from being read when null.
int KitAndSkinHelper::myKit() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    return isCareerMatch(KickSession::mode) && match ? match->myKit : myTrainKitDefault;
}

int KitAndSkinHelper::enemeyKit() {
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    return isCareerMatch(KickSession::mode) && match ? match->enemeyKit : enemeyTrainKitDefault;
}

int KitAndSkinHelper::getKit(bool isFriend) {
    if (KickSession::isReplay) {
        const K4RReplayData& recorded = K4RReplayManager::data();
        return isFriend ? recorded.kit1 : recorded.kit2;
    }
    return isFriend ? myKit() : enemeyKit();
}

engine::Color KitAndSkinHelper::numberColorOfKit(int kit) {
    if (in(kit, {1, 5, 15, 16, 17, 25, 30})) return {0.8f, 0.8f, 0.8f, 1};
    if (in(kit, {6, 9, 10})) return {0.5f, 0.5f, 0.5f, 1};
    return engine::Color::black;
}

engine::Color KitAndSkinHelper::getNumberColor(bool isFriend) {
    return numberColorOfKit(getKit(isFriend));
}

// Outside club matches the number is fixed at 9 or 10 and is not recorded. In a club match the
// player takes the career's number, and others draw at random from what their side has left.
int KitAndSkinHelper::getNumber(bool isMyPlayer, bool isFriend) {
    if (!isClubMatch(KickSession::mode)) return isFriend ? 9 : 10;
    KickSession* session = KickSession::instance();
    std::map<int, bool>* used = nullptr;
    if (session) used = isFriend || isMyPlayer ? &session->usedFriendNumbers : &session->usedEnemeyNumbers;
    std::vector<int> candidates;
    for (int n : isFriend ? friendNumbers : enemeyNumbers) {
        // A number counts as used once its key is in the map; the stored bool is not read here.
        if (!used || !used->contains(n)) candidates.push_back(n);
    }
    if (candidates.empty()) candidates.push_back(lastNumber);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    int number = 10;
    if (career && isMyPlayer) {
        number = career->myNumber;
    } else if (career) {
        // Only team-mates avoid the player's number; an opponent may wear the same one.
        if (isFriend) std::erase(candidates, career->myNumber);
        // Only the career's own number was left: never give it to a team-mate.
        if (candidates.empty())
            candidates.push_back(career->myNumber == lastNumber ? lastNumber + 1 : lastNumber);
        // The list size is the upper bound, so the draw has to stay below it for the index to be
        // valid.
        number = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    if (used) (*used)[number] = true;
    return number;
}

// The first row that holds both kits wins, so row order matters. Home 7 with away 7 gives 15, and
// home 7 with away 10 gives 19. The lists are not mirrored: home 25 with away 8 gives 2, but home
// 8 with away 25 keeps 25.
int KitAndSkinHelper::avoidNearColorKit(int homwKit, int awayKit) {
    struct Group {
        std::initializer_list<int> home;
        std::initializer_list<int> away;
        int replacement;
    };
    static const Group groups[] = {
        {{1, 8, 15, 16, 17, 20, 22, 25, 26, 27, 30}, {1, 8, 15, 16, 17, 20, 22, 26, 27, 30}, 2},
        {{2, 11, 12, 28, 101, 102}, {2, 11, 12, 28, 101, 102}, 16},
        {{3, 9, 14, 24}, {3, 9, 14, 24}, 16},
        {{4, 19}, {4, 5, 18, 19}, 15},
        {{5, 18}, {4, 5, 7, 18, 19}, 15},
        {{7}, {5, 7, 18}, 15},
        {{7}, {10, 23}, 19},
        {{10, 23}, {7, 10, 23}, 19},
        {{6, 21}, {6, 21}, 19},
    };
    for (const Group& g : groups) {
        if (in(homwKit, g.home) && in(awayKit, g.away)) return g.replacement;
    }
    return awayKit;
}

void KitAndSkinHelper::resetStatics() {
    tempMyKit = myKitDefault;
    tempEnemeyKit = enemeyKitDefault;
}
