#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "career/NewsVO.h"

// What the news rules read of the career and of the match just finished.
struct NewsFacts {
    bool isLeague = false;
    bool isCup = false;
    int result = 0;       // K4RMatchResult code of the match
    int fixtureTeam = 0;  // the player's side in the fixture
    int opponent = 0;
    int opponentAbility = 0;
    bool opponentInTop3 = false;
    int cupID = 0;
    // The fixture's cup.
    bool cupOver = false;  // a cup state is finished and its result not yet shown
    int cupOrder = 0;
    bool cupInGroupStage = false;
    bool cupFinished = false;
    int cupRound = 0;  // the cup's next round
    int cupGroupRounds = 0;
    bool cupHomeAway = false;
    bool isNationalCup = false;
    bool lastCupRecordWin = false;
    int nextCupOpponent = 0;  // 0 without a next cup fixture
    // The league.
    int myClub = 0;
    int round = 0;  // the next league round
    int totalRounds = 0;
    int pos = 0;
    int targetOrder = 0;
    bool leagueOver = false;
    bool shownLeagueResult = false;
    bool inUpgrade = false;
    bool inDegrade = false;
    bool stayedWithLastSeasonClub = false;
    int winRun = 0;
    int winRunBefore = 0;
    int lossRun = 0;
    int lossRunBefore = 0;
    // Contracts and the national side.
    int left = 0;
    bool noOffers = false;
    int acceptedTeamOffer = 0;
    int firstValidOffer = 0;
    int myNationalTeam = 0;
    int nationalCupID = 0;  // 0 without a national cup
    // Training and the match.
    int lastTrainRound = 0;
    int playedTotalLeagueMatchs = 0;
    bool skillFull = false;
    int energy = 0;
    int totalChances = 0;
    int playerGoals = 0;
};

// The key chosen and what its text is filled with.
struct NewsPick {
    const char* key = nullptr;
    int team = 0;
    int enemy = 0;
    int cupID = 0;
    int order = 1;
    bool isChampion = false;
};

// The news after a career match: at most one text, chosen by a fixed priority chain, each key at most
// once a season except the comments and the match reports.
class NewsUtil {
public:
    using Shown = std::function<bool(std::string_view key)>;
    using Random = std::function<float()>;

    // The news of the match in progress (just finished); none without a career or a match.
    static std::optional<NewsVO> getNews();
    // The priority chain over the facts; random gives uniform values in [0, 1].
    static std::optional<NewsPick> choose(const NewsFacts& facts, const Shown& shown, const Random& random);
    static NewsFacts gatherFacts();
    // Records the key as shown (saved at once, so it does not come again after the hub reloads the
    // career) and gives its text with the placeholders filled.
    static std::string getNewsStr(std::string_view key, int myTeam, int enemeyTeam, int cupID, int order);
    static bool shown(std::string_view key);
    // The run of wins (or of draws and losses) at the end of the league round records, from the last
    // record or the one before it.
    static int checkWinDrawLose(bool forWin, bool ignoreLastMatch);
    static int getCupOrder(int cupID);
    static bool isInGroupStage(int cupID);
};
