/*
 * Tells the layout loader which component class each name in a layout stands for, and how the
 * layout's attributes reach its fields. Callers go through HubLayouts::of, which starts from the
 * economy family's loader and adds the hub's names to that same object on first use. registerHub
 * does the adding and calls the smaller groups for transfers, the more page, the player screens
 * and the guide. A component missing from these lists has no name here for a hub layout to use, so
 * a new screen needs its line in one of them.
 */
#include "ui/hub/HubLayouts.h"

#include "engine/core/World.h"
#include "engine/ui/Layouts.h"
#include "ui/career/ChooseFirstClubView.h"
#include "ui/career/ChooseNationView.h"
#include "ui/career/ChooseTeamView.h"
#include "ui/career/ContractResultView.h"
#include "ui/career/ContractView.h"
#include "ui/career/CupResultView.h"
#include "ui/career/FirstContractView.h"
#include "ui/career/FixtureRender.h"
#include "ui/career/FixtureView.h"
#include "ui/career/HistoryView.h"
#include "ui/career/LeagueRenderForTransfer.h"
#include "ui/career/LeagueResultView.h"
#include "ui/career/LoginGPlayView.h"
#include "ui/career/NegotiateView.h"
#include "ui/career/OfferListView.h"
#include "ui/career/OfferRender.h"
#include "ui/career/ScorerRender.h"
#include "ui/career/ScorerView.h"
#include "ui/career/ShowWhenNewOffer.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamRenderForTransfer.h"
#include "ui/career/TeamStars.h"
#include "ui/career/TransferView.h"
#include "ui/economy/EconomyLayouts.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/hub/ChooseLangView.h"
#include "ui/hub/DailyAwardResultView.h"
#include "ui/hub/DayRender.h"
#include "ui/hub/DragToSlideView.h"
#include "ui/hub/FeedbackView.h"
#include "ui/hub/HubSection.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/MainBaseView.h"
#include "ui/hub/MainView.h"
#include "ui/hub/MainViewTab.h"
#include "ui/hub/MoreView.h"
#include "ui/hub/NextMatchView.h"
#include "ui/hub/PlayerScreensLayouts.h"
#include "ui/hub/PreRateView.h"
#include "ui/hub/RateAlert.h"
#include "ui/hub/SaveSlotRender.h"
#include "ui/hub/SettingView.h"
#include "ui/hub/SkipLeaguePanel.h"
#include "ui/hub/SlotsView.h"
#include "ui/hub/TabStatus.h"
#include "ui/hub/TempSettingView.h"
#include "ui/hub/TestNewLeaguePanel.h"
#include "ui/tutorial/FirstKickDoneView.h"
#include "ui/tutorial/GuideLayouts.h"
#include "ui/tutorial/SkipTutoView.h"
#include "ui/tutorial/TutoAlert.h"
#include "ui/tutorial/TutoView.h"

