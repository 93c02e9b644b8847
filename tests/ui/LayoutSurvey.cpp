/*
 * Measures what the given screens show in a world and lists where items collide, leave the screen
 * or do not fit. The survey function takes the engine's list of drawn graphics, works out which of
 * them hide what was drawn earlier, and records the visible texts and controls, the menu figures
 * and the top bar's strip as rectangles. An item's index in the drawn list is its order, which
 * later tells the upper item from the lower. The two fault functions work from that record, but
 * faults also reads the text objects it points to, so these must still exist and be unchanged.
 */
#include "LayoutSurvey.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/MenuFigure.h"
#include "ui/framework/TopBar.h"

namespace fs = std::filesystem;

namespace layout_survey {
namespace {

// Less than this many pixels of overlap along either axis is touching, not lying on each other.
constexpr float kTouch = 1.5f;

// The overlap of two rectangles. The inner max keeps the size from going negative: for x ranges 0
// to 10 and 20 to 30, x0 is 20 and x1 is max(20, 10) = 20, so the width is 0. Callers rely on this
// when they test for a width or height of zero.
engine::Rect cut(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::max(x0, std::min(a.xMax(), b.xMax()));
    const float y1 = std::max(y0, std::min(a.yMax(), b.yMax()));
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

// Both axes must overlap by more than kTouch: an overlap 40 wide but 1 high does not count, one 40
// wide and 2 high does.
bool meet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect c = cut(a, b);
    return c.width > kTouch && c.height > kTouch;
}

// Allows kTouch beyond each edge, so a rectangle starting at x = -1 still passes and one starting
// at -2 does not.
bool inside(const engine::Rect& r, const engine::Rect& screen) {
    return r.xMin() >= screen.xMin() - kTouch && r.yMin() >= screen.yMin() - kTouch &&
           r.xMax() <= screen.xMax() + kTouch && r.yMax() <= screen.yMax() + kTouch;
}

// The walk starts at the object itself, so an object counts as under itself. The other checks need
// this: a text placed on a control's own object is part of that control.
bool under(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = o->transform(); t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

bool hasLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

// The root among the screens that the object is part of, or null.
const engine::GameObject* screenOf(const engine::GameObject* o,
                                   const std::vector<const engine::GameObject*>& screens) {
    // The first match wins, so if one screen lies inside another, their order in the list decides
    // which one gets the object.
    for (const engine::GameObject* s : screens)
        if (under(o, s)) return s;
    return nullptr;
}

// Transforms two opposite corners and sorts their coordinates again, because a negative scale
// swaps left with right or bottom with top.
engine::Rect worldOf(const engine::Transform* t, const engine::Rect& local) {
    const engine::Vector3 a = t->transformPoint({local.xMin(), local.yMin(), 0});
    const engine::Vector3 b = t->transformPoint({local.xMax(), local.yMax(), 0});
    return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                    std::max(a.y, b.y));
}

// For the screen's own object pathOf gives an empty string, and the name is then the screen's
// alone, without a trailing slash.
std::string nameOf(const engine::GameObject* o, const engine::GameObject* screen) {
    const std::string below = pathOf(o->transform(), screen->transform());
    return screen->name() + (below.empty() ? "" : "/" + below);
}

}  // namespace

// Finds the folder through a layout that must exist: from ui/commonui/Alert.xml the first parent
// is commonui and the second is ui.
fs::path layoutsRoot() {
    return fs::path(engine::Assets::resolve("ui/commonui/Alert.xml")).parent_path().parent_path();
}

std::vector<std::string> gameLayouts() {
    std::vector<std::string> out;
    const fs::path root = layoutsRoot();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml") continue;
        std::string name = fs::relative(entry.path(), root).replace_extension().string();
        if (name.rfind("dev/", 0) != 0) out.push_back("ui/" + name);
    }
    // The iterator promises no order; sorting keeps the list the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// Builds the path from the leaf upwards by putting each parent's name in front. The root's own
// name is left out; if root is null or no ancestor of t, the walk runs to the top of the tree and
// includes it.
std::string pathOf(const engine::Transform* t, const engine::Transform* root) {
    std::string out;
    for (; t && t != root; t = t->parent())
        out = t->gameObject()->name() + (out.empty() ? "" : "/" + out);
    return out;
}

// The wrap width is not set here; overflow fills it in from the size it is given.
engine::TextLayout::Settings settingsOf(const engine::Text& text) {
    engine::TextLayout::Settings s;
    s.fontSize = text.fontSize();
    s.lineSpacing = text.lineSpacing();
    s.richText = text.richText();
    s.wrap = text.wrap();
    return s;
}

// Returns why the text does not fit, or an empty string when it does. Width is checked before
// height, and only the first reason found is reported.
std::string overflow(engine::Font& font, const std::string& text, engine::TextLayout::Settings s,
                     engine::Vector2 size) {
    s.wrapWidth = size.x;
    const float slack = 1.0f;
    if (s.wrap) {
        // Wrapping cannot help a word that is wider than the rectangle by itself, so each word is
        // measured alone. A word with a character that may break anywhere is skipped, since it can
        // continue on the next line.
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            bool cuttable = false;
            for (char32_t c : engine::decodeUtf8(word))
                cuttable = cuttable || engine::TextLayout::breaksAnywhere(c);
            if (cuttable) continue;
            const float w = engine::TextLayout::measureWidth(font, word, s);
            if (w > size.x + slack)
                return "the word \"" + word + "\" is " + std::to_string(static_cast<int>(w)) + " wide";
        }
    } else {
        const float w = engine::TextLayout::measureWidth(font, text, s);
        if (w > size.x + slack) return std::to_string(static_cast<int>(w)) + " wide";
    }
    engine::TextLayout layout;
    layout.build(font, text, s);
    const std::size_t lines = layout.lines().size();
    // One line always shows; more need their height, less a last descent.
    const float room = size.y + 0.25f * layout.lineHeight();
    // A quarter of a line is forgiven. With a line height of 20, three lines need 60: a rectangle
    // 56 high gives room for 61 and passes, one 54 high gives 59 and is reported as "3 lines of
    // 20".
    if (lines > 1 && static_cast<float>(lines) * layout.lineHeight() > room)
        return std::to_string(lines) + " lines of " + std::to_string(static_cast<int>(layout.lineHeight()));
    return {};
}

