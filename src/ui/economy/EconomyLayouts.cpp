/*
 * Registers the economy screens' components with a world's layouts and fills their fields from
 * layout attributes. EconomyLayouts::of is the way in: it takes the world's UiLayouts and runs the
 * four register functions on it once. Each registration ties a component name to a type and, where
 * there is something to read, to a function that copies attributes into the fields. These
 * functions have to run before awake, because components such as ArcadeView bind their clicks
 * there to the buttons they then hold.
 */
#include "ui/economy/EconomyLayouts.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "ui/economy/ArcadeView.h"
#include "ui/economy/BuyGemRender.h"
#include "ui/economy/CDTicker.h"
#include "ui/economy/ChallengeSections.h"
#include "ui/economy/EnergyRender.h"
#include "ui/economy/EventMatchRender.h"
#include "ui/economy/EventMatchResultView.h"
#include "ui/economy/EventMatchView.h"
#include "ui/economy/FreeGemRender.h"
#include "ui/economy/FreeKickMatchRender.h"
#include "ui/economy/FreeKickMatchResultView.h"
#include "ui/economy/ItemRender.h"
#include "ui/economy/PackRender.h"
#include "ui/economy/QuickShopView.h"
#include "ui/economy/RefillTime.h"
#include "ui/economy/ShopView.h"
#include "ui/economy/ShowWhenHaveNewTalent.h"
#include "ui/economy/TalentDetailView.h"
#include "ui/economy/TalentRender.h"
#include "ui/economy/TalentsView.h"
#include "ui/economy/TrainingRender.h"
#include "ui/economy/TrainingView.h"
#include "ui/economy/UnlimitedEnergyUI.h"
#include "ui/framework/FrameworkLayouts.h"
#include "ui/framework/UISlideEffect.h"

using engine::LayoutAttributes;

