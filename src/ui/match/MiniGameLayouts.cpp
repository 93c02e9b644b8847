/*
 * Connects the mini-games' kick displays and result screens to the layout loader. The loader comes
 * from EconomyLayouts, and the components are added to it on the first request through of(). Each
 * registered function then fills a component's references from the attributes its layout gives.
 */
#include "ui/match/MiniGameLayouts.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/match/MiniGameKickUI.h"
#include "ui/match/MiniGameResultView.h"

using engine::LayoutAttributes;

namespace {

// A missing attribute keeps the reference the field already holds, so a layout may name only some
// of the parts.
template <class T>
engine::Ref<T> ref(LayoutAttributes& a, std::string_view name, const engine::Ref<T>& fallback) {
    return a.has(name) ? engine::Ref<T>(a.component<T>(name)) : fallback;
}

void result(MiniGameResultView& c, LayoutAttributes& a) {
    c.closeBtn = ref(a, "closeBtn", c.closeBtn);
    c.gplayBtn = ref(a, "gplayBtn", c.gplayBtn);
    c.pointsTxt = ref(a, "pointsTxt", c.pointsTxt);
    c.coinTxt = ref(a, "coinTxt", c.coinTxt);
    if (a.has("newObj")) c.newObj = a.object("newObj");
}

void points(PointsKickUI& c, LayoutAttributes& a) {
    c.pointsTxt = ref(a, "pointsTxt", c.pointsTxt);
    c.chancesTxt = ref(a, "chancesTxt", c.chancesTxt);
}

void registerMiniGames(engine::Layouts& l) {
    l.registerComponent<CoinKickUI>("CoinKickUI", points);
    l.registerComponent<DartKickUI>("DartKickUI", points);
    l.registerComponent<TrainingKickUI>("TrainingKickUI", [](TrainingKickUI& c, LayoutAttributes& a) {
        // Dots are appended in the order the layout lists them.
        if (a.has("dots"))
            for (engine::GameObject* o : readObjects(a, "dots"))
                c.dots.emplace_back(o->getComponent<engine::Image>());
    });
    l.registerComponent<KickCoinResultView>("KickCoinResultView", result);
    l.registerComponent<KickDartResultView>("KickDartResultView", result);
}

}  // namespace

engine::Layouts& MiniGameLayouts::of(engine::World& world) {
    engine::Layouts& layouts = EconomyLayouts::of(world);
    // This one name stands for the whole set: it has to stay among those registerMiniGames adds,
    // or every call would register them all again.
    if (!layouts.hasComponent("KickCoinResultView")) registerMiniGames(layouts);
    return layouts;
}
