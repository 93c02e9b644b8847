/*
 * Two career screens. The history screen pages through the stored seasons plus the running one,
 * and rebuilds the page list from the career at each refresh; dex is the page shown and decides
 * which arrows are active. Its two service buttons go through GPlay, signing in first where
 * needed, with replies that may arrive after the screen is gone. The news page shows one message
 * with an entry animation and reports back when it is destroyed.
 */
#include "ui/career/HistoryView.h"

#include <cstdio>
#include <vector>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSim.h"
#include "career/K4RHistoryCookie.h"
#include "career/K4RHistoryUtil.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/GPlay.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/HubLayouts.h"

using namespace screen_parts;

namespace {

// The running season has no stored entry yet, so one is made from the career and put last. The
// list therefore has at least one page.
std::vector<K4RHistroyVO> pagesOf(const K4RGlobalStatusVO& career) {
    std::vector<K4RHistroyVO> pages = K4RHistoryCookie::getHistory(career.saveSlotID);
    pages.push_back(K4RHistoryUtil::makeFakeHistroyVO(career));
    return pages;
}

// A first place may be called champion only for a past season, or in the running one once the
// player's league has ended. Without a career there is nothing to compare with, and it is allowed.
bool championAllowed(const K4RHistroyVO& h) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return true;
    return h.season < career->season || K4RGlobalSim::instance().isMyLeagueEnd();
}

// The continue button takes no tap until it has faded in.
void fadeInContinue(engine::Component& owner, engine::Button* button, float delay, float fade) {
    if (!button) return;
    button->setEnabled(false);
    auto* group = button->gameObject()->getComponent<engine::CanvasGroup>();
    // Without a CanvasGroup there is nothing to fade, so the button works at once instead of
    // staying off.
    if (!group) {
        button->setEnabled(true);
        return;
    }
    group->alpha = 0;
    // The fade's callback holds a Ref and checks it, since the button may be gone by the time the
    // fade ends.
    engine::Ref<engine::Button> ref(button);
    engine::Tween::fade(group, 1, fade)->setDelay(delay)->setLink(&owner)->onComplete([ref] {
        if (engine::Button* b = ref.get()) b->setEnabled(true);
    });
}

}  // namespace

std::string HistoryTexts::accuracy(const K4RHistroyVO& h) {
    // Avoids a division by zero. Otherwise goals and assists both count: 5 goals and 3 assists
    // from 20 chances pass 0.4 on to makePercent.
    if (h.chances == 0) return "0%";
    return std::to_string(K4RHistoryUtil::makePercent(static_cast<float>(h.goals + h.assists) /
                                                      static_cast<float>(h.chances))) +
           "%";
}

std::string HistoryTexts::goalsPerMatch(const K4RHistroyVO& h) {
    // No matches gives a plain "0"; 7 goals in 3 matches give "2.33".
    if (h.matches <= 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(h.goals) / h.matches);
    return buf;
}

// Order 0 means there is no place to show.
std::string HistoryTexts::cupOrder(int order, bool useChampion) {
    return order == 0 ? "N/A" : LM::getOrderStr(order, useChampion);
}

// Binds the texts by their path in the layout; the two cup parts are also kept as objects so that
// refreshView can hide them whole.
void HistoryRender::awake() {
    const auto t = [this](const char* path) {
        return engine::Ref<engine::Text>(part<engine::Text>(*this, path));
    };
    seasonTxt = t("season");
    leagueTxt = t("league/name");
    leagueOrderTxt = t("league/order");
    leagueGoalTxt = t("league/goals");
    leagueAssistTxt = t("league/assists");
    leagueAccuracyTxt = t("league/accuracy");
    leagueGoalsPerMatchTxt = t("league/goalsPerMatch");
    contractTxt = t("contract");
    leagueCupPart = object(*this, "leagueCup");
    leagueCupTxt = t("leagueCup/name");
    leagueCupOrderTxt = t("leagueCup/order");
    leagueCupGoalTxt = t("leagueCup/goals");
    leagueCupAssistTxt = t("leagueCup/assists");
    nationCupPart = object(*this, "nationCup");
    nationCupTxt = t("nationCup/name");
    nationCupOrderTxt = t("nationCup/order");
    nationCupGoalTxt = t("nationCup/goals");
    nationCupAssistTxt = t("nationCup/assists");
}

