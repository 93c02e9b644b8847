#pragma once

// The game's one scale of difficulty: the match difficulty 1 (easiest) to 3 from the mode, the match in
// progress and the career, and the tuning values derived from it and from the player's recent form.
// Nothing is stored: every value is worked out afresh from its inputs when asked.
class DifficultyUtil {
public:
    // Written by the developer settings panel; no rule reads it.
    static inline int FORCE_DIFFICULTY = 1;
    static void resetStatics() { FORCE_DIFFICULTY = 1; }

    static int matchDifficulty();
    static int getPassDifficulty() { return matchDifficulty(); }
    static bool isForBeginer();
    static bool isFirstNMatchs(int n);
    static bool isFirst10Matchs() { return isFirstNMatchs(10); }
    static int getWinInRow();
    static int getLoseOrDrawInRow();

    static float farDisRatio();
    static float getKeeperReactTime();
    static float getKeeperFlyPrepareTime();
    // A prepared dive time adjusted by the league form: a losing run slows the keeper (to at most 0.25),
    // a winning run from the second season on speeds him up (to at least half).
    static float applyFlyPrepareForm(float prepared, int loseOrDrawInRow, int winInRow, int season);
    static float getReduceStarPointsRatio();
    static float reduceStarPointsRatioForLevel(int starLevel);

    static float getEnemeyCanTacleBallReactTime();
    static float getTacleBallTimeInDefendShoot();
    static float getEnemeyMaxSpdScale();
    static float getEnemeyChaseBallDisScale();
    static float getEnemeyReactTime();
    // The ball speed does not change the chance.
    static float getEnemeyHandleBallMissRatio(float ballSpd);
    static float getKeeperMaxSpdScale();
    static float getKeeperMaxRotSpdScale();
    static float getKeeperUrgentSaveReactTime();
    static float getKeeperFreeKickReactTime();
    static float getKeeperReactDis();
    static float keeperHoldBallSpd();
    static int getShootDefenderNum();
    static int getPassDefenderNum();
    static int getPassFriendNum();
    static int getCornorEnemeyNum();
    static int getSideLineEnemeyNum();
    static int getCornorFriendNum() { return 2; }
    static int getSlideLineFriendNum() { return 2; }
};
