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

void MiniGameResultView::start() {
    if (TopBar* bar = TopBar::instance()) bar->setVisible(true);
    const int p = points();
    const bool newBest = p > best();
    if (engine::GameObject* o = newObj.get()) o->setActive(newBest);
    if (newBest) setBest(p);
    _coins = std::min(coinsPerPoint() * p, MAX_COINS);
    if (engine::Text* t = pointsTxt.get()) t->setText(std::to_string(p));
    if (engine::Text* t = coinTxt.get()) t->setText(std::to_string(_coins));
    pay();
}

void MiniGameResultView::onDestroy() {
    _destroyed = true;
}

void MiniGameResultView::pay() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (_paid || !record) return;
    _paid = true;
    onPay(*record);
    K4RCoinUtil::updateCoin(_coins, false);
    K4RGlobalCookie::saveCurrentLeague();
}

void MiniGameResultView::onClose() {
    if (_closed) return;
    _closed = true;
    if (engine::Button* b = closeBtn.get()) b->setInteractable(false);
    if (engine::Button* b = gplayBtn.get()) b->setInteractable(false);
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
        games->submitScore(leaderboard(), best(), again, true);
        return;
    }
    games->silentLogin(whileAlive(this, [](MiniGameResultView& s, bool ok) {
        if (!ok || s._destroyed) return;
        s.onLeaderBoard();
        if (engine::Button* btn = s.gplayBtn.get()) btn->setInteractable(true);
    }));
}

KickCoinResultView* KickCoinResultView::create() {
    return MiniGameLayouts::create<KickCoinResultView>(LAYOUT);
}

int KickCoinResultView::points() const {
    const K4RKickCoinMatch* run = K4RKickCoinMatch::instance();
    return run ? run->points : 0;
}

int KickCoinResultView::best() const {
    return Cookie::bestCoinKickPoints();
}

void KickCoinResultView::setBest(int value) const {
    Cookie::setBestCoinKickPoints(value);
}

const char* KickCoinResultView::leaderboard() const {
    return GPlay::LEADER_BOARD_ID_FOR_COIN_KICK;
}

void KickCoinResultView::onPay(K4RGlobalStatusVO& record) {
    record.lastDartKickRound = record.playedTotalLeagueMatchs;
}

KickDartResultView* KickDartResultView::create() {
    return MiniGameLayouts::create<KickDartResultView>(LAYOUT);
}

int KickDartResultView::points() const {
    const K4RKickDartMatch* run = K4RKickDartMatch::instance();
    return run ? run->points : 0;
}

int KickDartResultView::best() const {
    return Cookie::bestDartPoints();
}

void KickDartResultView::setBest(int value) const {
    Cookie::setBestDartPoints(value);
}

const char* KickDartResultView::leaderboard() const {
    return GPlay::LEADER_BOARD_ID_FOR_DART;
}

const char* KickDartResultView::achievementFor(int points) {
    if (points >= 40) return Achievements::ARCADE_40;
    if (points >= 25) return Achievements::ARCADE_25;
    return nullptr;
}

void KickDartResultView::onClosed() {
    if (const char* achievement = achievementFor(points()))
        if (GPlay* games = GPlay::instance()) games->unlockAchivement(achievement);
}