void HistoryRender::refreshView() {
    ARender::refreshView();
    const K4RHistroyVO* h = dataAs<K4RHistroyVO>();
    if (!h) return;
    const bool champion = championAllowed(*h);
    // Seasons count from 0, so the first one is shown as 1.
    setText(seasonTxt, LM::getText("season_", {h->season + 1}));
    setText(leagueOrderTxt, LM::getOrderStr(h->teamOrder, champion));
    setText(leagueGoalTxt, std::to_string(h->goals));
    setText(leagueAssistTxt, std::to_string(h->assists));
    setText(leagueAccuracyTxt, HistoryTexts::accuracy(*h));
    setText(leagueGoalsPerMatchTxt, HistoryTexts::goalsPerMatch(*h));
    setText(contractTxt, LM::getText(h->isFinishContract ? "allContractDone" : "allContractUnDone"));
    const LeagueVO* league = K4RLeagueConfProxy::instance().getLeagueVOByIndex(h->leagueIndex);
    setText(leagueTxt, league ? league->leagueName : "");
    show(leagueCupPart, !h->cupRecords.empty());
    // Records are told apart by position: the first fills the league cup part, and the nation cup
    // part appears only when there are exactly two.
    show(nationCupPart, h->cupRecords.size() == 2);
    if (!h->cupRecords.empty()) fillCup(h->cupRecords[0], true, champion);
    if (h->cupRecords.size() == 2) fillCup(h->cupRecords[1], false, champion);
}

// One routine serves both cup parts; first selects the league cup texts, otherwise the nation cup
// texts. An unknown cup gets an empty name.
void HistoryRender::fillCup(const K4RCupHistoryVO& cup, bool first, bool useChampion) {
    const K4RCupVO* vo = K4RCupConfProxy::instance().getCupVO(cup.cupID);
    setText(first ? leagueCupTxt : nationCupTxt, vo ? vo->name : "");
    setText(first ? leagueCupOrderTxt : nationCupOrderTxt, HistoryTexts::cupOrder(cup.order, useChampion));
    setText(first ? leagueCupGoalTxt : nationCupGoalTxt, std::to_string(cup.playerGoals));
    setText(first ? leagueCupAssistTxt : nationCupAssistTxt, std::to_string(cup.playerAssists));
}

HistoryView* HistoryView::create() {
    return HubLayouts::create<HistoryView>(LAYOUT);
}

void HistoryView::awake() {
    nextBtn = onClick(this, "Panel/nextBtn", &HistoryView::onNext);
    prevBtn = onClick(this, "Panel/prevBtn", &HistoryView::onPrev);
    scoreBtn = onClick(this, "Panel/scoreBtn", &HistoryView::onLeaderBoard);
    achivemtnBtn = onClick(this, "Panel/achivemtnBtn", &HistoryView::onAchivements);
    onClick(this, "Panel/closeBtn", &HistoryView::onClose);
    yearTxt = part<engine::Text>(*this, "Panel/year");
    page = part<HistoryRender>(*this, "Panel/page");
}

void HistoryView::start() {
    refreshView();
}

// Without a career the count is 0, and onNext then does not move.
int HistoryView::pageCount() const {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career ? static_cast<int>(pagesOf(*career).size()) : 0;
}

void HistoryView::refreshView() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    const std::vector<K4RHistroyVO> pages = pagesOf(*career);
    // Keeps dex within the pages, which may have changed since the last refresh. With 4 pages a
    // dex of 6 becomes 3; the upper bound is never below 0, as the running season is in the list.
    dex = std::clamp(dex, 0, static_cast<int>(pages.size()) - 1);
    const K4RHistroyVO& h = pages[static_cast<std::size_t>(dex)];
    if (HistoryRender* p = page.get()) {
        // The data has to be set before the page's own refresh, which reads it.
        p->renderOrder = dex;
        p->setData(h);
        p->refreshView();
    }
    // The season index is added to the start year: index 2 with start year 2024 shows 2026.
    setText(yearTxt, std::to_string(h.season + career->startYear));
    setInteractable(nextBtn, dex < static_cast<int>(pages.size()) - 1);
    setInteractable(prevBtn, dex > 0);
}

void HistoryView::onNext() {
    // The limit is checked here as well as by the button's state, so dex cannot pass the last
    // page.
    if (dex >= pageCount() - 1) return;
    ++dex;
    refreshView();
}

void HistoryView::onPrev() {
    if (dex <= 0) return;
    --dex;
    refreshView();
}

