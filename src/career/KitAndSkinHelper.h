#pragma once
#include <vector>

#include "engine/math/Color.h"

// The kits of a match and the shirt numbers of a kick: the pending kit choice the match screens leave for
// the next match, the kit-clash rule, the number colour of a kit and the numbers handed out per side.
class KitAndSkinHelper {
public:
    static constexpr int myKitDefault = 16;
    static constexpr int enemeyKitDefault = 24;
    // Worn outside career matches.
    static constexpr int myTrainKitDefault = 1002;
    static constexpr int enemeyTrainKitDefault = 1001;
    // Shirt numbers handed out in this order, the kick's used ones left out.
    static const std::vector<int> friendNumbers;
    static const std::vector<int> enemeyNumbers;
    // The single number left when a side has used all of its list.
    static constexpr int lastNumber = 3;

    // Written by the match screens for the next match; the match in progress copies them when it is made.
    // Until a screen chooses, the defaults.
    static inline int tempMyKit = myKitDefault;
    static inline int tempEnemeyKit = enemeyKitDefault;

    // The match's kits in LEAGUE, EVENTS and FREE_KICK (the training kits without a match in progress), the
    // training kits in every other mode.
    static int myKit();
    static int enemeyKit();
    // The side's kit; while a replay plays, the recorded one.
    static int getKit(bool isFriend);
    static engine::Color getNumberColor(bool isFriend);
    // A shirt number for a body of a side, recorded as used in the kick (see the rules in the source).
    static int getNumber(bool isMyPlayer, bool isFriend);

    // The away kit, or the kit that replaces it when it clashes with the home kit.
    static int avoidNearColorKit(int homwKit, int awayKit);
    // The number colour on a kit: light grey, grey or black.
    static engine::Color numberColorOfKit(int kit);

    // Back to the defaults (tests).
    static void resetStatics();
};
