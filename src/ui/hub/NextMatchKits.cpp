/*
 * Works out which kit each side wears as plain numbers, keeping no state, so the caller passes in
 * the current pair and stores the result. A press applies one step of the cycle and then makes
 * sure that the kit of the side it concerns has changed.
 */
#include "ui/hub/NextMatchKits.h"

namespace {

constexpr int kReplacement = 19;
constexpr int kReplacementOf19 = 23;

int avoid(const FixtureKits& k, int my, int enemy) {
    return k.avoidNearColorKit ? k.avoidNearColorKit(my, enemy) : enemy;
}

void splitEqual(MatchKits& kits) {
    // My kit is kept and the opponent's gives way: 5 and 5 become 5 and 18, 2 and 2 become 2 and
    // 16.
    if (kits.my == kits.enemy) kits.enemy = kits.enemy == 2 ? 16 : 18;
}

// The kit that replaces one the step left as it was.
int changed(int kit) {
    return kit == kReplacement ? kReplacementOf19 : kReplacement;
}

}  // namespace

MatchKits NextMatchKits::first(const FixtureKits& k) {
    return {k.myKit, avoid(k, k.myKit, k.enemyKit)};
}

MatchKits NextMatchKits::afterOwnKitChange(const FixtureKits& k) {
    MatchKits kits{k.myKit, k.enemyKit};
    if (kits.my == kits.enemy) kits.enemy = k.enemyAwayKit;
    return kits;
}

MatchKits NextMatchKits::press(int kitOrder, MatchKits now, const FixtureKits& k) {
    const MatchKits before = now;
    switch (kitOrder) {
        case 0:
            now.enemy = k.enemyAwayKit;
            break;
        case 1:
            now.my = k.myAwayKit;
            break;
        case 2:
            now.enemy = k.enemyKit;
            break;
        default:
            now.my = k.myKit;
            break;
    }
    // The colour rule can undo the step. If the enemy wears 7, its away kit is 9 and the rule
    // turns 9 back into 7, the press would show nothing, so the enemy gets 19 below.
    now.enemy = avoid(k, now.my, now.enemy);
    splitEqual(now);
    const bool mySide = kitOrder == 1 || kitOrder == 3;
    if (mySide && now.my == before.my) now.my = changed(now.my);
    if (!mySide && now.enemy == before.enemy) now.enemy = changed(now.enemy);
    // The replacement may match the other side: my new 19 against an enemy 19 ends as 19 and 18.
    splitEqual(now);
    return now;
}

MatchKits NextMatchKits::forModels(MatchKits kits) {
    if (kits.my == kits.enemy) kits.enemy = kits.enemy == 18 ? 16 : 18;
    return kits;
}
