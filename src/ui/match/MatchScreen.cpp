#include "ui/match/MatchScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "meta/GPlay.h"

void MatchScreen::close() {
    if (gameObject()) engine::destroy(gameObject());
}

engine::GameObject* MatchScreen::childObject(std::string_view path) const {
    engine::Transform* t = transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

void MatchScreen::show(std::string_view path, bool on) const {
    if (engine::GameObject* o = childObject(path)) o->setActive(on);
}

bool MatchScreen::shown(std::string_view path) const {
    const engine::GameObject* o = childObject(path);
    return o && o->activeInHierarchy();
}

void MatchScreen::setText(std::string_view path, std::string_view text) const {
    if (engine::Text* t = child<engine::Text>(path)) t->setText(text);
}

std::string MatchScreen::textOf(std::string_view path) const {
    const engine::Text* t = child<engine::Text>(path);
    return t ? t->text() : std::string();
}

bool MatchScreen::onClick(std::string_view path, std::function<void()> fn) const {
    engine::Button* b = child<engine::Button>(path);
    if (!b) return false;
    b->onClick.add(std::move(fn));
    return true;
}

void MatchScreen::setInteractable(std::string_view path, bool on) const {
    if (engine::Button* b = child<engine::Button>(path)) b->setInteractable(on);
}

bool MatchScreen::interactable(std::string_view path) const {
    const engine::Button* b = child<engine::Button>(path);
    return b && b->isInteractable();
}

bool MatchScreen::click(std::string_view path) const {
    engine::Button* b = child<engine::Button>(path);
    if (!b || !b->gameObject()->activeInHierarchy() || !b->isInteractable()) return false;
    engine::PointerEventData data;
    b->onPointerClick(data);
    return true;
}

void MatchScreen::onDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    onScreenDestroy();
}

void MatchScreen::submitToLeaderboard(const std::string& btnPath, const char* board, int score) {
    GPlay* games = GPlay::instance();
    if (destroyed() || !gameObject()->activeInHierarchy() || !games) return;
    setInteractable(btnPath, false);
    engine::Ref<MatchScreen> self(this);
    if (games->isLogined()) {
        games->submitScore(
            board, score,
            [self, btnPath](bool) {
                if (self && !self->destroyed()) self->setInteractable(btnPath, true);
            },
            true);
        return;
    }
    games->silentLogin([self, btnPath, board, score](bool ok) {
        if (!ok || !self || self->destroyed()) return;
        self->submitToLeaderboard(btnPath, board, score);
        self->setInteractable(btnPath, true);
    });
}
