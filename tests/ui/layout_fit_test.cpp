// Every layout fits every screen: laid out headless at 16:9, 4:3 and a tall phone's 19.5:9, with the top
// bar and the kick scene's own controls where the game shows them together, no two visible texts lie on
// each other, no text overflows its rectangle, no control lies on another, on a text or under the top bar,
// and nothing a player sees or taps leaves the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LayoutSurvey.h"
#include "ScreenFixture.h"
#include "career/K4REventsManager.h"
#include "career/K4RLeagueMatch.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "levelgen/LeagueMatchStart.h"
#include "ui/career/ChooseNationView.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/EventMatchView.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/TopBar.h"
#include "ui/hub/HubLayouts.h"
#include "ui/hub/HubSceneTest.h"
#include "ui/hub/MainBaseView.h"
#include "ui/match/KickEndView.h"
#include "ui/match/KickSceneUI.h"
#include "ui/match/MiniGameLayouts.h"
#include "ui/match/PrepareMatchView.h"
#include "ui/match/ReviveCDView.h"
#include "ui/tutorial/FirstKickDoneView.h"

namespace {

using layout_survey::Fault;

struct Shape {
    const char* name;
    int width, height;
};
const Shape kShapes[] = {{"16:9", 1920, 1080}, {"4:3", 1440, 1080}, {"19.5:9", 2340, 1080}};

// Screens shown where the top bar is not: before a career exists, in the kick scene, in the title scene,
// customisation, which hides the bar while it is open, and the shop, which shows only inside the hub's
// shop page and the quick shop. Screens drawn above the bar (a sort order of its own or more) cover it
// and are laid out alone too.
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
                                              "ui/test/TestNewLeague",
                                              "ui/upgrade/ShopView"};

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

// Where a rule finds what the screen means to show: the fault's two names end as written (either way
// round; an empty one matches anything).
struct Allowed {
    const char* a;
    const char* b;
    const char* why;
};
const Allowed kAllowed[] = {
    {"/bg", "",
     "a pop-up's backdrop covers the screen under its panel and the top bar and takes the taps beside "
     "the panel"},
    {"BoostItemRender/cellBtn", "",
     "the whole item cell toggles the item; its buy and description buttons sit on it and take their own "
     "taps"},
};

