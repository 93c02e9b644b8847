#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/K4RMatchResult.h"
#include "career/K4RWinCondition.h"
#include "career/WinConData.h"
#include "career/config/ItemVO.h"
#include "core/KickLevelData.h"

// What match set-up takes from outside the career model: the kits the match screens chose, the pitch
// drawn for the match (1 to 4) and the difficulty values for the win condition.
struct MatchSetup {
    int myKit = 0;
    int enemeyKit = 0;
    int ground = 1;
    WinConContext winContext;
};

// The career match in progress: fixture, items, win condition and the running count of chances, goals and
// assists. It lives outside the kick scene, from its creation until the next match or a mini-game run.
class K4RLeagueMatch {
public:
    // Makes the match the one in progress (replacing any other); init then gives it its win condition.
    // The difficulty values of init's set-up are read with this match in progress.
    static K4RLeagueMatch& create(K4RAgainstVO againstVO, std::vector<ItemVO> items,
                                  int playedTotalLeagueMatchs);
    // LeagueMatchStart starts the current career's match with its difficulty values.
    static K4RLeagueMatch* instance() { return current().get(); }
    static void remove() { current().reset(); }

    // Both are false without a match in progress.
    static bool isFinalChance();
    static bool isMatchEnd();

    void init(const MatchSetup& setup);

    int usedChances() const { return usedChances_; }
    int goals() const { return goals_; }
    int assist() const { return assist_; }
    void setUsedChances(int value) { set(usedChances_, value); }
    void setGoals(int value) { set(goals_, value); }
    void setAssist(int value) { set(assist_, value); }

    int myPlayerGoals() const { return std::max(0, goals_ - assist_); }
    bool isLastKickWin() const { return !isWinArr.empty() && isWinArr.back(); }
    // A new result on every call.
    K4RMatchResult resultData() const;

    int myKit = 0;
    int enemeyKit = 0;
    std::vector<ItemVO> items;
    // Fired after each write of usedChances, goals or assist.
    std::function<void()> onStatusChange;
    K4RAgainstVO againstVO;
    WinConData winData;
    std::vector<bool> isWinArr;
    int ground = 1;
    int coinKickNum = 0;
    int totalRounds = 0;  // played league matches when the match was made
    bool haveAddedTeammate = false;
    std::map<int, bool> usedAdsForRevive;
    int leftFootGoal = 0;
    int rightFootGoal = 0;
    std::optional<K4RMatchResult> forceResultData;
    bool watchedAdmobAdsForRewind = false;
    bool watchedKovaxAdsForRewind = false;
    // What the end of the match paid into the career, set in the save that books the round, so that
    // ending the app on any screen after it (the title scene too) loses nothing; the result screen shows it.
    struct Paid {
        int money = 0;
        int starPoints = 0;        // what the rules gave (negative: took)
        int movedStarPoints = 0;   // what the payment moved, within the star points' bounds
        int starPointsBefore = 0;  // the player's points before the match, for the rules shown
    };
    std::optional<Paid> paid;
    // The level data of every kick of the match, in order; the kick scene adds one per kick it sets up.
    std::vector<KickLevelData> kicks;

    // Kicks of that kind played so far; the kick generator spreads the kinds over a match with them.
    int kickTypeNum(KickType kind) const {
        return static_cast<int>(std::count_if(kicks.begin(), kicks.end(),
                                              [kind](const KickLevelData& k) { return k.kickType == kind; }));
    }
    int freeKickNum() const { return kickTypeNum(KickType::FREEKICK); }
    int cornorNum() const { return kickTypeNum(KickType::CORNOR); }
    int penaltyNum() const { return kickTypeNum(KickType::PENALTY); }
    int sidePassNum() const { return kickTypeNum(KickType::SIDEPASS); }
    int sideLineNum() const { return kickTypeNum(KickType::SIDELINE); }
    int chipShotNum() const { return kickTypeNum(KickType::CHIPSHOT); }
    int oneOnOnePassNum() const { return kickTypeNum(KickType::ONEONONEPASS); }
    int oneOnOneNum() const { return kickTypeNum(KickType::ONEONONE); }

private:
    static std::unique_ptr<K4RLeagueMatch>& current();
    void set(int& counter, int value) {
        counter = value;
        if (onStatusChange) onStatusChange();
    }

    int usedChances_ = 0;
    int goals_ = 0;
    int assist_ = 0;
};
