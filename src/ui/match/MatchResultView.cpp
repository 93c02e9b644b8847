/*
 * Pays a finished match into the career, then shows that payment and leads the player back to the
 * hub. payMatch runs first, at the end of the match, and leaves its figures on the match, where
 * start picks them up for display. Continue then sets off a chain, handleNext, checkNews and
 * onEnd, in which a table or news screen that opens takes over and calls the next step when it is
 * done. The bonus ad runs beside this chain and pays separately, through a small shared state that
 * can outlive the view.
 */
#include "ui/match/MatchResultView.h"

#include <optional>
#include <string>

#include "career/BuffUtil.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RLeagueMatch.h"
#include "career/K4RStarPointsUtil.h"
#include "career/NewsUtil.h"
#include "career/TalentsUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "core/DelayCall.h"
#include "core/K4RReplayManager.h"
#include "core/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "levelgen/DifficultyUtil.h"
#include "meta/ADManager.h"
#include "meta/Achievements.h"
#include "meta/ShowAdCommands.h"
#include "meta/UAManager.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/career/HistoryView.h"
#include "ui/career/TableView.h"
#include "ui/framework/Alert.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/StageLoading.h"
#include "ui/match/PlayerLevelView.h"

using namespace screen_parts;

namespace {

// refreshView picks from this table with its own index, 0 for a win, 1 for a loss and 2 for the
// rest, not with the result's value, so the order here and the choice there must change together.
const engine::Color RESULT_COLORS[] = {
    {1.0f, 0.82f, 0.23f, 1.0f},   // win
    {0.85f, 0.25f, 0.25f, 1.0f},  // lose
    {0.8f, 0.8f, 0.8f, 1.0f},     // draw
};

// Either ad source is enough, and one that has no instance counts as not ready.
bool rewardedAdReady() {
    const UAManager* video = UAManager::instance();
    const ADManager* admob = ADManager::instance();
    return (video && video->isRewardADLoadedWithCB()) || (admob && admob->isRewardADLoaded());
}

// Both updates come before the single save, so the saved career holds the coins and the star
// points together. Without a career nothing is paid or saved.
void payBonus() {
    if (!K4RGlobalCookie::currentLeagueData()) return;
    K4RCoinUtil::updateCoin(MatchAwards::BONUS_COINS, false);
    K4RStarPointsUtil::updateStarPoint(MatchAwards::BONUS_STAR_POINTS, false);
    K4RGlobalCookie::saveCurrentLeague();
}

}  // namespace

MatchResultView* MatchResultView::create() {
    return open<MatchResultView>(LAYOUT);
}

// Whatever is absent keeps the defaults of MatchPayFacts: without a contract the salary and awards
// are 0, without a match the result is a loss. The star points are those of the moment of the
// call, so the same match gives other facts before and after its payment.
MatchPayFacts MatchResultView::currentFacts() {
    MatchPayFacts f;
    if (const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData(); career && career->contract) {
        f.salary = career->contract->salary;
        f.goalAward = career->contract->goalAward;
        f.assistAward = career->contract->assistAward;
    }
    if (const K4RLeagueMatch* match = K4RLeagueMatch::instance()) {
        f.myPlayerGoals = match->myPlayerGoals();
        f.assist = match->assist();
        f.coinKickNum = match->coinKickNum;
        f.result = match->resultData().result;
    }
    f.assistAsGoal = TalentsUtil::isObtained(TalentsID::PASS_GET_COINS);
    f.coinKickItem = BuffUtil::coinKick();
    f.starPointsItem = BuffUtil::addStarPoints();
    f.starPoints = K4RStarPointsUtil::starPoints();
    f.leagueDifficulty = DifficultyUtil::matchDifficulty();
    f.leagueFloor = K4RStarPointsUtil::minPoints();
    return f;
}

