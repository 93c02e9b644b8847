/*
 * Turns button presses and one key into calls on the career's static helpers; besides the view
 * pointer the component keeps no state of its own. The three result buttons share one path, which
 * books the match first and only then redraws, so that the screens show the career as it stands
 * after the booking.
 */
#include "career/SkipLeague.h"

#include "career/CareerRecord.h"
#include "career/K4RCoinUtil.h"
#include "career/K4REnergyControler.h"
#include "career/K4RExpUtil.h"
#include "career/K4RGemUtil.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RStarPointsUtil.h"
#include "career/NewsUtil.h"
#include "career/SeasonBooking.h"
#include "core/GameConfig.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

bool SkipLeague::developerMode() const {
    return GameConfig::IS_DEBUG || world().developerMode();
}

// Books and nothing more: the round count, the news and the screens are left to simAndRefresh.
void SkipLeague::simNextMatch(int result) {
    if (developerMode()) SeasonBooking::simNextMatch(result, true);
}

void SkipLeague::simAndRefresh(int result) {
    if (!developerMode()) return;
    SeasonBooking::simNextMatch(result, true);
    // Without a session the round goes uncounted, but the booking above stands.
    if (K4RGlobalSession* session = K4RGlobalSession::instance()) session->playedRounds += 1;
    showNews();
    if (!view) return;
    view->refreshNextMatch();
    view->refreshPopups();
    view->refreshNewOffer();
}

void SkipLeague::simWin() {
    simAndRefresh(K4RMatchResult::WIN);
}

void SkipLeague::simDraw() {
    simAndRefresh(K4RMatchResult::DRAW);
}

void SkipLeague::simLose() {
    simAndRefresh(K4RMatchResult::LOSE);
}

// The news is fetched before the view is looked at, so getNews runs even when there is no view to
// show it; a news item with an empty message is dropped.
void SkipLeague::showNews() {
    if (!developerMode()) return;
    std::optional<NewsVO> news = NewsUtil::getNews();
    if (news && !news->msg.empty() && view) view->showNews(*news);
}

void SkipLeague::onCoins() {
    if (developerMode()) K4RCoinUtil::updateCoin(100, true);
}

void SkipLeague::onGems() {
    if (developerMode()) K4RGemUtil::updateGem(10, true);
}

void SkipLeague::onStars() {
    if (developerMode()) K4RStarPointsUtil::updateStarPoint(100, true);
}

void SkipLeague::onClear() {
    if (!developerMode()) return;
    K4RGlobalStatusVO* record = requireCareer("onClear");
    if (!record) return;
    // Each change is the negated present balance, so 250 coins are charged as -250; the skill
    // fields are written directly, and one save at the end covers them all.
    K4RGemUtil::updateGem(-record->gem, false);
    K4RCoinUtil::updateCoin(-record->coin, false);
    K4REnergyControler::addEnergy(-record->energy, false);
    K4RStarPointsUtil::updateStarPoint(-record->starPoints, false);
    record->skill.leftFootExpNew = 0;
    record->skill.rightFootExpNew = 0;
    K4RGlobalCookie::saveCurrentLeague();
}

void SkipLeague::onLeft() {
    K4RExpUtil::addExp(K4RExpUtil::MAX_EXP, true, true);
}

void SkipLeague::onRight() {
    K4RExpUtil::addExp(K4RExpUtil::MAX_EXP, false, true);
}

// Does less than simAndRefresh: it leaves playedRounds alone, shows no news and does not refresh
// the new offer.
void SkipLeague::update() {
    if (!developerMode() || !engine::Input::getKeyDown(engine::KeyCode::N)) return;
    SeasonBooking::simNextMatch(SeasonBooking::randomResult(), true);
    if (!view) return;
    view->refreshNextMatch();
    view->refreshPopups();
}
