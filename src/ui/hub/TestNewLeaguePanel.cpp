/*
 * Binds the scene's buttons to the TestNewLeague on the same object and marks the chosen result by
 * colour. The action buttons call TestNewLeague directly, while the four result buttons go through
 * choose, which sets dp, tells TestNewLeague and recolours the row.
 */
#include "ui/hub/TestNewLeaguePanel.h"

#include <string>
#include <utility>

#include "career/TestNewLeague.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/ScreenParts.h"

namespace {

// The position is the value stored in dp: 0 is random, 1 win, 2 draw, 3 lose. Reordering the names
// changes what each button selects.
constexpr const char* kChoices[] = {"result/randomBtn", "result/winBtn", "result/drawBtn", "result/loseBtn"};
constexpr engine::Color kChosen{0.18f, 0.55f, 0.34f, 1};
constexpr engine::Color kOther{0.12f, 0.29f, 0.45f, 1};

}  // namespace

void TestNewLeaguePanel::awake() {
    auto* panel = getComponent<TestNewLeague>();
    if (!panel) panel = gameObject()->addComponent<TestNewLeague>();
    const std::pair<const char*, void (TestNewLeague::*)()> buttons[] = {
        {"btns/nextMatchBtn", &TestNewLeague::simNextMatch},
        {"btns/allMatchesBtn", &TestNewLeague::simAllLeftMatchs},
        {"btns/nextSeasonBtn", &TestNewLeague::nextSeason},
        {"btns/autoRunBtn", &TestNewLeague::autoRunLeague},
        {"btns/tableBtn", &TestNewLeague::showCurrentTable},
        {"btns/fixtureBtn", &TestNewLeague::showFixture},
        {"btns/cupFixtureBtn", &TestNewLeague::showLeagueCupFixtrues},
        {"btns/cupTableBtn", &TestNewLeague::showLeagueCupTable},
    };
    for (const auto& button : buttons) {
        // Copied for the handler, which outlives the local table.
        auto action = button.second;
        if (auto* b = screen_parts::part<engine::Button>(*this, button.first))
            b->onClick.add(whileAlive(panel, [action](TestNewLeague& p) { (p.*action)(); }));
    }
    for (int dp = 0; dp < 4; ++dp) {
        if (auto* b = screen_parts::part<engine::Button>(*this, kChoices[dp]))
            b->onClick.add(whileAlive(this, [dp](TestNewLeaguePanel& p) { p.choose(dp); }));
    }
}

// Passes the dp already held through choose, so the colours match it from the start;
// onResultChange runs then too.
void TestNewLeaguePanel::start() {
    if (auto* panel = getComponent<TestNewLeague>()) choose(panel->dp);
}

void TestNewLeaguePanel::choose(int dp) {
    if (auto* panel = getComponent<TestNewLeague>()) {
        panel->dp = dp;
        panel->onResultChange();
    }
    // Every button is repainted, which clears the earlier choice; a dp outside 0 to 3 would leave
    // none marked.
    for (int i = 0; i < 4; ++i)
        if (auto* image = screen_parts::part<engine::Image>(*this, kChoices[i]))
            image->color = i == dp ? kChosen : kOther;
}
