/*
 * Ties the element names of layout files to the engine's interface components and says how
 * attributes fill their fields. registerEngineTypes() registers each name, mostly with a set-up
 * function, and the helpers above it read the attributes that several components share. A setting
 * is usually read with the component's present value as its fallback, so leaving it out changes
 * nothing. Reading also marks an attribute as known, so a set-up has to ask for every name it
 * accepts.
 */
#include "engine/graphics/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Text and the layout groups share these nine names. An unknown one is logged by choice() and
// leaves the fallback.
TextAnchor alignment(LayoutAttributes& a, std::string_view name, TextAnchor fallback) {
    return a.choice<TextAnchor>(name,
                                {{"upperLeft", TextAnchor::UpperLeft},
                                 {"upperCenter", TextAnchor::UpperCenter},
                                 {"upperRight", TextAnchor::UpperRight},
                                 {"middleLeft", TextAnchor::MiddleLeft},
                                 {"middleCenter", TextAnchor::MiddleCenter},
                                 {"middleRight", TextAnchor::MiddleRight},
                                 {"lowerLeft", TextAnchor::LowerLeft},
                                 {"lowerCenter", TextAnchor::LowerCenter},
                                 {"lowerRight", TextAnchor::LowerRight}},
                                fallback);
}

// "all" or "left right top bottom".
Padding padding(LayoutAttributes& a, const Padding& fallback) {
    // Absence is tested first because string() would give an empty value, which holds no number
    // and would be reported as an error.
    if (!a.has("padding")) return fallback;
    std::string_view v = a.string("padding");
    float n[4] = {};
    int count = 0;
    // strtof needs a terminated string, which a view does not promise, so the value is copied.
    std::string text(v);
    const char* at = text.c_str();
    char* end = nullptr;
    for (; count < 4; ++count) {
        n[count] = std::strtof(at, &end);
        // strtof leaves end at its starting point when it finds no number, so count is how many
        // were read. "8" stops with count 1 and "4 4 2 2" runs to 4; two or three numbers match
        // neither case below and end in the error.
        if (end == at) break;
        at = end;
    }
    if (count == 1) return {n[0], n[0], n[0], n[0]};
    if (count == 4) return {n[0], n[1], n[2], n[3]};
    a.error("padding needs one number or \"left right top bottom\"");
    return fallback;
}

// Image and Text both call this before reading their own attributes.
void graphic(Graphic& g, LayoutAttributes& a) {
    g.color = a.color("color", g.color);
    g.raycastTarget = a.flag("raycastTarget", g.raycastTarget);
}

void selectable(Selectable& s, LayoutAttributes& a) {
    s.setInteractable(a.flag("interactable", s.interactable()));
    s.tintTransition = a.flag("tint", s.tintTransition);
    // component() gives null for a missing attribute, which would wipe a target already set, so
    // the field is assigned only when the attribute is there. A path that leads to no fitting
    // component logs an error and does set null.
    if (a.has("targetGraphic")) s.targetGraphic = a.component<Graphic>("targetGraphic");
}

// Works on the base class of rows and columns, so one function serves as the set-up of both.
void rowOrColumn(HorizontalOrVerticalLayoutGroup& g, LayoutAttributes& a) {
    g.setPadding(padding(a, g.padding()));
    g.setSpacing(a.number("spacing", g.spacing()));
    g.setChildAlignment(alignment(a, "childAlignment", g.childAlignment()));
    // Both axes are set in one call, each with its own present value as fallback, so naming one in
    // the file leaves the other alone.
    g.setChildControl(a.flag("childControlWidth", g.childControlWidth()),
                      a.flag("childControlHeight", g.childControlHeight()));
    g.setChildForceExpand(a.flag("childForceExpandWidth", g.childForceExpandWidth()),
                          a.flag("childForceExpandHeight", g.childForceExpandHeight()));
}

// Reads the fit of one axis; the caller supplies the attribute name, so width and height share the
// list of values.
ContentSizeFitter::Fit fit(LayoutAttributes& a, std::string_view name, ContentSizeFitter::Fit fallback) {
    using F = ContentSizeFitter::Fit;
    return a.choice<F>(
        name,
        {{"unconstrained", F::Unconstrained}, {"minSize", F::MinSize}, {"preferredSize", F::PreferredSize}},
        fallback);
}

}  // namespace

