#pragma once
#include <memory>

#include "ui/match/MatchMoney.h"
#include "ui/match/MatchScreen.h"

// The end of a league or cup match. It pays the match's money and star points the moment it opens, right
// after the round was booked, so that ending the app anywhere on the way back to the hub loses nothing;
// continue only leads on (table, news, player level screen or the hub).
class MatchResultView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/MatchResultView";
    static constexpr float NEXT_DELAY = 0.85f;

    static MatchResultView* create();

    // The facts of the match in progress and the career; plain data for the rules.
    static MatchPayFacts currentFacts();

    int starPoints = 0;      // what the match moves, as the rules say (the bonus counted once watched)
    int paidStarPoints = 0;  // what the payments actually moved, within 0 and 6000
    int paidMoney = 0;
    bool continued = false;
    bool playedRewardAds = false;

    void onContinie();
    void onAds();
    void handleNext();
    void checkNews();
    void onEnd();

    void awake() override;
    void start() override;

private:
    void refreshView(const MatchPayFacts& facts);
    void payMatch(const MatchPayFacts& facts);

    // Shared with the bonus ad's reward, which may come after the screen is gone: it pays once.
    struct Bonus {
        bool paid = false;
    };
    std::shared_ptr<Bonus> bonus_ = std::make_shared<Bonus>();
};
