/*
 * Builds the result screen of a free-kick level on top of ChallengeResultView and adds a
 * leaderboard button. create() stores the outcome and the match on the new view, and the overrides
 * take the awards from that match. A tap on the button runs onLeaderBoard(), which disables it and
 * calls submit(), and that sends the current level as the score, after a login if one is needed.
 */
#include "ui/economy/FreeKickMatchResultView.h"

#include "career/K4RFreeKickMatchManager.h"
#include "engine/ui/Button.h"
#include "meta/Achievements.h"
#include "meta/GPlay.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/framework/Callbacks.h"

FreeKickMatchResultView* FreeKickMatchResultView::create(bool isWin, const K4RFreeKickMatchVO& match) {
    FreeKickMatchResultView* view = EconomyLayouts::create<FreeKickMatchResultView>(LAYOUT);
    if (!view) return nullptr;
    view->isWin = isWin;
    view->match = match;
    return view;
}

void FreeKickMatchResultView::awake() {
    ChallengeResultView::awake();
    if (engine::Button* b = scoreBtn.get())
        b->onClick.add(whileAlive(this, [](FreeKickMatchResultView& s) { s.onLeaderBoard(); }));
}

ChallengeResultView::Awards FreeKickMatchResultView::awards() const {
    return {match.awardGems, 0, match.awardStarPoints, match.level};
}

void FreeKickMatchResultView::lockButtons() {
    ChallengeResultView::lockButtons();
    setScoreReacts(false);
}

void FreeKickMatchResultView::onWinClosed() {
    // The achievement waits until the current level has reached MAX_LEVEL, and it is unlocked only
    // when the player is already logged in; no login is started for it.
    if (K4RFreeKickMatchManager::currentLevel() < K4RFreeKickMatchManager::MAX_LEVEL) return;
    if (GPlay* games = GPlay::instance(); games && games->isLogined())
        games->unlockAchivement(Achievements::FREEKICK_MASTER);
}

void FreeKickMatchResultView::setScoreReacts(bool on) {
    if (engine::Button* b = scoreBtn.get()) b->setInteractable(on);
}

void FreeKickMatchResultView::onLeaderBoard() {
    if (_destroyed || !isActiveAndEnabled()) return;
    // Disabled before the request goes out, so a second tap can't start another submission while
    // one is pending. The score callback enables it again whatever its bool says.
    setScoreReacts(false);
    submit();
}

void FreeKickMatchResultView::submit() {
    GPlay* games = GPlay::instance();
    if (!games) return;
    if (games->isLogined()) {
        games->submitScore(GPlay::LEADER_BOARD_ID_FOR_FREE_KICK, K4RFreeKickMatchManager::currentLevel(),
                           whileAlive(this, [](FreeKickMatchResultView& s, bool) { s.setScoreReacts(true); }),
                           true);
        return;
    }
    // A successful login calls submit() again, which then takes the logged-in branch above.
    games->silentLogin(whileAlive(this, [](FreeKickMatchResultView& s, bool ok) {
        if (!ok || s._destroyed) return;
        s.submit();
    }));
}