bool endsWith(const std::string& s, const char* end) {
    const std::string e(end);
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool allowed(const Fault& f) {
    for (const Allowed& x : kAllowed) {
        const bool straight = endsWith(f.a, x.a) && (!*x.b || endsWith(f.b, x.b));
        const bool turned = endsWith(f.b, x.a) && (!*x.b || endsWith(f.a, x.b));
        if (straight || turned) return true;
    }
    return false;
}

// The list that shows each cell layout: the screen and the list's object, read from the layouts' lists.
std::map<std::string, std::string> listScreens() {
    std::map<std::string, std::string> out;
    for (const std::string& path : layout_survey::gameLayouts()) {
        std::ifstream in(engine::Assets::resolve(engine::Layouts::assetOf(path)));
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        static const std::regex list(R"re(renderTemplate="([^"]+)")re");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), list); m != std::sregex_iterator(); ++m)
            out.emplace((*m)[1], path);
    }
    return out;
}

class LayoutFit : public ScreenTest {
protected:
    ~LayoutFit() override { engine::Screen::reset(); }

    static constexpr int kTopBarOrder = 50;  // the bar's canvas

    engine::GameObject* make(const std::string& path, engine::Transform* parent = nullptr) {
        engine::GameObject* root = engine::Layouts::of(world).instantiate(path, parent);
        EXPECT_NE(root, nullptr) << path;
        return root;
    }

    // What is laid out to judge a layout, and whose faults count.
    struct Laid {
        std::vector<engine::GameObject*> made;           // destroyed afterwards
        std::vector<const engine::GameObject*> screens;  // surveyed together
        std::string only;                                // when set, faults of this name's part only
    };

    // A cell in the list that shows it, every object above the list shown; any other layout without a
    // canvas (a page's section) on a canvas of its own; a screen with the top bar and the kick's
    // controls where the game shows them together.
    Laid layOut(const std::string& path, const std::vector<std::string>& hidden) {
        Laid laid;
        static const std::map<std::string, std::string> lists = listScreens();
        if (const auto list = lists.find(path); list != lists.end()) {
            engine::GameObject* screen = make(list->second);
            if (!screen) return laid;
            laid.made = {screen};
            laid.screens = {screen};
            for (SimpleVList* l : screen->getComponentsInChildren<SimpleVList>(true)) {
                if (l->renderTemplate != path) continue;
                for (engine::Transform* t = l->transform(); t; t = t->parent())
                    t->gameObject()->setActive(true);
                if (engine::GameObject* cell = make(path, l->transform()))
                    laid.only = layout_survey::pathOf(cell->transform(), nullptr);
                break;
            }
            return laid;
        }
        engine::GameObject* root = make(path);
        if (!root) return laid;
        laid.made = {root};
        laid.screens = {root};
        for (const std::string& part : hidden) {
            engine::Transform* t = root->transform()->find(part);
            EXPECT_NE(t, nullptr) << path << ": no " << part;
            if (t) t->gameObject()->setActive(false);
        }
        const auto* canvas = root->getComponent<engine::Canvas>();
        if (!canvas) {
            engine::GameObject* holder = world.createObject("Canvas");
            engine::UiSystem::ensureRect(*holder);
            holder->addComponent<engine::Canvas>();
            root->transform()->setParent(holder->transform(), false);
            laid.made = {holder};
        }
        if (canvas && canvas->sortingOrder < kTopBarOrder && !kWithoutTopBar.contains(path)) {
            laid.made.push_back(make(TopBar::LAYOUT));
            laid.screens.push_back(laid.made.back());
        }
        if (kOverTheKick.contains(path)) {
            laid.made.push_back(make(KickSceneUI::LAYOUT));
            laid.screens.push_back(laid.made.back());
        }
        return laid;
    }
};

bool about(const Fault& f, const std::string& part) {
    const auto in = [&](const std::string& name) { return name == part || name.rfind(part + "/", 0) == 0; };
    return part.empty() || in(f.a) || in(f.b);
}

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
                const Laid laid = layOut(path, hidden);
                // A text its screen fills shows something there; a field shows its placeholder until typed
                // in.
                for (engine::GameObject* o : laid.made)
                    for (engine::Text* t : o->getComponentsInChildren<engine::Text>())
                        if (t->text().empty() && !t->getComponentInParent<engine::InputField>())
                            t->setText("0");
                engine::UiSystem::of(world).updateLayout();
                for (const Fault& f : layout_survey::faults(layout_survey::survey(world, laid.screens)))
                    if (!allowed(f) && about(f, laid.only))
                        found[path + ": " + f.describe()].insert(shape.name);
                for (engine::GameObject* o : laid.made)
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

// The screens a new player meets, as the game shows them with a career: each judged where it comes to rest,
// with the top bar and the kick's own controls where they show with it.
class ScreensInPlay : public HubSceneTest {
protected:
    void SetUp() override {
        HubSceneTest::SetUp();
        EventsPartView::resetStatics();
        FreeKickMatchPart::resetStatics();
        ReviveCDView::resetStatics();
    }
    void TearDown() override {
        EventsPartView::resetStatics();
        FreeKickMatchPart::resetStatics();
        ReviveCDView::resetStatics();
        HubSceneTest::TearDown();
    }
    // A first season at its first round, as a new player's career is: the hub's start-up gifts given.
    void freshCareer() {
        K4RGlobalStatusVO& c = newCareer();
        c.energy = 12;
        c.givenFreeGems = c.freeRefillEnergy = c.shownTransferWindowHint = true;
    }
    engine::GameObject* root(const char* name) const { return world->find(name); }
    engine::GameObject* topBar() const {
        return TopBar::instance() ? TopBar::instance()->gameObject() : nullptr;
    }
    // The rules these screens break as they show now.
    std::vector<std::string> faultsNow(const std::vector<const engine::GameObject*>& screens) {
        engine::Canvas::forceUpdateCanvases();
        std::vector<std::string> out;
        for (const Fault& f : layout_survey::faults(layout_survey::survey(*world, screens)))
            if (!allowed(f)) out.push_back(f.describe());
        return out;
    }
    void expectFits(const std::string& what, const std::vector<const engine::GameObject*>& screens) {
        for (const engine::GameObject* s : screens)
            ASSERT_NE(s, nullptr) << what;
        for (const std::string& f : faultsNow(screens))
            ADD_FAILURE() << what << ": " << f;
    }
    // The same every fifth of a second for twenty seconds of play, each fault told once.
    void expectFitsAsTheyMove(const std::string& what,
                              const std::vector<const engine::GameObject*>& screens) {
        for (const engine::GameObject* s : screens)
            ASSERT_NE(s, nullptr) << what;
        std::set<std::string> found;
        for (int step = 0; step < 100; ++step, seconds(0.2f))
            for (const std::string& f : faultsNow(screens))
                found.insert(f);
        for (const std::string& f : found)
            ADD_FAILURE() << what << " as its figures move: " << f;
    }
};

TEST_F(ScreensInPlay, TheHubsPagesCustomisationTheEventListAndThePreparationFitEveryScreen) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        engine::Screen::setSize(shape.width, shape.height);
        freshCareer();
        enterHub();
        seconds(1);
        for (int tab = 0; tab < 5; ++tab) {
            driver->click("LeagueMainView/tabBar/tab" + std::to_string(tab));
            seconds(1.5f);
            expectFits(std::string("hub page ") + std::to_string(tab), {root("LeagueMainView"), topBar()});
        }
        // The player page's and the match page's figures greet and then idle, arms out at times: judged as
        // they move.
        for (int tab : {2, 1}) {
            driver->click("LeagueMainView/tabBar/tab" + std::to_string(tab));
            seconds(1.5f);
            expectFitsAsTheyMove("hub page " + std::to_string(tab), {root("LeagueMainView"), topBar()});
        }
        driver->click("LeagueMainView/pages/PlayerPage/PlayerStatusView/figure/customBtn");
        seconds(1);
        expectFitsAsTheyMove("customisation", {root("CustomPlayerView")});
        driver->click("CustomPlayerView/closeBtn");
        seconds(1);
        driver->click("LeagueMainView/tabBar/tab3");
        seconds(1.5f);
        driver->click(std::string("LeagueMainView/pages/ChallengeView/") + ChallengeView::EVENTS_BTN);
        seconds(1);
        expectFits("the event list", {root("EventMatchView"), topBar()});
        world->destroy(root("EventMatchView"));
        world->runFrames(1);
        driver->click("LeagueMainView/tabBar/tab2");
        seconds(1.5f);
        driver->click("LeagueMainView/pages/NextMatchView/noramlView/nextMatchBtn");
        seconds(1);
        expectFits("the preparation", {root("PrepareMatchView"), topBar()});
        world->loadScene(SceneNames::SLOTS_SCENE);
        world->runFrames(2);
    }
}

TEST_F(ScreensInPlay, TheReviveOfferAndTheKickEndFitEveryScreen) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        engine::Screen::setSize(shape.width, shape.height);
        freshCareer();
        ASSERT_TRUE(K4RGlobalCookie::saveCurrentLeague());
        LeagueMatchStart::create(*sim().getNextEnableMatch(true), {});
        kick(freeKick());
        ReviveCDView::create([](bool) {});
        seconds(1);
        expectFits("the revive offer", {root("ReviveCDView"), topBar(), root("KickSceneUI")});
        world->destroy(root("ReviveCDView"));
        world->runFrames(2);
        K4RLeagueMatch::instance()->isWinArr.push_back(false);
        KickEndView::create([] {}, [] {}, false);
        seconds(1);
        expectFits("the kick end", {root("KickEndView"), root("KickSceneUI")});
        world->destroy(root("KickEndView"));
        world->runFrames(2);
    }
}

