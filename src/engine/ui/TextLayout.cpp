/*
 * Places glyphs along a pen, breaks them into lines and resolves colour tags on the way.
 * RichWalker strips the tags and yields the remaining code points, so build() and measureWidth()
 * see the same characters. During a line, the pen counts trailing spaces while the ink stops at
 * the last non-space character; line widths come from the ink. A line that overflows is split at
 * the last remembered break, and the glyphs after it are moved down.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/graphics/Font.h"
#include "engine/graphics/Utf8.h"

namespace engine {
namespace {

// Deeper tags are still counted, but their colours are not stored.
constexpr std::size_t kMaxColorDepth = 8;

bool isSpace(char32_t c) {
    return c == U' ' || c == 0x3000 || c == U'\t';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseColor(std::string_view v, Color& out) {
    // Quotes are dropped only as a matching pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return false;
        // Alpha stays 1 when only six digits are given: #ff8000 reads as 1, 128 / 255, 0, 1.
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t k = 0; k < v.size() / 2; ++k) {
            int hi = hexDigit(v[2 * k]), lo = hexDigit(v[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNamed[] = {
        {"black", Color::black},     {"blue", Color::blue},        {"cyan", Color::cyan},
        {"green", {0, 0.5f, 0, 1}},  {"grey", Color::grey},        {"gray", Color::gray},
        {"magenta", Color::magenta}, {"orange", {1, 0.65f, 0, 1}}, {"red", Color::red},
        {"white", Color::white},     {"yellow", {1, 1, 0, 1}},
    };
    for (const Named& n : kNamed) {
        // Names match exactly, in lower case.
        if (n.name == v) {
            out = n.color;
            return true;
        }
    }
    return false;
}

// Walks the code points of a text with the colour each is drawn in.
class RichWalker {
public:
    RichWalker(std::string_view text, bool rich) : text_(text), rich_(rich) {}

    bool next(char32_t& c) {
        while (i_ < text_.size()) {
            if (rich_ && text_[i_] == '<') {
                Color color;
                TextLayout::Tag tag = TextLayout::readTag(text_, i_, color);
                if (tag == TextLayout::Tag::Open) {
                    // Counting beyond the array keeps the closing tags paired: a ninth nested tag
                    // shows the eighth's colour, and its close returns to the eighth.
                    if (depth_ < kMaxColorDepth) colors_[depth_] = color;
                    ++depth_;
                    continue;
                }
                if (tag == TextLayout::Tag::Close) {
                    // A stray closing tag is swallowed without effect.
                    if (depth_ > 0) --depth_;
                    continue;
                }
            }
            // Also reached by a '<' that starts no readable tag, which is then shown as an
            // ordinary character.
            c = nextCodepoint(text_, i_);
            return true;
        }
        return false;
    }
    bool hasColor() const { return depth_ > 0; }
    // Call only while hasColor() is true; at depth 0 the index would wrap below zero.
    Color color() const { return colors_[std::min(depth_, kMaxColorDepth) - 1]; }

private:
    std::string_view text_;
    bool rich_;
    std::size_t i_ = 0;
    std::array<Color, kMaxColorDepth> colors_{};
    std::size_t depth_ = 0;
};

}  // namespace

bool TextLayout::breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

TextLayout::Tag TextLayout::readTag(std::string_view text, std::size_t& i, Color& color) {
    std::string_view rest = text.substr(i);
    if (rest.starts_with("</color>")) {
        i += 8;
        return Tag::Close;
    }
    if (!rest.starts_with("<color=")) return Tag::None;
    std::size_t end = rest.find('>');
    // The value starts after the 7 characters of "<color=". On failure i stays put, so the caller
    // can still read the '<' itself.
    if (end == std::string_view::npos || !parseColor(rest.substr(7, end - 7), color)) return Tag::None;
    i += end + 1;
    return Tag::Open;
}

Vector2 TextLayout::size() const {
    float width = 0.0f;
    for (const Line& l : lines_)
        width = std::max(width, l.width);
    return {width, lineHeight_ * static_cast<float>(lines_.size())};
}

void TextLayout::build(Font& font, std::string_view text, const Settings& settings) {
    // Clearing keeps the capacity for the next build.
    glyphs_.clear();
    lines_.clear();
    const float size = settings.fontSize;
    lineHeight_ = font.lineHeight() * size * settings.lineSpacing;
    ascent_ = font.ascent() * size;
    float pen = 0.0f, ink = 0.0f;
    // The last place the line may break: the first glyph after it, where the next line's pen starts
    // and how wide this line is up to it.
    std::size_t breakGlyph = 0;
    float breakPen = 0.0f, breakInk = 0.0f;
    bool canBreak = false;
    std::size_t lineStart = 0;
    auto newLine = [&](float width) {
        // The number of finished lines is also the index of the current one, so glyphs added after
        // this belong to the next line.
        lines_.push_back({width});
        lineStart = glyphs_.size();
        canBreak = false;
    };
    RichWalker walker(text, settings.richText);
    char32_t c = 0;
    while (walker.next(c)) {
        if (c == U'\n') {
            newLine(ink);
            pen = ink = 0.0f;
            continue;
        }
        const Font::Glyph& g = font.glyph(c);
        bool space = isSpace(c);
        // 0x3000 falls within breaksAnywhere() too, so spaces are kept out: their break comes
        // after them. The lineStart test stops a break before a line's first glyph, which would
        // leave an empty line.
        if (!space && breaksAnywhere(c) && glyphs_.size() > lineStart) {
            breakGlyph = glyphs_.size();
            breakPen = pen;
            breakInk = ink;
            canBreak = true;
        }
        float right = pen + (g.visible ? g.offset.x + g.size.x : g.advance) * size;
        // Spaces never wrap; they hang past the edge. A glyph at pen 0 stays even if it is too
        // wide, since a new line would give it no more room.
        if (settings.wrap && !space && right > settings.wrapWidth && pen > 0.0f) {
            auto line = static_cast<std::uint32_t>(lines_.size() + 1);
            if (canBreak) {
                // What follows the break moves down to the next line.
                for (std::size_t k = breakGlyph; k < glyphs_.size(); ++k) {
                    // With advances of 10 and a wrap width of 45, "ab cd" overflows at d. The
                    // break after the space has breakPen 30 and breakInk 20, so the first line is
                    // 20 wide, c moves from 30 to 0, and d follows at pen 10.
                    glyphs_[k].min.x -= breakPen;
                    glyphs_[k].max.x -= breakPen;
                    glyphs_[k].line = line;
                }
                // With no glyph after the break, the ink lies before it and nothing is carried
                // over.
                float carried = glyphs_.size() > breakGlyph ? ink - breakPen : 0.0f;
                lines_.push_back({breakInk});
                lineStart = breakGlyph;
                canBreak = false;
                // The pen keeps its distance from the break, so the current character continues
                // right after the moved glyphs.
                pen -= breakPen;
                ink = std::max(0.0f, carried);
            } else {
                newLine(ink);
                pen = ink = 0.0f;
            }
        }
        if (g.visible) {
            Vector2 min{pen + g.offset.x * size, g.offset.y * size};
            glyphs_.push_back({min, min + g.size * size, g.uv,
                               walker.hasColor() ? walker.color() : Color::white, walker.hasColor(),
                               static_cast<std::uint32_t>(lines_.size())});
        }
        pen += g.advance * size;
        if (space) {
            // The break lies after the space, so the next line does not begin with it, yet
            // breakInk leaves it out of this line's width.
            breakGlyph = glyphs_.size();
            breakPen = pen;
            breakInk = ink;
            canBreak = true;
        } else {
            ink = pen;
        }
    }
    // The last line has no newline to close it. An empty text therefore still has one line and its
    // height.
    lines_.push_back({ink});
}

// Follows the same pen and ink rules as build() without wrapping. Keep the two in step, or the
// preferred width no longer agrees with the line widths.
float TextLayout::measureWidth(Font& font, std::string_view text, const Settings& settings) {
    float widest = 0.0f, pen = 0.0f, ink = 0.0f;
    RichWalker walker(text, settings.richText);
    char32_t c = 0;
    while (walker.next(c)) {
        if (c == U'\n') {
            widest = std::max(widest, ink);
            pen = ink = 0.0f;
            continue;
        }
        pen += font.glyph(c).advance * settings.fontSize;
        if (!isSpace(c)) ink = pen;
    }
    return std::max(widest, ink);
}

}  // namespace engine
