/*
 * Shows the outcome of a challenge match and leads on from it. Subclasses supply the awards and
 * the event name; start draws them and pauses the replay. Closing after a loss loads the league
 * scene at once, while a win waits for CLOSE_DELAY and then opens the player level screen.
 */
#include "ui/economy/ChallengeResultView.h"

#include "core/K4RReplayManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AM.h"
#include "services/LM.h"
#include "ui/economy/Seams.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/TopBar.h"

namespace {

void award(engine::Text* txt, int value, bool win) {
    if (!txt) return;
    txt->setText(std::to_string(value));
    // The holder is the text's parent: the icon and the number show or hide together.
    engine::Transform* holder = txt->transform()->parent();
    (holder ? holder->gameObject() : txt->gameObject())->setActive(win && value > 0);
}

}  // namespace

void ChallengeResultView::awake() {
    if (engine::Button* b = closeBtn.get())
        b->onClick.add(whileAlive(this, [](ChallengeResultView& s) { s.OnClose(); }));
}

void ChallengeResultView::start() {
    if (TopBar* bar = TopBar::instance()) bar->setVisible(true);
    refreshView();
    if (K4RReplayManager* replay = K4RReplayManager::instance()) replay->paused = true;
}

void ChallengeResultView::onDestroy() {
    _destroyed = true;
}

void ChallengeResultView::refreshView() {
    const Awards a = awards();
    award(awardGemsTxt.get(), a.gems, isWin);
    award(awardCoinTxt.get(), a.coins, isWin);
    award(awardStarPointsTxt.get(), a.starPoints, isWin);
    if (engine::Text* t = resTxt.get())
        t->setText(LM::toUpper(LM::getText(isWin ? "eventMatchWin" : "eventMatchNotWin")));
    // The level is appended to the event's name, and each call of refreshView logs once more.
    AM::instance().logEvent(std::string(resultEvent()) + std::to_string(a.level), isWin);
}

void ChallengeResultView::lockButtons() {
    if (engine::Button* b = closeBtn.get()) b->setInteractable(false);
}

void ChallengeResultView::OnClose() {
    // A second click would otherwise schedule the win's close twice or load the scene again.
    if (_closing) return;
    _closing = true;
    if (!isWin) {
        loadSceneByName(SceneNames::LEAGUE_SCENE);
        return;
    }
    lockButtons();
    onWinClosed();
    // The points are read now and captured by value, so the delayed step needs no further call to
    // awards().
    const int points = awards().starPoints;
    invoke(
        "close",
        [this, points] {
            world().destroy(gameObject());
            openPlayerLevel(points);
        },
        CLOSE_DELAY);
}
