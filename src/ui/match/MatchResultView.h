#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "ui/match/MatchMoney.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The end of a league or cup match. The match's money and star points were paid when the match ended, in
// the save that booked the round (payMatch), so that ending the app anywhere on the way back to the hub,
// the title scene included, loses nothing; the screen shows what was paid and continue only leads on
// (table, news, player level screen or the hub).
class MatchResultView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/MatchResultView";
    static constexpr float NEXT_DELAY = 0.85f;

    static MatchResultView* create();

    // The facts of the match in progress and the career; plain data for the rules.
    static MatchPayFacts currentFacts();
    // Pays the match in progress into the career in memory, once, and keeps what it paid on the match;
    // the end of the match calls it right before the round is booked, whose save then holds the pay.
    // False (logged) without a career or a match, or when the match was paid already.
    static bool payMatch();

    int starPoints = 0;      // what the match moves, as the rules say (the bonus counted once watched)
    int paidStarPoints = 0;  // what the payments actually moved, within 0 and 6000
    int paidMoney = 0;       // the match's money as paid, the bonus counted once watched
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
    void showCanvas(bool on);
    // The table or news screen this one hid for could not be made: shown again, logged.
    void notOpened(const char* screen);

    // Shared with the bonus ad's reward, which may come after the screen is gone: it pays once.
    struct Bonus {
        bool paid = false;
    };
    std::shared_ptr<Bonus> bonus_ = std::make_shared<Bonus>();

    engine::Ref<engine::Text> salaryTxt_, goalTxt_, goalAwardTxt_, assistTxt_, assistAwardTxt_, winTxt_,
        winAwardTxt_, resultTxt_, extraStartPointTxt_, coinKickNumTxt_, coinKickAwardTxt_, adsCoinsTxt_,
        adsStarPointTxt_;
    engine::Ref<engine::GameObject> winPart_, extraStartPointPart_, coinKickPart_, adsPart_, adsPlayedObj_;
    engine::Ref<engine::Button> continueBtn_, adsBtn_;
};
