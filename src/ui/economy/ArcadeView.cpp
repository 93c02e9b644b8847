/*
 * Lets the player pick a mini-game and runs the challenge page's panel that leads there. The panel
 * opens its kick button from the career record, and a click creates the chooser. A pick there puts
 * up the loading screen, removes the chooser and starts the game after a delay. The panel also
 * submits best scores to the leaderboards, signing in first when needed.
 */
#include "ui/economy/ArcadeView.h"

#include <algorithm>

#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "core/DelayCall.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/GPlay.h"
#include "platform/DeviceFacts.h"
#include "services/LM.h"
#include "ui/economy/Clicks.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/economy/PracticeRules.h"
#include "ui/economy/Seams.h"
#include "ui/framework/StageLoading.h"

namespace {

// A null button is skipped. The handler is stored in the button, so it reaches the component
// through whileAlive and not through a bare pointer.
template <class T>
void bind(T* self, engine::Button* b, void (T::*action)()) {
    if (b) b->onClick.add(whileAlive(self, [action](T& s) { (s.*action)(); }));
}

}  // namespace

ArcadeView* ArcadeView::create() {
    return EconomyLayouts::create<ArcadeView>(LAYOUT);
}

void ArcadeView::awake() {
    bind(this, btn1.get(), &ArcadeView::onMode1);
    bind(this, btn2.get(), &ArcadeView::onMode2);
    onClickAt(this, CLOSE_BTN, &ArcadeView::close);
}

void ArcadeView::start() {
    if (engine::Text* t = bestTxt1.get()) t->setText(LM::getText("best_", {Cookie::bestDartPoints()}));
    if (engine::Text* t = bestTxt2.get()) t->setText(LM::getText("best_", {Cookie::bestCoinKickPoints()}));
}

void ArcadeView::onMode1() {
    choose(&startDartKick);
}

void ArcadeView::onMode2() {
    choose(&startCoinKick);
}

// Both buttons are switched off so that a second tap can't queue another start during the
// START_DELAY of 1.
void ArcadeView::choose(void (*startCommand)()) {
    StageLoading::create(LM::getText("loading"), true);
    if (engine::Button* b = btn1.get()) b->setInteractable(false);
    if (engine::Button* b = btn2.get()) b->setInteractable(false);
    world().destroy(gameObject());
    // Only the function pointer is captured: the chooser has already been handed to destroy, so
    // the delayed call must not touch it.
    DelayCall::call([startCommand] { startCommand(); }, START_DELAY);
}

void ArcadeView::close() {
    world().destroy(gameObject());
}

void KickDartPart::awake() {
    bind(this, kickBtn.get(), &KickDartPart::onKick);
    bind(this, scoreBtn1.get(), &KickDartPart::onLeaderBoard1);
    bind(this, scoreBtn2.get(), &KickDartPart::onLeaderBoard2);
}

void KickDartPart::start() {
    refreshView();
}

void KickDartPart::onDestroy() {
    _destroyed = true;
}

// Without a career record the panel keeps what it last showed. The same two numbers of the record
// decide both the lock and the count of matches still to play.
void KickDartPart::refreshView() {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    const bool open = PracticeRules::arcadeOpen(record->playedTotalLeagueMatchs, record->lastDartKickRound);
    if (engine::Button* b = kickBtn.get()) b->setInteractable(open);
    if (engine::GameObject* o = lockedObj.get()) o->setActive(!open);
    if (engine::Text* t = unlockDartTxt.get())
        t->setText(LM::getText("unlockDart", {PracticeRules::matchesToArcade(record->playedTotalLeagueMatchs,
                                                                             record->lastDartKickRound)}));
    // Only iOS goes on from here: the leaderboard parts give way to one best score, the higher of
    // the two games, so 40 at darts and 25 at the coin kick show 40.
    if (platform::DeviceFacts::current().os != platform::DeviceFacts::Os::IOS) return;
    if (engine::GameObject* o = bestPart.get()) {
        o->setActive(true);
        if (auto* t = o->getComponentInChildren<engine::Text>(true))
            t->setText(
                LM::getText("best_", {std::max(Cookie::bestDartPoints(), Cookie::bestCoinKickPoints())}));
    }
    if (engine::GameObject* o = leaderboardPart1.get()) o->setActive(false);
    if (engine::GameObject* o = leaderboardPart2.get()) o->setActive(false);
}

void KickDartPart::onKick() {
    ArcadeView::create();
}

void KickDartPart::toggle() {
    if (engine::GameObject* o = leaderboardPart1.get()) o->setActive(!o->activeSelf());
    if (engine::GameObject* o = leaderboardPart2.get()) o->setActive(!o->activeSelf());
}

void KickDartPart::onLeaderBoard1() {
    leaderboard(scoreBtn1.get(), GPlay::LEADER_BOARD_ID_FOR_DART, Cookie::bestDartPoints());
}

void KickDartPart::onLeaderBoard2() {
    leaderboard(scoreBtn2.get(), GPlay::LEADER_BOARD_ID_FOR_COIN_KICK, Cookie::bestCoinKickPoints());
}

void KickDartPart::leaderboard(engine::Button* btn, const char* board, int best) {
    // This guard also meets the repeated call after a sign-in, when the panel may have been
    // switched off meanwhile.
    if (_destroyed || !isActiveAndEnabled() || !btn) return;
    btn->setInteractable(false);
    GPlay* games = GPlay::instance();
    if (!games) return;
    // The callbacks look the button up again through this Ref, since it can be gone by the time
    // they run.
    engine::Ref<engine::Button> button = btn;
    auto again = whileAlive(this, [button](KickDartPart& s) {
        if (engine::Button* b = button.get(); b && !s._destroyed) b->setInteractable(true);
    });
    if (games->isLogined()) {
        games->submitScore(
            board, best, [again](bool) mutable { again(); }, true);
        return;
    }
    games->silentLogin(whileAlive(this, [button, board, best](KickDartPart& s, bool ok) {
        if (s._destroyed) return;
        engine::Button* b = button.get();
        if (!b) return;
        // A sign-in that failed gives the button back for another try.
        b->setInteractable(true);
        // The repeated call switches the button off again; if its guard returns early, the button
        // stays enabled from the line above.
        if (ok) s.leaderboard(b, board, best);
    }));
}
