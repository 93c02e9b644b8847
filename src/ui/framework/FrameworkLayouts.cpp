/*
 * Ties the layout names of the framework's components to their types and copies layout attributes
 * into their fields. registerFrameworkComponents runs five groups of registrations, and the
 * lambdas in them share a few readers for curves, directions, vectors, object paths and component
 * handles. Most fields pass their present value as the fallback, so a default set in the class
 * holds until a layout names the attribute. The readers here report a bad curve name, path or
 * effect through the attributes' error() and carry on with the rest.
 */
#include "ui/framework/FrameworkLayouts.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/framework/ARender.h"
#include "ui/framework/AUtoSetCellSize.h"
#include "ui/framework/Alert.h"
#include "ui/framework/AsynLoadingView.h"
#include "ui/framework/BaseCanvas.h"
#include "ui/framework/BlockCanvas.h"
#include "ui/framework/BlockEye.h"
#include "ui/framework/DragTarget.h"
#include "ui/framework/Dragable.h"
#include "ui/framework/FakeLoading.h"
#include "ui/framework/FlashText.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/KeepRenderSibling.h"
#include "ui/framework/MyProgressBar.h"
#include "ui/framework/RenderSlideShowEffect.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/SmallWidgets.h"
#include "ui/framework/StageLoading.h"
#include "ui/framework/StarPointsBar.h"
#include "ui/framework/StarPointsView.h"
#include "ui/framework/SwitchSceneMask.h"
#include "ui/framework/TText.h"
#include "ui/framework/TopBar.h"
#include "ui/framework/UIEffectsControler.h"
#include "ui/framework/UIFadeEffect.h"
#include "ui/framework/UISlideEffect.h"
#include "ui/framework/UIZoomEffect.h"
#include "ui/framework/UnlockBlack.h"
#include "ui/framework/ViewFlipper.h"

using engine::LayoutAttributes;

// An absent attribute gives the fallback silently, while a word that names no curve is reported
// and then gives the fallback too, so the caller gets a usable curve either way.
engine::Ease readEase(LayoutAttributes& a, std::string_view name, engine::Ease fallback) {
    if (!a.has(name)) return fallback;
    std::string_view value = a.string(name);
    if (std::optional<engine::Ease> ease = engine::easeFromName(value)) return *ease;
    a.error("\"" + std::string(value) + "\" is not an easing curve");
    return fallback;
}

// Keeps the order of the list and any repeated path. The pointers are borrowed from the scene, and
// an absent or blank attribute should be read as an empty result rather than an error.
std::vector<engine::GameObject*> readObjects(LayoutAttributes& a, std::string_view name) {
    std::vector<engine::GameObject*> out;
    std::string_view list = a.string(name);
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view path = list.substr(0, comma);
        // Each round cuts off one piece and keeps what follows the comma; the last piece leaves
        // the list empty, which ends the loop. For example "a, ,b," yields "a", a blank and "b",
        // and the trailing comma adds nothing.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        while (!path.empty() && path.front() == ' ')
            path.remove_prefix(1);
        // Spaces are trimmed at both ends only, so an object name with a space inside it still
        // works.
        while (!path.empty() && path.back() == ' ')
            path.remove_suffix(1);
        // A blank piece is skipped without an error, so doubled or trailing commas do no harm.
        if (path.empty()) continue;
        engine::GameObject& self = a.gameObject();
        // A single dot stands for the element's own object; other paths are looked up from its
        // transform.
        engine::Transform* t = path == "." ? self.transform() : self.transform()->find(path);
        if (t) {
            out.push_back(t->gameObject());
        } else {
            a.error(std::string(name) + ": no object at \"" + std::string(path) + "\"");
        }
    }
    return out;
}

// Takes the base type, so the function registering a derived cell can call this first and then
// read its own fields. Defaults that the derived type set beforehand survive, since each field is
// its own fallback.
void configureARender(ARender& cell, LayoutAttributes& a) {
    cell.clickEffect = a.flag("clickEffect", cell.clickEffect);
    cell.playSoundWhenSelect = a.flag("playSoundWhenSelect", cell.playSoundWhenSelect);
    cell.needUpdateSelectRender = a.flag("needUpdateSelectRender", cell.needUpdateSelectRender);
    cell.canClick = a.flag("canClick", cell.canClick);
}