// Within a set-up, attributes take effect in the order of its statements, not in the order they
// stand in the file. Where one setting builds on another, the order of the lines matters.
void Layouts::registerEngineTypes() {
    registerComponent<Canvas>("Canvas", [](Canvas& c, LayoutAttributes& a) {
        c.sortingOrder = a.integer("sortOrder", c.sortingOrder);
        c.hitTesting = a.flag("hitTesting", c.hitTesting);
        // One number serves both axes: "1080" gives (1080, 1080).
        c.referenceResolution = a.vector2("referenceResolution", c.referenceResolution);
    });
    registerComponent<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, LayoutAttributes& a) {
        g.alpha = a.number("alpha", g.alpha);
        g.setInteractable(a.flag("interactable", g.interactable()));
        g.blocksRaycasts = a.flag("blocksRaycasts", g.blocksRaycasts);
        g.ignoreParentGroups = a.flag("ignoreParentGroups", g.ignoreParentGroups);
    });
    registerComponent<Image>("Image", [](Image& i, LayoutAttributes& a) {
        graphic(i, a);
        // A failed load keeps the present sprite and logs the error; the attributes after it are
        // still read.
        if (a.has("sprite") && !i.loadSprite(a.string("sprite")))
            a.error("no sprite " + std::string(a.string("sprite")));
        using T = Image::Type;
        i.type = a.choice<T>("type", {{"simple", T::Simple}, {"sliced", T::Sliced}, {"filled", T::Filled}},
                             i.type);
        using M = Image::FillMethod;
        i.fillMethod =
            a.choice<M>("fillMethod",
                        {{"horizontal", M::Horizontal}, {"vertical", M::Vertical}, {"radial", M::Radial360}},
                        i.fillMethod);
        // The meaning depends on the fill method. The number is stored as it is: Image clamps it
        // to 0..3 for a radial fill and takes any value but 0 as the far side otherwise.
        i.fillOrigin = a.integer("fillOrigin", i.fillOrigin);
        i.fillClockwise = a.flag("fillClockwise", i.fillClockwise);
        // Stored unclamped; Image limits it to 0..1 when it draws, so 1.5 shows the whole sprite.
        i.fillAmount = a.number("fillAmount", i.fillAmount);
        // Has to follow the loading of the sprite, whose size it takes; without a sprite it does
        // nothing. It is an action, not a stored setting, so the fallback is plain false.
        if (a.flag("nativeSize", false)) i.setNativeSize();
    });
    registerComponent<Text>("Text", [](Text& t, LayoutAttributes& a) {
        graphic(t, a);
        // No present value is passed here, so an element without this attribute sets an empty
        // text.
        t.setText(a.string("text"));
        t.setFontSize(a.number("fontSize", t.fontSize()));
        t.alignment = alignment(a, "alignment", t.alignment);
        t.setRichText(a.flag("richText", t.richText()));
        t.setWrap(a.flag("wrap", t.wrap()));
        t.setLineSpacing(a.number("lineSpacing", t.lineSpacing()));
        // The result is dropped on purpose: the read alone keeps finish() from reporting the name
        // as unknown.
        a.flag("filledByCode", false);  // a marker for the layout's readers; the text is the screen's
    });
    // A button has no attributes beyond the shared ones.
    registerComponent<Button>("Button", [](Button& b, LayoutAttributes& a) { selectable(b, a); });
    registerComponent<Toggle>("Toggle", [](Toggle& t, LayoutAttributes& a) {
        selectable(t, a);
        if (a.has("graphic")) t.graphic = a.component<Graphic>("graphic");
        t.setIsOnWithoutNotify(a.flag("isOn", t.isOn()));
    });
    registerComponent<Slider>("Slider", [](Slider& s, LayoutAttributes& a) {
        selectable(s, a);
        // The paths start from the slider's own object. As with targetGraphic, each field is
        // touched only when its attribute is present.
        if (a.has("fill")) s.fillRect = a.component<RectTransform>("fill");
        if (a.has("handle")) s.handleRect = a.component<RectTransform>("handle");
        using D = Slider::Direction;
        s.direction = a.choice<D>("direction",
                                  {{"leftToRight", D::LeftToRight},
                                   {"rightToLeft", D::RightToLeft},
                                   {"bottomToTop", D::BottomToTop},
                                   {"topToBottom", D::TopToBottom}},
                                  s.direction);
        // The range and the whole-number mode come before the value, so the limits from the file
        // are in place when it is set. The two reads in this call may run in either order, which
        // affects only the order of their error messages.
        s.setRange(a.number("min", s.minValue()), a.number("max", s.maxValue()));
        s.setWholeNumbers(a.flag("wholeNumbers", s.wholeNumbers()));
        s.setValueWithoutNotify(a.number("value", s.value()));
    });
    registerComponent<InputField>("InputField", [](InputField& f, LayoutAttributes& a) {
        selectable(f, a);
        if (a.has("textComponent")) f.textComponent = a.component<Text>("textComponent");
        if (a.has("placeholder")) f.placeholder = a.component<Graphic>("placeholder");
        // Limits typing only: InputField checks it as characters are added, so a longer text from
        // the file is kept whole.
        f.characterLimit = a.integer("characterLimit", f.characterLimit);
        // Refreshes the display without sending onValueChanged, so textComponent and placeholder
        // must be assigned before it. Without the attribute the field becomes empty.
        f.setTextWithoutNotify(a.string("text"));
    });
    registerComponent<ScrollRect>("ScrollRect", [](ScrollRect& s, LayoutAttributes& a) {
        // Guarded like the other references, so a content or viewport set earlier survives when
        // the attribute is left out.
        if (a.has("content")) s.content = a.component<RectTransform>("content");
        if (a.has("viewport")) s.viewport = a.component<RectTransform>("viewport");
        s.horizontal = a.flag("horizontal", s.horizontal);
        s.vertical = a.flag("vertical", s.vertical);
        using M = ScrollRect::MovementType;
        s.movementType = a.choice<M>(
            "movement", {{"unrestricted", M::Unrestricted}, {"elastic", M::Elastic}, {"clamped", M::Clamped}},
            s.movementType);
        s.elasticity = a.number("elasticity", s.elasticity);
        s.inertia = a.flag("inertia", s.inertia);
        s.decelerationRate = a.number("decelerationRate", s.decelerationRate);
    });
    // Registered by name alone, with no attributes to read.
    registerComponent<RectMask>("RectMask");
    registerComponent<LayoutElement>("LayoutElement", [](LayoutElement& e, LayoutAttributes& a) {
        // In a new element the fallbacks are -1, which asks for nothing. The setters return early
        // on an equal value, so only attributes that change something mark the layout for a
        // rebuild.
        e.setMinWidth(a.number("minWidth", e.minWidth()));
        e.setMinHeight(a.number("minHeight", e.minHeight()));
        e.setPreferredWidth(a.number("preferredWidth", e.preferredWidth()));
        e.setPreferredHeight(a.number("preferredHeight", e.preferredHeight()));
        e.setFlexibleWidth(a.number("flexibleWidth", e.flexibleWidth()));
        e.setFlexibleHeight(a.number("flexibleHeight", e.flexibleHeight()));
        e.setIgnoreLayout(a.flag("ignoreLayout", e.ignoreLayout()));
    });
    registerComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup", rowOrColumn);
    registerComponent<VerticalLayoutGroup>("VerticalLayoutGroup", rowOrColumn);
    registerComponent<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, LayoutAttributes& a) {
        g.setPadding(padding(a, g.padding()));
        g.setCellSize(a.vector2("cellSize", g.cellSize()));
        // A pair here, unlike the single number of rows and columns: "4 8" sets the two axes
        // apart, and "4" sets both to 4.
        g.setSpacing(a.vector2("spacing", g.spacing()));
        g.setChildAlignment(alignment(a, "childAlignment", g.childAlignment()));
        using C = GridLayoutGroup::Corner;
        g.setStartCorner(a.choice<C>("startCorner",
                                     {{"upperLeft", C::UpperLeft},
                                      {"upperRight", C::UpperRight},
                                      {"lowerLeft", C::LowerLeft},
                                      {"lowerRight", C::LowerRight}},
                                     g.startCorner()));
        using S = GridLayoutGroup::StartAxis;
        g.setStartAxis(a.choice<S>("startAxis", {{"horizontal", S::Horizontal}, {"vertical", S::Vertical}},
                                   g.startAxis()));
        using K = GridLayoutGroup::Constraint;
        K k = a.choice<K>("constraint",
                          {{"flexible", K::Flexible},
                           {"fixedColumnCount", K::FixedColumnCount},
                           {"fixedRowCount", K::FixedRowCount}},
                          g.constraint());
        // The constraint and its count go in together. The count is always passed, because
        // setConstraint() would otherwise put its default of 2 in place of the present one.
        g.setConstraint(k, a.integer("constraintCount", g.constraintCount()));
    });
    registerComponent<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& f, LayoutAttributes& a) {
        // One call sets both axes, so an axis the file leaves out is passed its present fit again.
        f.setFit(fit(a, "horizontalFit", f.horizontalFit()), fit(a, "verticalFit", f.verticalFit()));
    });
    registerComponent<EventSystem>("EventSystem");
}

}  // namespace engine