void MatchResultView::awake() {
    salaryTxt_ = part<engine::Text>(*this, "Panel/salaryTxt");
    goalTxt_ = part<engine::Text>(*this, "Panel/goalTxt");
    goalAwardTxt_ = part<engine::Text>(*this, "Panel/goalAwardTxt");
    assistTxt_ = part<engine::Text>(*this, "Panel/assistTxt");
    assistAwardTxt_ = part<engine::Text>(*this, "Panel/assistAwardTxt");
    winTxt_ = part<engine::Text>(*this, "Panel/winTxt");
    winAwardTxt_ = part<engine::Text>(*this, "Panel/winAwardTxt");
    resultTxt_ = part<engine::Text>(*this, "Panel/resultTxt");
    winPart_ = object(*this, "Panel/winPart");
    extraStartPointPart_ = object(*this, "Panel/extraStartPointPart");
    extraStartPointTxt_ = part<engine::Text>(*this, "Panel/extraStartPointPart/Text");
    coinKickPart_ = object(*this, "Panel/coinKickPart");
    coinKickNumTxt_ = part<engine::Text>(*this, "Panel/coinKickPart/coinKickNumTxt");
    coinKickAwardTxt_ = part<engine::Text>(*this, "Panel/coinKickPart/coinKickAwardTxt");
    adsPart_ = object(*this, "Panel/adsPart");
    adsCoinsTxt_ = part<engine::Text>(*this, "Panel/adsPart/adsCoinsTxt");
    adsStarPointTxt_ = part<engine::Text>(*this, "Panel/adsPart/adsStarPointTxt");
    adsPlayedObj_ = object(*this, "Panel/adsPart/adsPlayedObj");
    continueBtn_ = onClick(this, "Panel/continueBtn", &MatchResultView::onContinie);
    adsBtn_ = onClick(this, "Panel/adsPart/adsBtn", &MatchResultView::onAds);
}

bool MatchResultView::payMatch() {
    K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (!K4RGlobalCookie::currentLeagueData() || !match) {
        engine::Log::error("MatchResultView: no career or no match to pay");
        return false;
    }
    // The record on the match is also the mark that it was paid, so a second call changes neither
    // coins nor points.
    if (match->paid) return false;
    // Taken before the updates below, because the win's worth and the loss depend on the points
    // held before the match.
    const MatchPayFacts f = currentFacts();
    K4RLeagueMatch::Paid paid;
    paid.starPointsBefore = f.starPoints;
    paid.money = matchMoney(f);
    paid.starPoints = matchStarPoints(f);
    K4RCoinUtil::updateCoin(paid.money, false);
    K4RStarPointsUtil::updateStarPoint(paid.starPoints, false);
    // Read back rather than copied from paid.starPoints, since the total has limits: with 5995
    // points and a top of 6000, a win worth 10 moves only 5.
    paid.movedStarPoints = K4RStarPointsUtil::starPoints() - f.starPoints;
    match->paid = paid;
    return true;
}

void MatchResultView::start() {
    // These facts are read after the payment, so their star points already include it. Left so, a
    // win that lifted the player from level 0 to level 1 at difficulty 1 would show 2 points
    // instead of the 10 that were paid.
    MatchPayFacts facts = currentFacts();
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    if (match && match->paid) {
        // The rules shown are those the payment used, before the points it moved.
        facts.starPoints = match->paid->starPointsBefore;
        paidMoney = match->paid->money;
        paidStarPoints = match->paid->movedStarPoints;
    } else {
        engine::Log::error("MatchResultView: the match was not paid when it ended");
    }
    refreshView(facts);
    if (K4RReplayManager* replay = K4RReplayManager::instance()) replay->paused = true;
}