namespace {

// An attribute the layout leaves out keeps the value the field already has, which is why callers
// pass the field itself as the fallback. Without "buyBtn", for example, c.buyBtn is assigned its
// own old value.
template <class T>
engine::Ref<T> ref(LayoutAttributes& a, std::string_view name, const engine::Ref<T>& fallback) {
    return a.has(name) ? engine::Ref<T>(a.component<T>(name)) : fallback;
}

// Unlike ref there is no fallback: a missing attribute sets the field to null, whatever it held
// before. Code that uses such a field has to check it, as KickDartPart does with lockedObj.
engine::Ref<engine::GameObject> object(LayoutAttributes& a, std::string_view name) {
    return a.has(name) ? engine::Ref<engine::GameObject>(a.object(name)) : nullptr;
}

void registerShop(engine::Layouts& l) {
    l.registerComponent<EnergyRender>("EnergyRender", [](EnergyRender& c, LayoutAttributes& a) {
        // The cells that use configureARender call it before they read their own attributes, so a
        // field set by both ends up with the value read here.
        configureARender(c, a);
        c.buyBtn = ref(a, "buyBtn", c.buyBtn);
        c.adBtn = ref(a, "adBtn", c.adBtn);
        c.priceTxt = ref(a, "priceTxt", c.priceTxt);
        c.refillTxt = ref(a, "refillTxt", c.refillTxt);
        // The layout names the kind of offer by one of these three words, and the cell's present
        // type is passed as the default. A new enum value needs its word added here before a
        // layout can use it.
        c.type = a.choice<BuyEnergyEnum>(
            "type", {{"ONE", BuyEnergyEnum::ONE}, {"FULL", BuyEnergyEnum::FULL}, {"ADS", BuyEnergyEnum::ADS}},
            c.type);
    });
    l.registerComponent<RefillTime>("RefillTime",
                                    [](RefillTime& c, LayoutAttributes& a) { c.txt = ref(a, "txt", c.txt); });
    l.registerComponent<UnlimitedEnergyUI>("UnlimitedEnergyUI",
                                           [](UnlimitedEnergyUI& c, LayoutAttributes& a) {
                                               // Cleared to null if the layout doesn't name it,
                                               // while the text below keeps its old value.
                                               c.childPart = object(a, "childPart");
                                               c.leftTimeTxt = ref(a, "leftTimeTxt", c.leftTimeTxt);
                                           });
    l.registerComponent<ShopView>("ShopView", [](ShopView& c, LayoutAttributes& a) {
        // The five parts are looked up separately, so a layout may name just some of them; the
        // others become null.
        c.coinPart = object(a, "coinPart");
        c.itemPart = object(a, "itemPart");
        c.energyPart = object(a, "energyPart");
        c.gemPart = object(a, "gemPart");
        c.otherPart = object(a, "otherPart");
        c.topDex = a.integer("topDex", c.topDex);
    });
    // Registered by name alone: no attribute is read for it here, so a field that should come from
    // the layout needs a configuring function first.
    l.registerComponent<QuickShopView>("QuickShopView");
    l.registerComponent<ItemRender>("ItemRender", [](ItemRender& c, LayoutAttributes& a) {
        configureARender(c, a);
        c.btn = ref(a, "btn", c.btn);
        c.ownTxt = ref(a, "ownTxt", c.ownTxt);
        c.nameTxt = ref(a, "nameTxt", c.nameTxt);
        c.icon = ref(a, "icon", c.icon);
        c.priceTxt = ref(a, "priceTxt", c.priceTxt);
        c.descBtn = ref(a, "descBtn", c.descBtn);
    });
    l.registerComponent<PackRender>("PackRender", [](PackRender& c, LayoutAttributes& a) {
        configureARender(c, a);
        c.btn = ref(a, "btn", c.btn);
        c.amountTxt = ref(a, "amountTxt", c.amountTxt);
        c.nameTxt = ref(a, "nameTxt", c.nameTxt);
    });
    l.registerComponent<BuyGemRender>(
        "BuyGemRender", [](BuyGemRender& c, LayoutAttributes& a) { c.ownTxt = ref(a, "ownTxt", c.ownTxt); });
    l.registerComponent<FreeGemRender>("FreeGemRender");
}

void registerTalents(engine::Layouts& l) {
    l.registerComponent<TalentsView>("TalentsView");
    l.registerComponent<TalentRender>("TalentRender", [](TalentRender& c, LayoutAttributes& a) {
        configureARender(c, a);
        c.lockedObj = object(a, "lockedObj");
        c.icon = ref(a, "icon", c.icon);
        c.canObtainObj = object(a, "canObtainObj");
        // The colours take the component's own values as defaults, so a layout only names those it
        // wants to change.
        c.obtainedColor = a.color("obtainedColor", c.obtainedColor);
        c.notObtainedColor = a.color("notObtainedColor", c.notObtainedColor);
        c.bg = ref(a, "bg", c.bg);
        c.nameTxt = ref(a, "nameTxt", c.nameTxt);
    });
    l.registerComponent<TalentDetailView>("TalentDetailView", [](TalentDetailView& c, LayoutAttributes& a) {
        c.closeBtn = ref(a, "closeBtn", c.closeBtn);
        c.obtainBtn = ref(a, "obtainBtn", c.obtainBtn);
        // Read as a plain object although its name ends like a button's: here the field holds a
        // GameObject, and no Button component is looked up.
        c.boughtBtn = object(a, "boughtBtn");
        c.obtainedObj = object(a, "obtainedObj");
        c.unlockPart = object(a, "unlockPart");
        c.titleTxt = ref(a, "titleTxt", c.titleTxt);
        c.descTxt = ref(a, "descTxt", c.descTxt);
        c.unlockTxt = ref(a, "unlockTxt", c.unlockTxt);
        c.icon = ref(a, "icon", c.icon);
        c.lockedImg = object(a, "lockedImg");
        c.unlockImage = object(a, "unlockImage");
        c.effect = object(a, "effect");
        c.coinIcon = ref(a, "coinIcon", c.coinIcon);
        c.canObtainObj = object(a, "canObtainObj");
    });
    l.registerComponent<ShowWhenHaveNewTalent>("ShowWhenHaveNewTalent");
}

// Takes the base class by reference so that both result screens can share it. A new field of
// ChallengeResultView that comes from the layout is read here once for the two of them.
void result(ChallengeResultView& c, LayoutAttributes& a) {
    c.closeBtn = ref(a, "closeBtn", c.closeBtn);
    c.awardGemsTxt = ref(a, "awardGemsTxt", c.awardGemsTxt);
    // A screen without a coin award can leave this attribute out: the ref then stays as it was,
    // and the result screen skips a null text.
    c.awardCoinTxt = ref(a, "awardCoinTxt", c.awardCoinTxt);
    c.awardStarPointsTxt = ref(a, "awardStarPointsTxt", c.awardStarPointsTxt);
    c.resTxt = ref(a, "resTxt", c.resTxt);
}

void registerChallenges(engine::Layouts& l) {
    l.registerComponent<EventMatchRender>("EventMatchRender", [](EventMatchRender& c, LayoutAttributes& a) {
        configureARender(c, a);
        c.vsTxt = ref(a, "vsTxt", c.vsTxt);
        c.team1Txt = ref(a, "team1Txt", c.team1Txt);
        c.team2Txt = ref(a, "team2Txt", c.team2Txt);
        // Stars and flags are read differently: the stars as objects, which become null when left
        // out, the flags as components, which keep their old value.
        c.star1 = object(a, "star1");
        c.star2 = object(a, "star2");
        c.flag1 = ref(a, "flag1", c.flag1);
        c.flag2 = ref(a, "flag2", c.flag2);
        c.costCoinTxt = ref(a, "costCoinTxt", c.costCoinTxt);
        c.costEnergyTxt = ref(a, "costEnergyTxt", c.costEnergyTxt);
        c.awardStarPointsTxt = ref(a, "awardStarPointsTxt", c.awardStarPointsTxt);
        c.awardGemTxt = ref(a, "awardGemTxt", c.awardGemTxt);
        c.awardCoinTxt = ref(a, "awardCoinTxt", c.awardCoinTxt);
        c.doneObj = object(a, "doneObj");
        c.unlockStarObj = object(a, "unlockStarObj");
        c.playBtn = ref(a, "playBtn", c.playBtn);
    });
    l.registerComponent<FreeKickMatchRender>(
        "FreeKickMatchRender", [](FreeKickMatchRender& c, LayoutAttributes& a) {
            configureARender(c, a);
            c.nameTxt = ref(a, "nameTxt", c.nameTxt);
            c.costCoinTxt = ref(a, "costCoinTxt", c.costCoinTxt);
            c.costEnergyTxt = ref(a, "costEnergyTxt", c.costEnergyTxt);
            c.awardStarPointsTxt = ref(a, "awardStarPointsTxt", c.awardStarPointsTxt);
            c.awardGemTxt = ref(a, "awardGemTxt", c.awardGemTxt);
            // Two separate marks, one for this match and one for the whole series; each is null if
            // the layout has none.
            c.doneObj = object(a, "doneObj");
            c.allDoneObj = object(a, "allDoneObj");
            c.playBtn = ref(a, "playBtn", c.playBtn);
        });
    l.registerComponent<EventMatchView>("EventMatchView", [](EventMatchView& c, LayoutAttributes& a) {
        c.refreshTxt = ref(a, "refreshTxt", c.refreshTxt);
        c.eventsObj = object(a, "eventsObj");
        c.refreshBtn = ref(a, "refreshBtn", c.refreshBtn);
    });
    l.registerComponent<EventsPartView>("EventsPartView", [](EventsPartView& c, LayoutAttributes& a) {
        c.refreshTxt = ref(a, "refreshTxt", c.refreshTxt);
        c.titleTxt = ref(a, "titleTxt", c.titleTxt);
        // The attribute must name an object that carries the cell's component, since the section
        // calls setData on it and takes its GameObject for the slide.
        c.preRender = ref(a, "preRender", c.preRender);
        c.nowRender = ref(a, "nowRender", c.nowRender);
        // Both slides may be left out; the section checks each before use and then changes matches
        // without the movement.
        c.nowS = ref(a, "nowS", c.nowS);
        c.preS = ref(a, "preS", c.preS);
    });
    l.registerComponent<FreeKickMatchPart>("FreeKickMatchPart",
                                           [](FreeKickMatchPart& c, LayoutAttributes& a) {
                                               c.titleTxt = ref(a, "titleTxt", c.titleTxt);
                                               c.preRender = ref(a, "preRender", c.preRender);
                                               c.nowRender = ref(a, "nowRender", c.nowRender);
                                               c.nowS = ref(a, "nowS", c.nowS);
                                               c.preS = ref(a, "preS", c.preS);
                                           });
    // The shared function is passed as it is, which works because an EventMatchResultView converts
    // to its base class.
    l.registerComponent<EventMatchResultView>("EventMatchResultView", result);
    l.registerComponent<FreeKickMatchResultView>("FreeKickMatchResultView",
                                                 [](FreeKickMatchResultView& c, LayoutAttributes& a) {
                                                     // The common fields are filled first, then the one
                                                     // attribute that only this screen has.
                                                     result(c, a);
                                                     c.scoreBtn = ref(a, "scoreBtn", c.scoreBtn);
                                                 });
}

void registerPractice(engine::Layouts& l) {
    // "txt" may be left out: CDTicker's awake then takes the Text on its own object, but only
    // while the field is still empty.
    l.registerComponent<CDTicker>("CDTicker",
                                  [](CDTicker& c, LayoutAttributes& a) { c.txt = ref(a, "txt", c.txt); });
    l.registerComponent<ArcadeView>("ArcadeView", [](ArcadeView& c, LayoutAttributes& a) {
        // The numbers pair up: bestTxt1 and btn1 belong to the dart kick, bestTxt2 and btn2 to the
        // coin kick. Swapping them in a layout would show one game's score beside the other's
        // button.
        c.bestTxt1 = ref(a, "bestTxt1", c.bestTxt1);
        c.bestTxt2 = ref(a, "bestTxt2", c.bestTxt2);
        c.btn1 = ref(a, "btn1", c.btn1);
        c.btn2 = ref(a, "btn2", c.btn2);
    });
    l.registerComponent<KickDartPart>("KickDartPart", [](KickDartPart& c, LayoutAttributes& a) {
        c.kickBtn = ref(a, "kickBtn", c.kickBtn);
        c.lockedObj = object(a, "lockedObj");
        c.unlockDartTxt = ref(a, "unlockDartTxt", c.unlockDartTxt);
        // Null when the layout has none, and refreshView then shows no best score on iOS.
        c.bestPart = object(a, "bestPart");
        c.scoreBtn1 = ref(a, "scoreBtn1", c.scoreBtn1);
        c.scoreBtn2 = ref(a, "scoreBtn2", c.scoreBtn2);
        c.leaderboardPart1 = object(a, "leaderboardPart1");
        c.leaderboardPart2 = object(a, "leaderboardPart2");
    });
    l.registerComponent<TrainingView>("TrainingView", [](TrainingView& c, LayoutAttributes& a) {
        // The layout names an object but the field holds its transform, so neither helper fits.
        // When the attribute or the object is missing, listTrans is left alone.
        if (engine::GameObject* o = a.has("listTrans") ? a.object("listTrans") : nullptr)
            c.listTrans = o->transform();
    });
    // The group's index is its only attribute, and it keeps the component's default when the
    // layout gives none.
    l.registerComponent<TrainingGroupRender>(
        "TrainingGroupRender",
        [](TrainingGroupRender& c, LayoutAttributes& a) { c.groupDex = a.integer("groupDex", c.groupDex); });
    l.registerComponent<TrainingRender>("TrainingRender", [](TrainingRender& c, LayoutAttributes& a) {
        configureARender(c, a);
        c.txt = ref(a, "txt", c.txt);
        c.kickTypeTxt = ref(a, "kickTypeTxt", c.kickTypeTxt);
        // The images are appended in the order readObjects gives them, so the position in the
        // layout's list becomes the index in stars. Without the attribute the list stays as it is.
        if (a.has("stars"))
            for (engine::GameObject* o : readObjects(a, "stars"))
                c.stars.emplace_back(o->getComponent<engine::Image>());
        c.goodColor = a.color("goodColor", c.goodColor);
        c.badColor = a.color("badColor", c.badColor);
        c.doneColor = a.color("doneColor", c.doneColor);
    });
}

}  // namespace

// Can be called any number of times for a world, as the registrations are made only once for its
// layouts.
engine::Layouts& EconomyLayouts::of(engine::World& world) {
    engine::Layouts& layouts = UiLayouts::of(world);
    // One name stands for the whole set, so registerShop must go on registering "ShopView" under
    // exactly this name; otherwise each call would register everything again. A component added to
    // one of the four functions needs no check of its own.
    if (!layouts.hasComponent("ShopView")) {
        registerShop(layouts);
        registerTalents(layouts);
        registerChallenges(layouts);
        registerPractice(layouts);
    }
    return layouts;
}
