// Every layout fits every screen: laid out headless at 16:9, 4:3 and a tall phone's 19.5:9, with the top
// bar and the kick scene's own controls where the game shows them together, no two visible texts lie on
// each other, no text overflows its rectangle, no control lies on another, on a text or under the top bar,
// and nothing a player sees or taps leaves the screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LayoutSurvey.h"
#include "ScreenFixture.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/TopBar.h"
#include "ui/hub/HubLayouts.h"
#include "ui/match/KickSceneUI.h"
#include "ui/match/MiniGameLayouts.h"

namespace {

using layout_survey::Fault;

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"19.5:9", 2340, 1080}};

// Screens shown where the top bar is not: before a career exists, in the kick scene, in the title scene,
// and customisation, which hides the bar while it is open. Screens drawn above the bar (a sort order of
// its own or more) cover it and are laid out alone too.
const std::set<std::string> kWithoutTopBar = {"ui/SlotsView",
                                              "ui/league/ChooseNationView",
                                              "ui/league/ChooseFirstClubView",
                                              "ui/league/FirstContractView",
                                              "ui/league/LoginGPlayView",
                                              "ui/league/KickSceneUI",
                                              "ui/league/KickEndView",
                                              "ui/league/CoinKickUI",
                                              "ui/league/DartKickUI",
                                              "ui/league/TrainingKickUI",
                                              "ui/ReplayUI",
                                              "ui/league/ReplayCDView",
                                              "ui/league/TutoView",
                                              "ui/league/SkipTutoView",
                                              "ui/league/ReviveCDViewForTraining",
                                              "ui/ChampionScene",
                                              "ui/league/CustomPlayerView",
                                              "ui/test/TestNewLeague"};

// Screens over a career match's kick, drawn with the kick's own controls.
const std::set<std::string> kOverTheKick = {"ui/league/ReviveCDView", "ui/league/KickEndView", "ui/ReplayUI"};

// Parts of a layout its screen never shows together: each entry is one way the screen shows it, with the
// objects named there hidden.
const std::map<std::string, std::vector<std::vector<std::string>>> kShownApart = {
    // One hub page at a time; a section's previous cell only while it slides out after a win.
    {"ui/league/LeagueMainView",
     {{"pages/PlayerPage", "pages/NextMatchView", "pages/ChallengeView", "pages/MorePage"},
      {"pages/ShopPage", "pages/NextMatchView", "pages/ChallengeView", "pages/MorePage"},
      {"pages/ShopPage", "pages/PlayerPage", "pages/ChallengeView", "pages/MorePage"},
      {"pages/ShopPage", "pages/PlayerPage", "pages/NextMatchView", "pages/MorePage",
       "pages/ChallengeView/events/EventsPartView/cells/preRender",
       "pages/ChallengeView/freeKick/FreeKickMatchPart/cells/preRender"},
      {"pages/ShopPage", "pages/PlayerPage", "pages/NextMatchView", "pages/ChallengeView"}}},
    {"ui/league/EventsPartView", {{"cells/preRender"}}},
    {"ui/league/FreeKickMatchPart", {{"cells/preRender"}}},
    // A talent not yet bought shows its price, a bought one its mark.
    {"ui/upgrade/TalentDetailView", {{"Panel/boughtBtn"}, {"Panel/obtainBtn"}}},
};

class LayoutFit : public ScreenTest {
protected:
    ~LayoutFit() override { engine::Screen::reset(); }

    static constexpr int kTopBarOrder = 50;  // the bar's canvas

    engine::GameObject* make(const std::string& path) {
        engine::GameObject* root = engine::Layouts::of(world).instantiate(path);
        EXPECT_NE(root, nullptr) << path;
        return root;
    }
};

TEST_F(LayoutFit, EveryLayoutFitsEveryScreen) {
    HubLayouts::of(world);
    MiniGameLayouts::of(world);
    std::map<std::string, std::set<std::string>> found;  // fault -> the shapes it shows at
    for (const Shape& shape : kShapes) {
        engine::Screen::setSize(shape.width, shape.height);
        for (const std::string& path : layout_survey::gameLayouts()) {
            const auto apart = kShownApart.find(path);
            const std::vector<std::vector<std::string>> ways =
                apart == kShownApart.end() ? std::vector<std::vector<std::string>>{{}} : apart->second;
            for (const std::vector<std::string>& hidden : ways) {
                engine::GameObject* root = make(path);
                if (!root) continue;
                std::vector<engine::GameObject*> made{root};
                std::vector<const engine::GameObject*> screens{root};
                const auto* canvas = root->getComponent<engine::Canvas>();
                if (!canvas) {
                    // A list cell or a section of a page: laid out on a canvas of its own.
                    engine::GameObject* holder = world.createObject("Canvas");
                    engine::UiSystem::ensureRect(*holder);
                    holder->addComponent<engine::Canvas>();
                    root->transform()->setParent(holder->transform(), false);
                    made = {holder};
                }
                for (const std::string& part : hidden) {
                    engine::Transform* t = root->transform()->find(part);
                    ASSERT_NE(t, nullptr) << path << ": no " << part;
                    t->gameObject()->setActive(false);
                }
                if (canvas && canvas->sortingOrder < kTopBarOrder && !kWithoutTopBar.contains(path)) {
                    made.push_back(make(TopBar::LAYOUT));
                    screens.push_back(made.back());
                }
                if (kOverTheKick.contains(path)) {
                    made.push_back(make(KickSceneUI::LAYOUT));
                    screens.push_back(made.back());
                }
                engine::UiSystem::of(world).updateLayout();
                for (const Fault& f : layout_survey::faults(layout_survey::survey(world, screens)))
                    found[path + ": " + f.describe()].insert(shape.name);
                for (engine::GameObject* o : made)
                    world.destroy(o);
                world.step();
            }
        }
    }
    for (const auto& [fault, shapes] : found) {
        std::string at;
        for (const std::string& s : shapes)
            at += (at.empty() ? "" : ", ") + s;
        ADD_FAILURE() << fault << " (" << at << ")";
    }
}

}  // namespace
