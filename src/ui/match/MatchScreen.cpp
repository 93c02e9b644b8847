/*
 * Gives the match screens their closing, their reading by path and their leaderboard flow. The
 * readers take a missing child as hidden, empty or not clickable, so callers need no check of
 * their own.
 */
#include "ui/match/MatchScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "meta/GPlay.h"
#include "ui/framework/Callbacks.h"

void MatchScreen::close() {
    if (gameObject()) engine::destroy(gameObject());
}

bool MatchScreen::shown(std::string_view path) const {
    const engine::GameObject* o = childObject(path);
    return o && o->activeInHierarchy();
}

std::string MatchScreen::textOf(std::string_view path) const {
    const engine::Text* t = child<engine::Text>(path);
    return t ? t->text() : std::string();
}

bool MatchScreen::interactable(std::string_view path) const {
    const engine::Button* b = child<engine::Button>(path);
    return b && b->isInteractable();
}

bool MatchScreen::click(std::string_view path) const {
    engine::Button* b = child<engine::Button>(path);
    // False means that nothing was clicked; a button under an inactive parent counts as inactive
    // too.
    if (!b || !b->gameObject()->activeInHierarchy() || !b->isInteractable()) return false;
    engine::PointerEventData data;
    b->onPointerClick(data);
    return true;
}

void MatchScreen::submitToLeaderboard(const engine::Ref<engine::Button>& btn, const char* board, int score) {
    GPlay* games = GPlay::instance();
    if (!gameObject()->activeInHierarchy() || !games) return;
    // Off before any request goes out, so a second tap can't send the score again while the first
    // is pending.
    screen_parts::setInteractable(btn, false);
    if (games->isLogined()) {
        games->submitScore(
            board, score, [btn](bool) { screen_parts::setInteractable(btn, true); }, true);
        return;
    }
    // After a successful sign-in the same function runs again and now takes the branch that
    // submits.
    games->silentLogin(whileAlive(this, [btn, board, score](MatchScreen& s, bool ok) {
        if (!ok) return;
        s.submitToLeaderboard(btn, board, score);
        screen_parts::setInteractable(btn, true);
    }));
}
