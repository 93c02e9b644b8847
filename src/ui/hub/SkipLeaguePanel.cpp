/*
 * Connects the buttons of the debug column to the SkipLeague on the same object, and gives that
 * SkipLeague a way to refresh the hub. A tap calls a SkipLeague method, which can call back
 * through SeasonPanelView; HubSeasonView then looks up the page concerned and refreshes it.
 */
#include "ui/hub/SkipLeaguePanel.h"

#include <memory>

#include "career/SeasonPanelView.h"
#include "career/SkipLeague.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/career/HistoryView.h"
#include "ui/career/ShowWhenNewOffer.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/ScreenParts.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/NextMatchView.h"

namespace {

// The hub's screens as the panel sees them: found under the hub's root when asked, the pages that are
// not shown too.
class HubSeasonView final : public SeasonPanelView {
public:
    explicit HubSeasonView(engine::GameObject* hub) : hub_(hub) {}

    void refreshNextMatch() override {
        if (auto* page = find<NextMatchView>()) page->refreshView();
    }
    void refreshPopups() override {
        if (auto* hub = find<LeagueMainView>()) hub->checkNeedShowOtherView(false, false);
    }
    void refreshNewOffer() override {
        if (auto* marker = find<ShowWhenNewOffer>()) marker->check();
    }
    void showNews(const NewsVO& news) override { NewsView::create(news.msg, nullptr, false); }

private:
    // Searches anew at each call, so a page created later is still found. Null means no hub or no
    // such page, and the callers then do nothing.
    template <class T>
    T* find() const {
        return hub_ ? hub_->getComponentInChildren<T>(true) : nullptr;
    }
    engine::Ref<engine::GameObject> hub_;
};

}  // namespace

void SkipLeaguePanel::awake() {
    auto* panel = getComponent<SkipLeague>();
    // A SkipLeague already on the object is kept, so its state and settings stay.
    if (!panel) panel = gameObject()->addComponent<SkipLeague>();
    // The root is taken once, here, so the panel must already sit under the hub when it wakes.
    panel->view = std::make_shared<HubSeasonView>(transform()->root()->gameObject());
    const std::pair<const char*, void (SkipLeague::*)()> buttons[] = {
        {"btns/winBtn", &SkipLeague::simWin},    {"btns/drawBtn", &SkipLeague::simDraw},
        {"btns/loseBtn", &SkipLeague::simLose},  {"btns/newsBtn", &SkipLeague::showNews},
        {"btns/coinsBtn", &SkipLeague::onCoins}, {"btns/gemsBtn", &SkipLeague::onGems},
        {"btns/starsBtn", &SkipLeague::onStars}, {"btns/clearBtn", &SkipLeague::onClear},
        {"btns/leftBtn", &SkipLeague::onLeft},   {"btns/rightBtn", &SkipLeague::onRight},
    };
    if (auto* toggle = screen_parts::part<engine::Button>(*this, "toggleBtn")) {
        toggle->onClick.add(whileAlive(this, [](SkipLeaguePanel& p) {
            if (engine::GameObject* column = screen_parts::object(p, "btns"))
                column->setActive(!column->activeSelf());
        }));
    }
    for (const auto& button : buttons) {
        // The member pointer is copied into the handler because the table is local to awake and
        // gone when a tap comes.
        auto action = button.second;
        if (auto* b = screen_parts::part<engine::Button>(*this, button.first))
            b->onClick.add(whileAlive(panel, [action](SkipLeague& p) { (p.*action)(); }));
    }
}
