#include "ui/match/PlayerLevelView.h"

#include <algorithm>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "career/K4RStarPointsUtil.h"
#include "career/RemoteConfigLoader.h"
#include "core/SceneNames.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "meta/ShowAdCommands.h"
#include "services/SoundManager.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/match/MatchMoney.h"
#include "ui/match/PlayerLevelRules.h"
#include "ui/match/SetPlayerLevelStars.h"

PlayerLevelView* PlayerLevelView::create(int addedPoints, bool canPlayAds, std::function<void()> closeCB) {
    PlayerLevelView* view = open<PlayerLevelView>(LAYOUT);
    if (!view) return nullptr;
    view->isJustForCheck = false;
    view->addedPoints = addedPoints;
    view->canPlayAds = canPlayAds;
    view->closeCB_ = std::move(closeCB);
    return view;
}

PlayerLevelView* PlayerLevelView::create() {
    return open<PlayerLevelView>(LAYOUT);
}

void PlayerLevelView::awake() {
    if (engine::Transform* slot = transform()->find("Panel/barSlot"))
        UiLayouts::instantiate(BAR_LAYOUT, slot);
    onClick("Panel/btnPart/btn", [this] { close(); });
    onClick("Panel/closeBtn", [this] { close(); });
    onClick("bg", [this] { close(); });
    onClick("Panel/descBtn", [this] { onDesc(); });
    onClick("Panel/leaderboardPart/leaderBoardBtn", [this] { onLeaderBoard(); });
}

void PlayerLevelView::start() {
    show("Panel/btnPart", !isJustForCheck);
    show("Panel/closeBtn", isJustForCheck);
    setInteractable("bg", isJustForCheck);
    show("Panel/leaderboardPart", isJustForCheck);
    show("Panel/descPart", false);
    const int now = K4RStarPointsUtil::starPoints();
    from_ = isJustForCheck ? 0 : playerLevelBarStart(now, addedPoints);
    to_ = now;
    refreshStarImgs(isJustForCheck ? now : from_);
    StarPointsBar* bar = gameObject()->getComponentInChildren<StarPointsBar>();
    if (!isJustForCheck) {
        if (addedPoints != 0) setInteractable("Panel/btnPart/btn", false);
        if (addedPoints > 0) SoundManager::playSound("addingSkill", BAR_DELAY, 1, 1);
    }
    if (!bar) {
        onBarComplete();
        return;
    }
    engine::Ref<PlayerLevelView> self(this);
    bar->onComplete = [self] {
        if (self && !self->destroyed()) self->onBarComplete();
    };
    bar->setValue(from_, to_, isJustForCheck ? VIEW_BAR_DELAY : BAR_DELAY);
}

void PlayerLevelView::onBarComplete() {
    if (barDone_) return;
    barDone_ = true;
    if (isJustForCheck) return;
    setInteractable("Panel/btnPart/btn", true);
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
    if (engine::Transform* stars = transform()->find("Panel/stars"))
        SetPlayerLevelStars::paint(*stars, points, c1, c2);
}

void PlayerLevelView::onDesc() {
    show("Panel/descPart", !shown("Panel/descPart"));
}

void PlayerLevelView::close() {
    if (isJustForCheck) {
        MatchScreen::close();
        return;
    }
    if (closing_) return;
    closing_ = true;
    setInteractable("Panel/btnPart/btn", false);
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    const int played = K4RGlobalSession::hasInstance() ? K4RGlobalSession::instance()->playedRounds : 0;
    const int round =
        RemoteConfigLoader::haveValue("fullAdRound") ? RemoteConfigLoader::getIntValue("fullAdRound") : 3;
    float delay = 0;
    if (canPlayAds && interstitialDue(false, played, round, career ? career->playedTotalLeagueMatchs : 0) &&
        ShowFullAdCommand().excute())
        delay = 0.2f;
    if (!closeCB_) {
        invoke(
            "hub", [] { loadSceneByName(SceneNames::LEAGUE_SCENE); }, delay);
        return;
    }
    std::function<void()> cb = std::move(closeCB_);
    closeCB_ = nullptr;
    cb();
    MatchScreen::close();
}

void PlayerLevelView::onScreenDestroy() {
    closeCB_ = nullptr;
}

void PlayerLevelView::onLeaderBoard() {
    submitToLeaderboard("Panel/leaderboardPart/leaderBoardBtn", GPlay::LEADER_BOARD_ID_FOR_POPULATIRY,
                        K4RStarPointsUtil::starPoints());
}