void MatchResultView::refreshView(const MatchPayFacts& f) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    setText(salaryTxt_, std::to_string(f.salary));
    setText(goalTxt_, std::to_string(f.myPlayerGoals));
    setText(goalAwardTxt_, std::to_string(matchGoalAward(f)));
    setText(assistTxt_, std::to_string(f.assist));
    setText(assistAwardTxt_, std::to_string(matchAssistAward(f)));
    // The win's worth without the booster. With the booster the extra part shows the same number
    // again, so 10 and 10 on the screen stand for the 20 that matchStarPoints returns.
    const int win = winStarPoints(f.starPoints, f.leagueDifficulty);
    const char* word = f.result == K4RMatchResult::WIN    ? "win"
                       : f.result == K4RMatchResult::LOSE ? "lose"
                                                          : "draw";
    const int colour = f.result == K4RMatchResult::WIN ? 0 : f.result == K4RMatchResult::LOSE ? 1 : 2;
    setText(winTxt_, LM::getText(word));
    if (f.result == K4RMatchResult::WIN)
        setText(winAwardTxt_, std::to_string(win));
    else if (f.result == K4RMatchResult::LOSE)
        setText(winAwardTxt_, "0");
    else
        setText(winAwardTxt_,
                std::to_string(career && career->contract ? career->contract->drawAwardPoints : 0));
    setText(resultTxt_, LM::toUpper(LM::getText(word)));
    if (engine::Text* t = resultTxt_.get()) t->color = RESULT_COLORS[colour];
    // This is the figure by the rules, not the one that was moved; onEnd uses it to choose between
    // the level screen and the hub.
    starPoints = matchStarPoints(f);
    show(winPart_, f.result == K4RMatchResult::WIN);
    const bool boosted = f.starPointsItem && f.result == K4RMatchResult::WIN;
    show(extraStartPointPart_, boosted);
    if (boosted) setText(extraStartPointTxt_, std::to_string(win));
    show(coinKickPart_, f.coinKickItem);
    if (f.coinKickItem) {
        setText(coinKickNumTxt_, std::to_string(f.coinKickNum));
        setText(coinKickAwardTxt_, std::to_string(matchCoinKickAward(f)));
    }
    // In developer mode the ad part shows after any result and in any round, even with no ad
    // loaded.
    const bool editor = engine::World::current() && engine::World::current()->developerMode();
    const int round = career ? career->round : 0;
    show(adsPart_, editor || (rewardedAdReady() && bonusAdDue(f.result, round)));
    setText(adsCoinsTxt_, std::to_string(MatchAwards::BONUS_COINS));
    setText(adsStarPointTxt_, std::to_string(MatchAwards::BONUS_STAR_POINTS));
    show(adsPlayedObj_, false);
}

void MatchResultView::onAds() {
    // Set only once the reward has come, so a second tap before that gets past this line; the
    // shared Bonus below is what keeps the payment single.
    if (playedRewardAds) return;
    if (!rewardedAdReady()) {
        Alert::create(LM::getText("noAdsForNow"), {}, {}, false);
        setInteractable(adsBtn_, false);
        return;
    }
    // What the screen shows of a bonus paid while it is there.
    auto shown = whileAlive(this, [](MatchResultView& v, int movedStarPoints) {
        v.playedRewardAds = true;
        // The rule figure grows by the full bonus and the paid figure by what really moved. After
        // a draw this turns 0 into 25, so onEnd goes to the level screen instead of straight to
        // the hub.
        v.starPoints += MatchAwards::BONUS_STAR_POINTS;
        v.paidStarPoints += movedStarPoints;
        v.paidMoney += MatchAwards::BONUS_COINS;
        if (engine::Button* b = v.adsBtn_.get()) b->gameObject()->setActive(false);
        show(v.adsPlayedObj_, true);
    });
    // The reward callback holds this pointer and not the view, so it can check and pay when the
    // view has been destroyed.
    std::shared_ptr<Bonus> bonus = bonus_;
    StageLoading::create(LM::getText("loading"), false);
    // Takes the loading cover away after two seconds even when the ad gives no reward, so the
    // player isn't left behind it.
    DelayCall::call([] { StageLoading::remove(); }, 2.0f);
    ShowAwardAdCommand().excute(
        [shown, bonus] {
            StageLoading::remove();
            // Paid even after continue: the reward is the player's once the ad was watched.
            if (bonus->paid) return;
            // Marked before paying, so that a repeated reward call, or the reward of a second
            // request from this screen, stops at the check above.
            bonus->paid = true;
            // Measured around the payment, as in payMatch, because the limits on the total may cut
            // the bonus short.
            const int before = K4RStarPointsUtil::starPoints();
            payBonus();
            shown(K4RStarPointsUtil::starPoints() - before);
        },
        {}, AD_SHOW_ENUM::RANDOM);
}

