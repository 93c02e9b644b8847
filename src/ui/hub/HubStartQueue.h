#pragma once

struct K4RGlobalStatusVO;

// What the hub's start-up pop-ups read of the career, the preferences and the run, gathered once so that
// the order of the pop-ups is a plain rule over plain data.
struct HubStartFacts {
    // Season-end results still to show.
    bool myLeagueEnd = false;
    bool shownLeagueResult = false;
    bool hasLeagueCup = false;
    bool leagueCupFinished = false;
    bool shownLeagueCupResult = false;
    bool hasNationalCup = false;
    bool nationalCupFinished = false;
    bool shownNationCupResult = false;
    bool leagueAndCupEnd = false;
    bool shownContractResult = false;
    // Gifts and hints.
    bool freeRefillEnergy = false;
    int energy = 0;
    int round = 1;
    bool shownTransferWindowHint = false;
    bool anyOpenOffer = false;
    bool givenFreeGems = false;
    // Daily award.
    int startNum = 0;
    int playedTotalLeagueMatchs = 0;
    bool serverClockReady = false;
    double nowServerSeconds = 0;
    double dailyAwardTime = 0;
    // Rating.
    bool isReviewd = false;
    int playedRounds = 0;
    int rejectRateRound = 0;
    int winInRow = 0;
    int gems = 0;
    bool previousRoundWon = false;  // the record of round - 1 is a win

    // From the current career (none: every flag false), the preferences and the clocks.
    static HubStartFacts read(const K4RGlobalStatusVO* career);
};

// The pop-up that ends a run of the queue, in the order they are tried.
enum class HubStartStep {
    LEAGUE_RESULT,
    LEAGUE_CUP_RESULT,
    NATION_CUP_RESULT,
    CONTRACT_RESULT,
    FREE_REFILL_ENERGY,
    FREE_GEMS,
    DAILY_AWARD,
    RATE,
    PRE_RATE,
    FADE,
    NONE,
};

struct HubStartPlan {
    // The transfer-window hint shows as well: it never ends the queue.
    bool transferWindowHint = false;
    HubStartStep step = HubStartStep::NONE;

    bool operator==(const HubStartPlan&) const = default;
};

// The first pop-up whose condition holds, with the transfer hint beside it when that holds too. The
// season-end results come first; the hint only when neither they nor the free refill act.
HubStartPlan hubStartPlan(const HubStartFacts& facts, bool showFadeEffect);
