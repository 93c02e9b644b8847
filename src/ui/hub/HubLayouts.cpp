#include "ui/hub/HubLayouts.h"

#include "engine/core/World.h"
#include "engine/ui/Layouts.h"
#include "ui/career/TableView.h"
#include "ui/career/TeamStars.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/hub/DragToSlideView.h"
#include "ui/hub/LeagueMainView.h"
#include "ui/hub/MainBaseView.h"
#include "ui/hub/MainViewTab.h"
#include "ui/hub/NextMatchView.h"
#include "ui/hub/SaveSlotRender.h"
#include "ui/hub/SlotsView.h"
#include "ui/hub/TabStatus.h"

namespace {

void registerHub(engine::Layouts& l) {
    l.registerComponent<LeagueMainView>("LeagueMainView");
    l.registerComponent<MainViewTab>("MainViewTab");
    l.registerComponent<MainBaseView>("MainBaseView");
    l.registerComponent<ChallengeView>("ChallengeView");
    l.registerComponent<ClickCreateView>("ClickCreateView");
    l.registerComponent<DragToSlideView>("DragToSlideView");
    l.registerComponent<TabStatus>("TabStatus");
    l.registerComponent<NextMatchView>("NextMatchView");
    l.registerComponent<TeamStars>("TeamStars");
    l.registerComponent<SlotsView>("SlotsView");
    l.registerComponent<SaveSlotRender>("SaveSlotRender", [](SaveSlotRender& c, engine::LayoutAttributes& a) {
        c.dex = a.integer("dex", c.dex);
        c.haveDataColor = a.color("haveDataColor", c.haveDataColor);
        c.noDataColor = a.color("noDataColor", c.noDataColor);
    });
    l.registerComponent<TableView>("TableView");
    l.registerComponent<TableRender>(
        "TableRender", [](TableRender& c, engine::LayoutAttributes& a) { configureARender(c, a); });
}

}  // namespace

engine::Layouts& HubLayouts::of(engine::World& world) {
    engine::Layouts& layouts = UiLayouts::of(world);
    if (!layouts.hasComponent("LeagueMainView")) registerHub(layouts);
    return layouts;
}

void HubLayouts::registerHere() {
    if (engine::World* w = engine::World::current()) of(*w);
}

engine::GameObject* HubLayouts::instantiate(std::string_view path, engine::Transform* parent) {
    registerHere();
    return UiLayouts::instantiate(path, parent);
}