void MatchResultView::onContinie() {
    // A second tap would count the round twice and start the chain twice.
    if (continued) return;
    continued = true;
    // Counted before the delayed handleNext, because onEnd reads this number to decide on the
    // interstitial.
    if (K4RGlobalSession* session = K4RGlobalSession::instance()) session->playedRounds += 1;
    setInteractable(continueBtn_, false);
    // No new ad can be started from here on, but a reward already under way still counts, and
    // changes what onEnd does if it comes in time.
    setInteractable(adsBtn_, false);
    invoke(
        "next", [this] { handleNext(); }, NEXT_DELAY);
    if (const K4RLeagueMatch* match = K4RLeagueMatch::instance()) {
        const K4RMatchResult result = match->resultData();
        Achievements::checkWinDrawLose(result.result);
        Achievements::checkGoalAndAssist(result);
        const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
        // Only early matches are logged, each under its own event name; matchEnd_20 is the last.
        if (career && career->playedTotalLeagueMatchs <= 20)
            AM::instance().logEvent("matchEnd_" + std::to_string(career->playedTotalLeagueMatchs),
                                    result.result);
    }
}

// A league match leads to table 0, and a cup match to the table of its cup, but only during the
// group stage: with three group rounds, round 3 shows the table and round 4 goes straight to the
// news.
void MatchResultView::handleNext() {
    showCanvas(false);
    const K4RLeagueMatch* match = K4RLeagueMatch::instance();
    auto next = whileAlive(this, [](MatchResultView& v) { v.checkNews(); });
    std::optional<int> table;
    if (match && match->againstVO.isLeague()) table = 0;
    if (match && match->againstVO.isCup()) {
        const K4RCupVO* cup = K4RCupConfProxy::instance().getCupVO(match->againstVO.cupID);
        if (cup && match->againstVO.cupRound <= cup->totalRoundsInGroupStage())
            table = match->againstVO.cupID;
    }
    // Once the table is open it owns the next step and will call checkNews itself; going on here
    // as well would run the rest of the chain twice.
    if (table && TableView::create(*table, next)) return;
    if (table) notOpened("table");
    checkNews();
}

void MatchResultView::showCanvas(bool on) {
    if (engine::Canvas* canvas = gameObject()->getComponent<engine::Canvas>()) canvas->setEnabled(on);
}

void MatchResultView::notOpened(const char* screen) {
    engine::Log::error(std::string("MatchResultView: the ") + screen +
                       " screen could not open; the result shows again and the road goes on");
    showCanvas(true);
}

// No news, or news with an empty text, ends the chain at once. Otherwise onEnd follows when the
// news screen is done, or directly when it could not open, so a failed screen doesn't strand the
// player.
void MatchResultView::checkNews() {
    const std::optional<NewsVO> news = NewsUtil::getNews();
    if (!news || news->msg.empty()) {
        onEnd();
        return;
    }
    // Needed again although handleNext hid the canvas, because a table that failed to open has
    // turned it back on.
    showCanvas(false);
    if (NewsView::create(news->msg, whileAlive(this, [](MatchResultView& v) { v.onEnd(); }),
                         news->isChampion))
        return;
    notOpened("news");
    onEnd();
}

void MatchResultView::onEnd() {
    // Tests the rule figure, so a win at the top of the range still opens the level screen though
    // it moved 0 points. A draw without the bonus, or a loss at or below the league's floor, skips
    // it.
    if (starPoints != 0) {
        // The object lasts until the end of the frame, so the members read on the next line are
        // still there.
        close();
        PlayerLevelView::create(paidStarPoints, !playedRewardAds, nullptr);
        return;
    }
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int played = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    float delay = 0;
    // The order of the conditions matters: the ad command runs only when an interstitial is due,
    // and only an ad that it reports as started puts off the hub by 0.2 seconds.
    if (interstitialDue(playedRewardAds, played, fullAdRound(),
                        career ? career->playedTotalLeagueMatchs : 0) &&
        ShowFullAdCommand().excute())
        delay = 0.2f;
    SoundManager::playSound(SoundManager::closeClickSound, 0, 1, 1);
    invoke(
        "hub", [] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, delay);
}