namespace {

// Both slide effects read their direction through here, so they accept the same four words.
SlideDirection readDirection(LayoutAttributes& a, std::string_view name, SlideDirection fallback) {
    return a.choice<SlideDirection>(name,
                                    {{"leftToRight", SlideDirection::leftToRight},
                                     {"rightToLeft", SlideDirection::rightToLeft},
                                     {"topToBottom", SlideDirection::topToBottom},
                                     {"bottomToTop", SlideDirection::bottomToTop}},
                                    fallback);
}

// A layout gives only x and y, and z stays as the fallback has it: with a fallback of (0, 50, 3),
// the value (10, 20) becomes (10, 20, 3).
engine::Vector3 readVector3(LayoutAttributes& a, std::string_view name, engine::Vector3 fallback) {
    engine::Vector2 v = a.vector2(name, {fallback.x, fallback.y});
    return {v.x, v.y, fallback.z};
}

// Keeps the fallback handle only when the attribute is absent. Once it is present, the result of
// the lookup replaces the handle, whatever that result is.
template <class T>
engine::Ref<T> ref(LayoutAttributes& a, std::string_view name, const engine::Ref<T>& fallback) {
    return a.has(name) ? engine::Ref<T>(a.component<T>(name)) : fallback;
}

// Has no fallback, unlike ref(): when no object comes back the handle is empty. A caller that
// wants to keep the field's earlier value has to test has() first, as ViewFlipper does for center.
engine::Ref<engine::Transform> transformAt(LayoutAttributes& a, std::string_view name) {
    engine::GameObject* o = a.object(name);
    return o ? o->transform() : nullptr;
}

// Appends to the vector instead of replacing it, so handles already there stay in front. An object
// without a component of type T is reported and left out, and the remaining ones are still added.
template <class T>
void refs(LayoutAttributes& a, std::string_view name, std::vector<engine::Ref<T>>& out) {
    if (!a.has(name)) return;
    for (engine::GameObject* o : readObjects(a, name)) {
        if (T* t = o->getComponent<T>()) {
            out.emplace_back(t);
        } else {
            a.error(std::string(name) + ": " + o->name() + " has no effect of that kind");
        }
    }
}

// A component registered by name alone reads no attributes here; one that gains a field for
// layouts to set needs a lambda as well.
void registerScreens(engine::Layouts& l) {
    l.registerComponent<BaseCanvas>("BaseCanvas", [](BaseCanvas& c, LayoutAttributes& a) {
        c.playSound = a.flag("playSound", c.playSound);
    });
    l.registerComponent<Alert>("Alert", [](Alert& c, LayoutAttributes& a) {
        c._canvasGroup = ref(a, "canvasGroup", c._canvasGroup);
    });
    l.registerComponent<GameHint>("GameHint");
    l.registerComponent<BlockCanvas>("BlockCanvas");
    l.registerComponent<DelayShow>("DelayShow");
    l.registerComponent<TText>("TText", [](TText& c, LayoutAttributes& a) {
        c.resetWhenEnable = a.flag("resetWhenEnable", c.resetWhenEnable);
        c.uppercase = a.flag("uppercase", c.uppercase);
        // The text is copied into a new string before key is assigned, so the fallback may point
        // into key itself.
        c.key = std::string(a.string("key", c.key));
    });
    l.registerComponent<SwitchSceneMask>("SwitchSceneMask");
    l.registerComponent<StageLoading>(
        "StageLoading", [](StageLoading& c, LayoutAttributes& a) { c.txt = ref(a, "txt", c.txt); });
    l.registerComponent<StageLoading2>(
        "StageLoading2", [](StageLoading2& c, LayoutAttributes& a) { c.txt = ref(a, "txt", c.txt); });
    l.registerComponent<FakeLoading>("FakeLoading", [](FakeLoading& c, LayoutAttributes& a) {
        // FakeLoading divides elapsed time by this value, so a layout has to give a number above
        // 0.
        c.totalTime = a.number("totalTime", c.totalTime);
        // The bar is optional: FakeLoading checks the handle each time and without it only keeps
        // its own count.
        c.bar = ref(a, "bar", c.bar);
    });
    l.registerComponent<AsynLoadingView>("AsynLoadingView");
    l.registerComponent<TopBar>("TopBar", [](TopBar& c, LayoutAttributes& a) {
        c.gemTxt = ref(a, "gemTxt", c.gemTxt);
        c.gemIcon = ref(a, "gemIcon", c.gemIcon);
        c.coinTxt = ref(a, "coinTxt", c.coinTxt);
        c.energyTxt = ref(a, "energyTxt", c.energyTxt);
        c.coinIcon = ref(a, "coinIcon", c.coinIcon);
        c.energyIcon = ref(a, "energyIcon", c.energyIcon);
        c.expIcon = ref(a, "expIcon", c.expIcon);
        c.energyTimePanel = ref(a, "energyTimePanel", c.energyTimePanel);
        c.starPointsBar = ref(a, "starPointsBar", c.starPointsBar);
    });
}

void registerLists(engine::Layouts& l) {
    // Uses the shared function directly, so plain cells and cell types that call it themselves
    // take the same fields.
    l.registerComponent<ARender>("ARender", configureARender);
    l.registerComponent<SimpleVList>("SimpleVList", [](SimpleVList& c, LayoutAttributes& a) {
        c.renderTemplate = std::string(a.string("renderTemplate", c.renderTemplate));
        c.reuseRenders = a.flag("reuseRenders", c.reuseRenders);
        c.clearRendersWhenAwake = a.flag("clearRendersWhenAwake", c.clearRendersWhenAwake);
    });
    l.registerComponent<KeepRenderSibling>("KeepRenderSibling",
                                           [](KeepRenderSibling& c, LayoutAttributes& a) {
                                               c.keepInFirst = a.flag("keepInFirst", c.keepInFirst);
                                           });
    l.registerComponent<AUtoSetCellSize>("AUtoSetCellSize", [](AUtoSetCellSize& c, LayoutAttributes& a) {
        c.colNum = a.integer("colNum", c.colNum);
    });
    l.registerComponent<ViewFlipper>("ViewFlipper", [](ViewFlipper& c, LayoutAttributes& a) {
        // The test is needed because transformAt() returns an empty handle for an absent
        // attribute, which would wipe a center that was already set.
        if (a.has("center")) c.center = transformAt(a, "center");
    });
}

void registerEffects(engine::Layouts& l) {
    l.registerComponent<UISlideEffect>("UISlideEffect", [](UISlideEffect& c, LayoutAttributes& a) {
        c.duration = a.number("duration", c.duration);
        c.autoShow = a.flag("autoShow", c.autoShow);
        c.showEffect = readDirection(a, "showEffect", c.showEffect);
        c.delay = a.number("delay", c.delay);
        c.stillEnableAfterHide = a.flag("stillEnableAfterHide", c.stillEnableAfterHide);
        c.showEase = readEase(a, "showEase", c.showEase);
        c.hideEase = readEase(a, "hideEase", c.hideEase);
        c.showWithAlpha = a.flag("showWithAlpha", c.showWithAlpha);
        c.fadeWithAlpha = a.flag("fadeWithAlpha", c.fadeWithAlpha);
        c.autoHide = a.flag("autoHide", c.autoHide);
        c.controlRootCanvas = a.flag("controlRootCanvas", c.controlRootCanvas);
        c.hideOffsetRatio = a.number("hideOffsetRatio", c.hideOffsetRatio);
    });
    // Reads only part of what UISlideEffect takes: autoShow, autoHide, stillEnableAfterHide and
    // the alpha and root canvas flags are not read for this type.
    l.registerComponent<UISlideEffectForMainView>(
        "UISlideEffectForMainView", [](UISlideEffectForMainView& c, LayoutAttributes& a) {
            c.duration = a.number("duration", c.duration);
            c.showEffect = readDirection(a, "showEffect", c.showEffect);
            c.delay = a.number("delay", c.delay);
            c.showEase = readEase(a, "showEase", c.showEase);
            c.hideEase = readEase(a, "hideEase", c.hideEase);
            c.hideOffsetRatio = a.number("hideOffsetRatio", c.hideOffsetRatio);
        });
    l.registerComponent<UIFadeEffect>("UIFadeEffect", [](UIFadeEffect& c, LayoutAttributes& a) {
        c.offset = readVector3(a, "offset", c.offset);
        c.duration = a.number("duration", c.duration);
        c.delay = a.number("delay", c.delay);
        c.disableWhenFade = a.flag("disableWhenFade", c.disableWhenFade);
    });
    l.registerComponent<UIZoomEffect>("UIZoomEffect", [](UIZoomEffect& c, LayoutAttributes& a) {
        c.randomDelay = a.flag("randomDelay", c.randomDelay);
        c.spdRatio = a.number("spdRatio", c.spdRatio);
        c.disableCanvasWhenShow = a.flag("disableCanvasWhenShow", c.disableCanvasWhenShow);
        c.appearDelay = a.number("appearDelay", c.appearDelay);
    });
    // Each attribute lists object paths, and the matching kind of effect is picked off each
    // object. An object that carries both a slide and a fade effect can therefore be named in both
    // lists.
    l.registerComponent<UIEffectsControler>("UIEffectsControler",
                                            [](UIEffectsControler& c, LayoutAttributes& a) {
                                                refs(a, "slideEffects", c.slideEffects);
                                                refs(a, "zoomEffects", c.zoomEffects);
                                                refs(a, "fadeEffects", c.fadeEffects);
                                            });
    l.registerComponent<RenderSlideShowEffect>("RenderSlideShowEffect",
                                               [](RenderSlideShowEffect& c, LayoutAttributes& a) {
                                                   c.showEase = readEase(a, "showEase", c.showEase);
                                                   c.noShowEffect = a.flag("noShowEffect", c.noShowEffect);
                                                   c.isUpDown = a.flag("isUpDown", c.isUpDown);
                                                   c.duration = a.number("duration", c.duration);
                                                   c.renderDelay = a.number("renderDelay", c.renderDelay);
                                                   c.horHideDis = a.number("horHideDis", c.horHideDis);
                                                   c.verHideDis = a.number("verHideDis", c.verHideDis);
                                               });
    l.registerComponent<FlashText>("FlashText", [](FlashText& c, LayoutAttributes& a) {
        // An absent attribute leaves the target as it was; FlashText does nothing while it is
        // empty.
        if (a.has("target")) c.target = a.object("target");
    });
}

void registerWidgets(engine::Layouts& l) {
    l.registerComponent<MyProgressBar>("MyProgressBar");
    l.registerComponent<StarPointsBar>("StarPointsBar", [](StarPointsBar& c, LayoutAttributes& a) {
        // The transforms here are assigned without a test, so an absent attribute leaves them
        // empty, whereas txt and E1 to E4 keep the value they had.
        c.leftTrans = transformAt(a, "leftTrans");
        c.rightTrans = transformAt(a, "rightTrans");
        c.leagueTrans2 = transformAt(a, "leagueTrans2");
        c.leagueTrans3 = transformAt(a, "leagueTrans3");
        c.leagueTrans4 = transformAt(a, "leagueTrans4");
        c.txt = ref(a, "txt", c.txt);
        c.indicatorTrans = transformAt(a, "indicatorTrans");
        c.E1 = ref(a, "E1", c.E1);
        c.E2 = ref(a, "E2", c.E2);
        c.E3 = ref(a, "E3", c.E3);
        c.E4 = ref(a, "E4", c.E4);
    });
    l.registerComponent<StarPointsView>("StarPointsView", [](StarPointsView& c, LayoutAttributes& a) {
        c.starPointsTxt = ref(a, "starPointsTxt", c.starPointsTxt);
    });
    l.registerComponent<UnlockBlack>("UnlockBlack");
}

void registerSmallWidgets(engine::Layouts& l) {
    l.registerComponent<Dragable>("Dragable", [](Dragable& c, LayoutAttributes& a) {
        // An image named here serves until a DragTarget above hears "onBeginDrag" and puts its own
        // in its place.
        c.delegateImg = ref(a, "delegateImg", c.delegateImg);
    });
    l.registerComponent<DragTarget>("DragTarget", [](DragTarget& c, LayoutAttributes& a) {
        // This is the image lent to whichever Dragable starts a drag below; its local position
        // when DragTarget starts becomes the home it returns to.
        c.delegateImg = ref(a, "delegateImg", c.delegateImg);
    });
    l.registerComponent<DeactiveWhenMouseDown>("DeactiveWhenMouseDown");
    l.registerComponent<HideInIOS>("HideInIOS");
    l.registerComponent<OnlyShowWhenDebug>("OnlyShowWhenDebug");
    l.registerComponent<ShowInGameDebugConsole>("ShowInGameDebugConsole",
                                                [](ShowInGameDebugConsole& c, LayoutAttributes& a) {
                                                    c.console = std::string(a.string("console", c.console));
                                                });
    l.registerComponent<ShowObjectWhenClick>("ShowObjectWhenClick",
                                             [](ShowObjectWhenClick& c, LayoutAttributes& a) {
                                                 if (a.has("target")) c.target = a.object("target");
                                             });
    l.registerComponent<BlockEye>("BlockEye",
                                  [](BlockEye& c, LayoutAttributes& a) { c.img = ref(a, "img", c.img); });
}

}  // namespace

// No name appears in two groups, so a new component belongs in just one of them, under a name not
// used by the others.
void registerFrameworkComponents(engine::Layouts& layouts) {
    registerScreens(layouts);
    registerLists(layouts);
    registerEffects(layouts);
    registerWidgets(layouts);
    registerSmallWidgets(layouts);
}
