/*
 * Settles a finished mini-game run and shows the outcome on its result screen. Paying and showing
 * are separate: payRun writes the payment into the run object, and the screen later reads it back
 * through the paid() and points() of its coin or dart class. The run therefore has to exist still
 * when the screen starts. From there the player can submit the best score or close, which loads
 * the hub scene after a delay.
 */
#include "ui/match/MiniGameResultView.h"

#include <algorithm>
#include <string>

#include "career/Cookie.h"
#include "career/K4RCoinUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RSideModeRuns.h"
#include "core/DelayCall.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/TopBar.h"
#include "ui/match/MiniGameLayouts.h"

void MiniGameResultView::awake() {
    if (engine::Button* b = closeBtn.get())
        b->onClick.add(whileAlive(this, [](MiniGameResultView& s) { s.onClose(); }));
    if (engine::Button* b = gplayBtn.get())
        b->onClick.add(whileAlive(this, [](MiniGameResultView& s) { s.onLeaderBoard(); }));
}

// Nothing is paid here. A run without a payment is logged and shows 0 coins with newObj hidden,
// though its points still appear.
void MiniGameResultView::start() {
    if (TopBar* bar = TopBar::instance()) bar->setVisible(true);
    const K4RMiniGamePay* run = paid();
    if (!run) engine::Log::error("the mini-game run was not paid when it ended");
    _coins = run ? run->coins : 0;
    if (engine::GameObject* o = newObj.get()) o->setActive(run && run->newBest);
    if (engine::Text* t = pointsTxt.get()) t->setText(std::to_string(points()));
    if (engine::Text* t = coinTxt.get()) t->setText(std::to_string(_coins));
}

void MiniGameResultView::onDestroy() {
    // Login and score callbacks can arrive late; they test this flag before touching the buttons.
    _destroyed = true;
}

// The filled paid slot is what makes settling happen once: a second call returns false before it
// touches the best score or the coins.
bool MiniGameResultView::settle(std::optional<K4RMiniGamePay>& paid, int points, int best,
                                bool (*setBest)(int), int coinsPerPoint) {
    if (paid) return false;
    K4RMiniGamePay pay;
    // Equalling the old best is not a new best.
    pay.newBest = points > best;
    if (pay.newBest) setBest(points);
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (record) {
        // At 4 coins a point, 12 points pay 48, while 30 points would give 120 and are cut to 100.
        pay.coins = std::min(coinsPerPoint * points, MAX_COINS);
        // The round mark and the coins are both changed before the save below, so one write holds
        // them together.
        record->lastDartKickRound = record->playedTotalLeagueMatchs;
        K4RCoinUtil::updateCoin(pay.coins, false);
        K4RGlobalCookie::saveCurrentLeague();
    } else {
        engine::Log::error("no career to pay the mini-game run into");
    }
    // Also filled when there was no career: the run then counts as settled with 0 coins, and a new
    // best stays kept.
    paid = pay;
    return true;
}

void MiniGameResultView::onClose() {
    // A second tap must not queue another scene load or run onClosed again.
    if (_closed) return;
    _closed = true;
    if (engine::Button* b = closeBtn.get()) b->setInteractable(false);
    if (engine::Button* b = gplayBtn.get()) b->setInteractable(false);
    // The delayed call captures nothing from this screen, so it does not depend on the screen
    // still existing.
    DelayCall::call([] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, HUB_DELAY);
    onClosed();
}

void MiniGameResultView::onLeaderBoard() {
    if (_destroyed || !isActiveAndEnabled()) return;
    engine::Button* b = gplayBtn.get();
    if (b) b->setInteractable(false);
    GPlay* games = GPlay::instance();
    if (!games) return;
    auto again = whileAlive(this, [](MiniGameResultView& s, bool) {
        if (engine::Button* btn = s.gplayBtn.get(); btn && !s._destroyed) btn->setInteractable(true);
    });
    if (games->isLogined()) {
        engine::Log::debug("best score " + std::to_string(best()));
        // The stored best is submitted, not this run's points; the callback makes the button
        // usable again whatever the result.
        games->submitScore(leaderboard(), best(), again, true);
        return;
    }
    // After a successful login this goes through onLeaderBoard again, which then takes the
    // logged-in branch above and submits.
    games->silentLogin(whileAlive(this, [](MiniGameResultView& s, bool ok) {
        if (!ok || s._destroyed) return;
        s.onLeaderBoard();
        if (engine::Button* btn = s.gplayBtn.get()) btn->setInteractable(true);
    }));
}

KickCoinResultView* KickCoinResultView::create() {
    return MiniGameLayouts::create<KickCoinResultView>(LAYOUT);
}

bool KickCoinResultView::payRun() {
    K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    // No run in progress gives false, the same answer as a run already paid.
    return run && settle(run->paid, run->points, Cookie::bestCoinKickPoints(), &Cookie::setBestCoinKickPoints,
                         COINS_PER_POINT);
}

const K4RMiniGamePay* KickCoinResultView::paid() const {
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    // The pointer leads into the run's own slot, so it must not be kept beyond the run.
    return run && run->paid ? &*run->paid : nullptr;
}

int KickCoinResultView::points() const {
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    return run ? run->points : 0;
}

int KickCoinResultView::best() const {
    return Cookie::bestCoinKickPoints();
}

const char* KickCoinResultView::leaderboard() const {
    return GPlay::LEADER_BOARD_ID_FOR_COIN_KICK;
}

KickDartResultView* KickDartResultView::create() {
    return MiniGameLayouts::create<KickDartResultView>(LAYOUT);
}

bool KickDartResultView::payRun() {
    K4RKickDartMatch* run = K4RKickDartMatch::instance();
    return run && settle(run->paid, run->points, Cookie::bestDartPoints(), &Cookie::setBestDartPoints,
                         COINS_PER_POINT);
}

const K4RMiniGamePay* KickDartResultView::paid() const {
    const K4RKickDartMatch* run = K4RKickDartMatch::instance();
    return run && run->paid ? &*run->paid : nullptr;
}

int KickDartResultView::points() const {
    const K4RKickDartMatch* run = K4RKickDartMatch::instance();
    return run ? run->points : 0;
}

int KickDartResultView::best() const {
    return Cookie::bestDartPoints();
}

const char* KickDartResultView::leaderboard() const {
    return GPlay::LEADER_BOARD_ID_FOR_DART;
}

const char* KickDartResultView::achievementFor(int points) {
    // Highest threshold first, so a run reports one achievement: 45 points give ARCADE_40 alone,
    // 39 give ARCADE_25 and 24 give none.
    if (points >= 40) return Achievements::ARCADE_40;
    if (points >= 25) return Achievements::ARCADE_25;
    return nullptr;
}

// Reached through onClose, whose guard keeps it to once a screen; it goes by the points, not by
// what was paid.
void KickDartResultView::onClosed() {
    if (const char* achievement = achievementFor(points()))
        if (GPlay* games = GPlay::instance()) games->unlockAchivement(achievement);
}
