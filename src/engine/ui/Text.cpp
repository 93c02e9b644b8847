/*
 * Turns a string and its settings into glyph quads placed inside a rectangle. Setters that really
 * change something call changed(), which drops the cached layout and width; layout() rebuilds on
 * the next request. populate() and inkRect() both shift the line-relative glyphs by lineOrigin(),
 * so the measured bounds match what is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/graphics/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

Font* Text::activeFont() const {
    if (font_) return font_.get();
    // The static owner keeps the default font alive, so the raw pointer returned stays valid.
    static const std::shared_ptr<Font> fallback = Font::defaultFont();
    return fallback.get();
}

void Text::changed() {
    dirty_ = true;
    // A negative width means not measured yet.
    unwrappedWidth_ = -1.0f;
    setLayoutDirty();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    changed();
}

void Text::setFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    changed();
}

void Text::setLineSpacing(float spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    changed();
}

void Text::setRichText(bool on) {
    if (on == settings_.richText) return;
    settings_.richText = on;
    changed();
}

void Text::setWrap(bool on) {
    if (on == settings_.wrap) return;
    settings_.wrap = on;
    changed();
}

void Text::setFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    changed();
}

const TextLayout& Text::layout() {
    float width = rectTransform() ? rectTransform()->size().x : 0.0f;
    Font* f = activeFont();
    // The width matters only when wrapping, so resizing an unwrapped text keeps its layout.
    if (f && (dirty_ || (settings_.wrap && width != laidWidth_))) {
        settings_.wrapWidth = width;
        layout_.build(*f, text_, settings_);
        laidWidth_ = width;
        dirty_ = false;
    }
    return layout_;
}

std::shared_ptr<Texture2D> Text::mainTexture() const {
    Font* f = activeFont();
    return f ? f->atlas() : nullptr;
}

float Text::preferredSize(int axis) {
    Font* f = activeFont();
    if (!f) return 0.0f;
    if (axis == 1) return layout().size().y;
    // Measured apart from layout(), so the answer does not depend on the rectangle's present
    // width.
    if (unwrappedWidth_ < 0.0f) unwrappedWidth_ = TextLayout::measureWidth(*f, text_, settings_);
    return unwrappedWidth_;
}

Vector2 Text::lineOrigin(const TextLayout& l, const Rect& r, std::uint32_t line) const {
    // The anchors count row by row, three to a row: 5 gives column 1 (right) and row 0.5 (middle).
    int a = static_cast<int>(alignment);
    float column = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float row = static_cast<float>(a / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    // Y grows upwards. A 40 high text in a 100 high rectangle, in the middle row, starts 30 below
    // the top edge.
    float top = r.yMax() - (r.height - l.size().y) * row;
    return {r.xMin() + (r.width - l.lines()[line].width) * column,
            top - l.ascent() - l.lineHeight() * static_cast<float>(line)};
}

Rect Text::inkRect() {
    if (text_.empty() || !activeFont()) return Rect::zero;
    Rect r = rectTransform()->rect();
    const TextLayout& l = layout();
    bool any = false;
    Vector2 lo, hi;
    for (const TextLayout::Glyph& g : l.glyphs()) {
        Vector2 o = lineOrigin(l, r, g.line);
        Vector2 a = g.min + o, b = g.max + o;
        // The first glyph sets both corners, as lo and hi hold no bounds before it.
        lo = any ? Vector2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
        hi = any ? Vector2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
        any = true;
    }
    return any ? Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y) : Rect::zero;
}

void Text::populate(UiMeshBuilder& out) {
    if (text_.empty() || !activeFont()) return;
    Rect r = rectTransform()->rect();
    const TextLayout& l = layout();
    Color base = drawColor();
    Color tagTint = tint();
    // Glyphs with a tag colour bypass drawColor(), so the tint and the cross-fade alpha are
    // applied to them separately.
    tagTint.a *= crossFadeAlpha();
    for (const TextLayout::Glyph& g : l.glyphs()) {
        Vector2 offset = lineOrigin(l, r, g.line);
        out.quad(g.min + offset, g.max + offset, g.uv, g.hasColor ? g.color * tagTint : base);
    }
}

}  // namespace engine