namespace {

// Where a graphic drawn later hides what lies under it: an image in a colour that lets nothing through,
// plain or a sliced panel (a round or shaped picture leaves its corners clear), cut to its masks.
std::vector<std::optional<engine::Rect>> coversOf(const std::vector<engine::UiDrawn>& drawn) {
    // Keeps one slot for each drawn graphic, so that covers[i] belongs to drawn[i]; the slot stays
    // empty when the graphic hides nothing.
    std::vector<std::optional<engine::Rect>> out(drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* image = dynamic_cast<const engine::Image*>(drawn[i].graphic);
        if (!image || (image->sprite() && image->type != engine::Image::Type::Sliced)) continue;
        if (image->type == engine::Image::Type::Filled && image->fillAmount < 1) continue;
        // The opacities multiply, so several slight fades add up: 0.99 twice gives 0.9801 and
        // still covers, while 0.99 three times gives about 0.97 and does not.
        if (drawn[i].alpha * image->color.a * image->tint().a * image->crossFadeAlpha() < 0.98f) continue;
        engine::Rect r = image->rectTransform()->worldRect();
        out[i] = drawn[i].clipped ? cut(r, drawn[i].clip) : r;
    }
    return out;
}

// Hidden by a cover drawn after it that is no part of it.
bool covered(const engine::Rect& r, const engine::GameObject* o, int order,
             const std::vector<engine::UiDrawn>& drawn,
             const std::vector<std::optional<engine::Rect>>& covers) {
    // Starts just after the item, because only later graphics can lie on top of it. A single cover
    // must hold the whole rectangle, within kTouch; two covers that hide one half each do not
    // count together.
    for (std::size_t j = static_cast<std::size_t>(order) + 1; j < drawn.size(); ++j) {
        if (!covers[j] || under(drawn[j].graphic->gameObject(), o)) continue;
        const engine::Rect& c = *covers[j];
        if (c.xMin() <= r.xMin() + kTouch && c.yMin() <= r.yMin() + kTouch && c.xMax() >= r.xMax() - kTouch &&
            c.yMax() >= r.yMax() - kTouch)
            return true;
    }
    return false;
}

// Where a figure shows on the screen: its rectangle (feet to hair) and every vertex of its skin as it
// stands now, each at its own bone and at the bone it bends with, so that arms held out count.
engine::Rect figureRect(MenuFigure& f) {
    engine::Rect r = engine::RectTransform::of(f.gameObject())->worldRect();
    const engine::Camera* camera = engine::Camera::main();
    const engine::GameObject* figure = f.figure();
    // Without a main camera or a loaded figure there are no vertices to project, and the interface
    // rectangle alone is the answer.
    if (!camera || !figure) return r;
    float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    // Takes a vertex through its bone's matrix to a screen point and widens the bounds to hold it.
    // Points at or behind the camera are dropped, as their projection has no meaning on the
    // screen.
    const auto add = [&](const engine::Matrix4x4& m, engine::Vector3 v) {
        const engine::Vector3 p = camera->worldToScreenPoint(m.multiplyPoint3x4(v));
        if (p.z <= 0) return;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    };
    std::vector<engine::Matrix4x4> skin;
    for (const engine::SkinnedMeshRenderer* s :
         figure->getComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        // The skin buffer is shared by all renderers in the loop, so its content may be used only
        // after this call succeeds for the current one.
        if (!s->skinMatrices(skin)) continue;
        const std::vector<engine::Vector3>& vertices = s->sharedMesh->vertices();
        const std::vector<std::uint16_t>& first = s->sharedMesh->boneIndices();
        const std::vector<engine::Mesh::SecondBone>& second = s->sharedMesh->secondBones();
        for (std::size_t i = 0; i < vertices.size() && i < first.size(); ++i) {
            // Bone indices are checked against the matrices before use, so a vertex that names a
            // bone outside the list adds nothing.
            if (first[i] < skin.size()) add(skin[first[i]], vertices[i]);
            if (i < second.size() && second[i].weight > 0 && second[i].index < skin.size())
                add(skin[second[i].index], vertices[i]);
        }
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

// Texts come first, from the drawn list, then the controls, figures and top bar of each screen.
// Covers are worked out beforehand because both texts and controls are tested against them.
Survey survey(engine::World& world, const std::vector<const engine::GameObject*>& screens) {
    Survey out;
    std::vector<engine::UiDrawn> drawn;
    engine::UiSystem::of(world).drawnGraphics(drawn);
    const std::vector<std::optional<engine::Rect>> covers = coversOf(drawn);
    out.screen = {0, 0, static_cast<float>(engine::Screen::width()),
                  static_cast<float>(engine::Screen::height())};
    std::map<const engine::Graphic*, int> index;
    for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
        const engine::UiDrawn& d = drawn[static_cast<std::size_t>(i)];
        // Must stay ahead of the skips below: the control pass looks up graphics of every kind
        // here, not just the texts that are recorded.
        index[d.graphic] = i;
        auto* text = dynamic_cast<engine::Text*>(d.graphic);
        const engine::GameObject* screen = screenOf(d.graphic->gameObject(), screens);
        if (!text || !screen || !hasLetters(text->text())) continue;
        const float alpha = d.alpha * text->color.a * text->tint().a * text->crossFadeAlpha();
        if (alpha <= 0.01f) continue;
        // Uses the area of the letters, not the text's rectangle, which may be much larger and
        // would report collisions of empty space.
        engine::Rect ink = worldOf(text->transform(), text->inkRect());
        if (d.clipped) ink = cut(ink, d.clip);
        if (ink.width <= 0 || ink.height <= 0 || covered(ink, text->gameObject(), i, drawn, covers)) continue;
        out.seen.push_back(
            {Seen::Kind::Text, text->gameObject(), screen, ink, i, nameOf(text->gameObject(), screen), text});
    }
    for (const engine::GameObject* screen : screens) {
        for (engine::Selectable* s : screen->getComponentsInChildren<engine::Selectable>()) {
            if (!s->isActiveAndEnabled()) continue;
            // A control counts as drawn if its target graphic is in the drawn list; without a
            // target, a graphic on its own object stands in. The rectangle recorded below is still
            // the control's own.
            const engine::Graphic* g = s->targetGraphic.get();
            if (!g) g = s->gameObject()->getComponent<engine::Graphic>();
            auto found = g ? index.find(g) : index.end();
            if (found == index.end()) continue;  // nothing of it is drawn
            const engine::UiDrawn& d = drawn[static_cast<std::size_t>(found->second)];
            engine::Rect r = engine::RectTransform::of(s->gameObject())->worldRect();
            if (d.clipped) r = cut(r, d.clip);
            if (r.width <= 0 || r.height <= 0 || covered(r, s->gameObject(), found->second, drawn, covers))
                continue;
            out.seen.push_back({Seen::Kind::Control, s->gameObject(), screen, r, found->second,
                                nameOf(s->gameObject(), screen)});
        }
        for (MenuFigure* f : screen->getComponentsInChildren<MenuFigure>()) {
            engine::Canvas* c = f->getComponentInParent<engine::Canvas>();
            if (!f->isActiveAndEnabled() || !c || !c->rootCanvas()->isShown()) continue;
            // A figure has no place in the drawn list, so its order is -1 and it is not tested for
            // covers.
            out.seen.push_back({Seen::Kind::Figure, f->gameObject(), screen, figureRect(*f), -1,
                                nameOf(f->gameObject(), screen)});
        }
        // Only the child named Panel counts as the bar's strip. If several screens carry an active
        // top bar, the last one in the list is kept.
        if (screen->getComponent<TopBar>() && screen->activeInHierarchy())
            if (const engine::Transform* strip = screen->transform()->find("Panel"))
                if (strip->gameObject()->activeInHierarchy()) {
                    out.topBar = engine::RectTransform::of(strip->gameObject())->worldRect();
                    out.topBarScreen = screen;
                }
    }
    return out;
}

std::string Fault::describe() const {
    return b.empty() ? a + ": " + rule : a + " and " + b + ": " + rule;
}

// Checks each item by itself first, then each pair once. Pairs are compared whatever screens they
// belong to.
std::vector<Fault> faults(const Survey& survey) {
    using Kind = Seen::Kind;
    std::vector<Fault> out;
    std::shared_ptr<engine::Font> font = engine::Font::defaultFont();
    const std::vector<Seen>& seen = survey.seen;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const Seen& a = seen[i];
        if (!inside(a.rect, survey.screen)) out.push_back({"leaves the screen", a.name, {}});
        // Without a default font the overflow check is left out and the rest still runs. The fit
        // is measured against the text's full rectangle, not the clipped ink area in rect.
        if (a.kind == Kind::Text && font) {
            const std::string why =
                overflow(*font, a.text->text(), settingsOf(*a.text), a.text->rectTransform()->size());
            if (!why.empty()) out.push_back({"the text overflows its rectangle (" + why + ")", a.name, {}});
        }
        // Items of the top bar's own screen are exempt, since they are meant to lie on the strip.
        if (survey.topBar && a.screen != survey.topBarScreen && meet(a.rect, *survey.topBar))
            out.push_back({"meets the top bar", a.name, {}});
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& b = seen[j];
            if (!meet(a.rect, b.rect)) continue;
            if (under(a.object, b.object) || under(b.object, a.object)) continue;  // a control's own parts
            // The higher order was drawn later and so lies on top; the message names that item
            // first.
            const Seen& top = a.order >= b.order ? a : b;
            const Seen& low = a.order >= b.order ? b : a;
            // Figures are handled first because their order of -1 says nothing about what is on
            // top. The figure is named first instead, whichever of the two it is.
            if (a.kind == Kind::Figure || b.kind == Kind::Figure)
                out.push_back({"a figure meets it", a.kind == Kind::Figure ? a.name : b.name,
                               a.kind == Kind::Figure ? b.name : a.name});
            else if (a.kind == Kind::Text && b.kind == Kind::Text)
                out.push_back({"the texts lie on each other", top.name, low.name});
            else if (a.kind == Kind::Control && b.kind == Kind::Control)
                out.push_back({"the control lies over the other", top.name, low.name});
            else
                out.push_back({"a text lies on a control it is no part of", top.name, low.name});
        }
    }
    return out;
}

// Looks only at pairs of texts from different screens; controls, figures, the screen's edges and
// the top bar play no part. The text drawn later is named first.
std::vector<Fault> crossScreenFaults(const Survey& survey) {
    std::vector<Fault> out;
    const std::vector<Seen>& seen = survey.seen;
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& a = seen[i];
            const Seen& b = seen[j];
            if (a.screen == b.screen || a.kind != Seen::Kind::Text || b.kind != Seen::Kind::Text) continue;
            if (meet(a.rect, b.rect))
                out.push_back({"the texts of two screens lie on each other",
                               a.order >= b.order ? a.name : b.name, a.order >= b.order ? b.name : a.name});
        }
    return out;
}

}  // namespace layout_survey
