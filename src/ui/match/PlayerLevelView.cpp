/*
 * Shows the star points standing, either just to look at or as the step after a match. In the
 * second mode start runs the bar from the old standing to the new one, and the bar's completion
 * lights the stars, reports a new level and unlocks the button. close then may show an ad and
 * either runs the opener's callback or loads the hub scene. The flag isJustForCheck selects the
 * mode and has to be set before start runs.
 */
#include "ui/match/PlayerLevelView.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RStarPointsUtil.h"
#include "core/SceneNames.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "meta/ShowAdCommands.h"
#include "services/SoundManager.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/match/MatchMoney.h"
#include "ui/match/PlayerLevelRules.h"
#include "ui/match/SetPlayerLevelStars.h"

using namespace screen_parts;

PlayerLevelView* PlayerLevelView::create(int addedPoints, bool canPlayAds, std::function<void()> closeCB) {
    PlayerLevelView* view = open<PlayerLevelView>(LAYOUT);
    if (!view) return nullptr;
    // Viewing is the default mode, so a view opened after a match has to switch it off here.
    view->isJustForCheck = false;
    view->addedPoints = addedPoints;
    view->canPlayAds = canPlayAds;
    view->closeCB_ = std::move(closeCB);
    return view;
}

PlayerLevelView* PlayerLevelView::create() {
    return open<PlayerLevelView>(LAYOUT);
}

// The bar is created here so that start can find it among the children.
void PlayerLevelView::awake() {
    if (engine::Transform* slot = transform()->find("Panel/barSlot"))
        UiLayouts::instantiate(BAR_LAYOUT, slot);
    btnPart_ = object(*this, "Panel/btnPart");
    btn_ = onClick(this, "Panel/btnPart/btn", &PlayerLevelView::close);
    closeBtnObj_ = object(*this, "Panel/closeBtn");
    onClick(this, "Panel/closeBtn", &PlayerLevelView::close);
    bg_ = onClick(this, "bg", &PlayerLevelView::close);
    onClick(this, "Panel/descBtn", &PlayerLevelView::onDesc);
    descPart_ = object(*this, "Panel/descPart");
    leaderboardPart_ = object(*this, "Panel/leaderboardPart");
    leaderBoardBtn_ = onClick(this, "Panel/leaderboardPart/leaderBoardBtn", &PlayerLevelView::onLeaderBoard);
    stars_ = transform()->find("Panel/stars");
}

void PlayerLevelView::start() {
    show(btnPart_, !isJustForCheck);
    show(closeBtnObj_, isJustForCheck);
    setInteractable(bg_, isJustForCheck);
    show(leaderboardPart_, isJustForCheck);
    show(descPart_, false);
    const int now = K4RStarPointsUtil::starPoints();
    // With 50 points now and 10 added, the bar runs from 40 to 50; in viewing mode it runs from 0
    // to 50.
    from_ = isJustForCheck ? 0 : playerLevelBarStart(now, addedPoints);
    to_ = now;
    // After a match the stars first show the old standing, so that a new one lights only when the
    // bar is done.
    refreshStarImgs(isJustForCheck ? now : from_);
    StarPointsBar* bar = gameObject()->getComponentInChildren<StarPointsBar>();
    if (!isJustForCheck) {
        // The button stays locked while the bar moves; onBarComplete unlocks it.
        if (addedPoints != 0) setInteractable(btn_, false);
        if (addedPoints > 0) SoundManager::playSound("addingSkill", BAR_DELAY, 1, 1);
    }
    // Without a bar nothing would ever report completion and the button would stay locked, so the
    // end is run at once.
    if (!bar) {
        onBarComplete();
        return;
    }
    // Set before setValue, so that a completion cannot come before its handler.
    bar->onComplete = whileAlive(this, [](PlayerLevelView& v) { v.onBarComplete(); });
    bar->setValue(from_, to_, isJustForCheck ? VIEW_BAR_DELAY : BAR_DELAY);
}

void PlayerLevelView::onBarComplete() {
    // Keeps the level-up sound and the achievement to one time.
    if (barDone_) return;
    barDone_ = true;
    // Viewing starts from 0, so going on would treat each star the player already has as newly
    // reached.
    if (isJustForCheck) return;
    setInteractable(btn_, true);
    checkIfUpgrade(from_, to_);
}

void PlayerLevelView::checkIfUpgrade(int oldPoints, int newPoints) {
    upgraded_ = starUpgradeLevel(oldPoints, newPoints);
    if (upgraded_ > 0) {
        SoundManager::playSound("levelUp", 0, 1, 1);
        Achievements::checkPlayerLevel(upgraded_);
    }
    // A lost star simply turns unlit.
    refreshStarImgs(newPoints);
}

void PlayerLevelView::refreshStarImgs(int points) {
    if (engine::Transform* stars = stars_.get()) SetPlayerLevelStars::paint(*stars, points, c1, c2);
}

void PlayerLevelView::onDesc() {
    if (engine::GameObject* desc = descPart_.get()) desc->setActive(!desc->activeInHierarchy());
}

void PlayerLevelView::close() {
    if (isJustForCheck) {
        MatchScreen::close();
        return;
    }
    // A second close must not show another ad or queue another scene load.
    if (closing_) return;
    closing_ = true;
    setInteractable(btn_, false);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int played = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    float delay = 0;
    // The tests run left to right: the ad command is executed only when ads are allowed and one is
    // due, and the delay applies only if it reports success. The delay is used only on the way to
    // the hub, not before the callback.
    if (canPlayAds &&
        interstitialDue(false, played, fullAdRound(), career ? career->playedTotalLeagueMatchs : 0) &&
        ShowFullAdCommand().excute())
        delay = 0.2f;
    if (!closeCB_) {
        invoke(
            "hub", [] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, delay);
        return;
    }
    // Moved out and cleared before the call, so the callback cannot run twice even if it leads
    // back here.
    std::function<void()> cb = std::move(closeCB_);
    closeCB_ = nullptr;
    cb();
    MatchScreen::close();
}

void PlayerLevelView::onDestroy() {
    closeCB_ = nullptr;
}

void PlayerLevelView::onLeaderBoard() {
    submitToLeaderboard(leaderBoardBtn_, GPlay::LEADER_BOARD_ID_FOR_POPULATIRY,
                        K4RStarPointsUtil::starPoints());
}