// The first run's "Well done!" fades over the scene the start-up loads next; the nation list that scene
// opens comes in once it has gone, never under it.
TEST_F(ScreensInPlay, WellDoneHasGoneBeforeTheNationListSlidesIn) {
    Cookie::setIsTutoDone(false);
    FirstKickDoneView::create([this] { world->loadScene(SceneNames::INIT_SCENE); });
    seconds(FirstKickDoneView::DONE_AFTER);
    ASSERT_NE(root("FirstKickDoneView"), nullptr);
    bool nations = false;
    for (int frame = 0; frame < 90; ++frame) {
        world->step();
        nations = nations || root("ChooseNationView");
        if (!root("ChooseNationView")) continue;
        const engine::GameObject* done = root("FirstKickDoneView");
        const layout_survey::Survey s = layout_survey::survey(
            *world, done ? std::vector<const engine::GameObject*>{root("ChooseNationView"), done}
                         : std::vector<const engine::GameObject*>{root("ChooseNationView")});
        for (const Fault& f : layout_survey::crossScreenFaults(s))
            ADD_FAILURE() << "frame " << frame << ": " << f.describe();
    }
    EXPECT_TRUE(nations) << "the start-up opened the nation list";
    EXPECT_EQ(root("FirstKickDoneView"), nullptr);
    expectFits("the nation list", {root("ChooseNationView")});
}

}  // namespace