void HistoryView::onClose() {
    world().destroy(gameObject());
}

// Submits the total goals to the scorers' leaderboard. If the player is not signed in, a silent
// sign-in comes first, and on success this method runs again and takes the signed-in path.
void HistoryView::onLeaderBoard() {
    GPlay* games = GPlay::instance();
    if (destroyed || !gameObject()->activeInHierarchy() || !games) return;
    // Off while a request is under way, so that further taps do not start another.
    setInteractable(scoreBtn, false);
    // Passed along with the score to switch the button back on; whileAlive and the destroyed flag
    // keep a late reply from touching a closed screen.
    auto enable = whileAlive(this, [](HistoryView& v, bool) {
        if (!v.destroyed) setInteractable(v.scoreBtn, true);
    });
    if (games->isLogined()) {
        games->submitScore(GPlay::identifier(GPlay::LEADER_BOARD_ID_FOR_SCORERS),
                           K4RHistoryUtil::totalGoals(), enable, true);
        return;
    }
    // A failed sign-in leaves the button off until the screen opens again.
    games->silentLogin(whileAlive(this, [](HistoryView& v, bool ok) {
        if (!ok || v.destroyed) return;
        v.onLeaderBoard();
        setInteractable(v.scoreBtn, true);
    }));
}

// Shows the achievements, after a silent sign-in if needed. Unlike the leaderboard button, this
// one is switched back on even when the sign-in fails.
void HistoryView::onAchivements() {
    GPlay* games = GPlay::instance();
    if (destroyed || !gameObject()->activeInHierarchy() || !games) return;
    setInteractable(achivemtnBtn, false);
    if (games->isLogined()) {
        setInteractable(achivemtnBtn, true);
        games->showAchiments();
        return;
    }
    games->silentLogin(whileAlive(this, [](HistoryView& v, bool ok) {
        if (ok) v.onAchivements();
        if (!v.destroyed) setInteractable(v.achivemtnBtn, true);
    }));
}

void HistoryView::onDestroy() {
    // Read by the replies of GPlay and by both service buttons, which do nothing more once it is
    // set.
    destroyed = true;
}

// The message, callback and champion flag must be in place before start, which builds the page
// from them.
NewsView* NewsView::create(std::string msg, std::function<void()> onCloseCB, bool isChampion) {
    auto* view = HubLayouts::create<NewsView>(LAYOUT);
    if (!view) return nullptr;
    view->msg = std::move(msg);
    view->onCloseCB = std::move(onCloseCB);
    view->isChampion = isChampion;
    return view;
}

void NewsView::awake() {
    championObj = object(*this, "Panel/champion");
    championTxt = part<engine::Text>(*this, "Panel/champion/Text");
    txt = part<engine::Text>(*this, "Panel/Text");
    continueBtn = onClick(this, "Panel/continueBtn", &NewsView::onClose);
}

void NewsView::start() {
    SoundManager::playSound(SoundManager::paper, 0, 0.8f, 1);
    // Both texts get the message; isChampion decides which of them is enabled and whether the
    // champion part is shown.
    setText(txt, msg);
    setText(championTxt, msg);
    show(championObj, isChampion);
    if (engine::Text* t = championTxt.get()) t->setEnabled(isChampion);
    if (engine::Text* t = txt.get()) t->setEnabled(!isChampion);
    if (engine::GameObject* panel = object(*this, "Panel")) {
        // The panel turns to a slight tilt while it grows from a tenth to full size; OutBack
        // overshoots a little before settling. Both tweens are linked to this view.
        engine::Tween::localRotate(panel->transform(), engine::Vector3{0, 0, 3}, 0.2f)->setLink(this);
        engine::Tween::scale(panel->transform(), engine::Vector3{0.1f, 0.1f, 0.1f}, engine::Vector3{1, 1, 1},
                             0.55f)
            ->setEase(engine::Ease::OutBack)
            ->setLink(this);
    }
    fadeInContinue(*this, continueBtn.get(), CONTINUE_DELAY, CONTINUE_FADE);
}

// Only destroys the page. The callback is left to onDestroy, so it also runs when the page is
// removed in some other way.
void NewsView::onClose() {
    if (gameObject()->isDestroyPending()) return;
    world().destroy(gameObject());
}

// The road goes on once the page is gone.
void NewsView::onDestroy() {
    callOnce(onCloseCB);
}