namespace {

// Gives configureARender the two-argument shape that registerComponent takes as its configure
// step, with the cell's exact type filled in. Naming cell<OfferRender>, for example, yields a
// plain function for that one class, so cells without attributes of their own need no lambda each.
template <class T>
void cell(T& c, engine::LayoutAttributes& a) {
    configureARender(c, a);
}

// The views and the marker take a name alone, while the three renders also pass cell, so that
// their attributes go through configureARender. A render registered without it would skip that
// step.
void registerTransfers(engine::Layouts& l) {
    l.registerComponent<OfferListView>("OfferListView");
    l.registerComponent<OfferRender>("OfferRender", cell<OfferRender>);
    l.registerComponent<ShowWhenNewOffer>("ShowWhenNewOffer");
    l.registerComponent<TransferView>("TransferView");
    l.registerComponent<ChooseTeamView>("ChooseTeamView");
    l.registerComponent<TeamRenderForTransfer>("TeamRenderForTransfer", cell<TeamRenderForTransfer>);
    l.registerComponent<LeagueRenderForTransfer>("LeagueRenderForTransfer", cell<LeagueRenderForTransfer>);
}

// The more page and the screens it opens.
void registerMorePage(engine::Layouts& l) {
    l.registerComponent<MoreView>("MoreView");
    l.registerComponent<SettingView>("SettingView");
    l.registerComponent<ChooseLangView>("ChooseLangView");
    // LangRender is the one entry of this group with a configure step; the others are registered
    // by name alone.
    l.registerComponent<LangRender>("LangRender", cell<LangRender>);
    l.registerComponent<FeedbackView>("FeedbackView");
    l.registerComponent<RateAlert>("RateAlert");
    l.registerComponent<PreRateView>("PreRateView");
    l.registerComponent<TempSettingView>("TempSettingView");
}

// Adds every hub name in one go, the groups it calls included. The strings are what layouts refer
// to, so renaming a class leaves its layouts working only while the string here stays the same.
// LeagueMainView has a second role: HubLayouts::of looks for that name to tell whether this has
// already run.
void registerHub(engine::Layouts& l) {
    l.registerComponent<LeagueMainView>("LeagueMainView");
    l.registerComponent<MainViewTab>("MainViewTab");
    l.registerComponent<MainBaseView>("MainBaseView");
    l.registerComponent<ChallengeView>("ChallengeView");
    l.registerComponent<ClickCreateView>("ClickCreateView");
    // The name has to be in the field before the section wakes, because HubSection::awake reads it
    // once and builds nothing when it is empty. The component keeps its own string, independent of
    // the attributes it was read from.
    l.registerComponent<HubSection>("HubSection", [](HubSection& c, engine::LayoutAttributes& a) {
        c.layout = std::string(a.string("layout"));
    });
    registerPlayerScreens(l);
    l.registerComponent<MainView>("MainView");
    l.registerComponent<SkipLeaguePanel>("SkipLeaguePanel");
    l.registerComponent<TestNewLeaguePanel>("TestNewLeaguePanel");
    l.registerComponent<DragToSlideView>("DragToSlideView");
    l.registerComponent<TabStatus>("TabStatus");
    l.registerComponent<NextMatchView>("NextMatchView");
    l.registerComponent<TeamStars>("TeamStars");
    l.registerComponent<SlotsView>("SlotsView");
    l.registerComponent<ChooseNationView>("ChooseNationView");
    l.registerComponent<NationRender>("NationRender", cell<NationRender>);
    l.registerComponent<LoginGPlayView>("LoginGPlayView");
    l.registerComponent<ChooseFirstClubView>("ChooseFirstClubView");
    l.registerComponent<ClubRender>("ClubRender", cell<ClubRender>);
    l.registerComponent<FirstContractView>("FirstContractView");
    l.registerComponent<HistoryView>("HistoryView");
    l.registerComponent<HistoryRender>("HistoryRender", cell<HistoryRender>);
    l.registerComponent<NewsView>("NewsView");
    l.registerComponent<TutoView>("TutoView");
    l.registerComponent<TutoAlert>("TutoAlert");
    l.registerComponent<SkipTutoView>("SkipTutoView");
    l.registerComponent<SkipTutoBtn>("SkipTutoBtn");
    l.registerComponent<FirstKickDoneView>("FirstKickDoneView");
    // This one has its own attributes and does not go through configureARender. Each read is
    // handed the field's present value beside the attribute's name, and the result is written back
    // to the same field.
    l.registerComponent<SaveSlotRender>("SaveSlotRender", [](SaveSlotRender& c, engine::LayoutAttributes& a) {
        c.dex = a.integer("dex", c.dex);
        c.haveDataColor = a.color("haveDataColor", c.haveDataColor);
        c.noDataColor = a.color("noDataColor", c.noDataColor);
    });
    l.registerComponent<TableView>("TableView");
    l.registerComponent<TableRender>("TableRender", cell<TableRender>);
    l.registerComponent<LeagueResultView>("LeagueResultView");
    l.registerComponent<CupResultView>("CupResultView");
    l.registerComponent<ContractResultView>("ContractResultView");
    l.registerComponent<ContractView>("ContractView");
    l.registerComponent<NegotiateView>("NegotiateView");
    l.registerComponent<FixtureView>("FixtureView");
    // A list cell with extra colours: configureARender is called by hand first, as cell would do,
    // and then the three result colours are read. Dropping that first call would lose the settings
    // shared with the other cells.
    l.registerComponent<FixtureRender>("FixtureRender", [](FixtureRender& c, engine::LayoutAttributes& a) {
        configureARender(c, a);
        c.winColor = a.color("winColor", c.winColor);
        c.drawColor = a.color("drawColor", c.drawColor);
        c.loseColor = a.color("loseColor", c.loseColor);
    });
    l.registerComponent<ScorerView>("ScorerView");
    l.registerComponent<ScorerRender>("ScorerRender", cell<ScorerRender>);
    l.registerComponent<DailyAwardResultView>("DailyAwardResultView");
    l.registerComponent<DayRender>("DayRender", cell<DayRender>);
    // Called from here rather than from HubLayouts::of, so that the single check there covers
    // these groups as well.
    registerTransfers(l);
    registerMorePage(l);
    registerGuideComponents(l);
}

}  // namespace

// Returns the economy family's own loader, not a separate one, so a hub layout can name components
// of both families.
engine::Layouts& HubLayouts::of(engine::World& world) {
    // The hub's pages hold the economy's sections and badge.
    engine::Layouts& layouts = EconomyLayouts::of(world);
    // Makes repeated calls cheap: the first one for a loader registers everything, and later ones
    // find the name and return at once. If registerHub stopped adding this name, each call would
    // register the whole list again.
    if (!layouts.hasComponent("LeagueMainView")) registerHub(layouts);
    return layouts;
}
