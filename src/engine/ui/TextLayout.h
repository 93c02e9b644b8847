#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Font;

// Lines of glyphs for a text in a font at a size, wrapped at a width, with the colours of its rich-text
// tags: <color=#rrggbb>, <color=#rrggbbaa> or <color=red> (also with quotes) up to </color>, nested.
// A tag that does not read as one shows as it is written. Rebuilding reuses the vectors.
class TextLayout {
public:
    struct Settings {
        float fontSize = 14.0f;
        float lineSpacing = 1.0f;
        bool richText = true;
        bool wrap = true;
        float wrapWidth = 0.0f;
    };
    // One glyph's quad: x from its line's left edge, y from its line's baseline.
    struct Glyph {
        Vector2 min;
        Vector2 max;
        Rect uv;
        Color color;
        bool hasColor;  // a tag's colour, else the text's
        std::uint32_t line;
    };
    struct Line {
        float width;  // to the end of its last visible character
    };

    void build(Font& font, std::string_view text, const Settings& settings);
    // The widest line without wrapping.
    static float measureWidth(Font& font, std::string_view text, const Settings& settings);
    // A character of a script written without spaces (Chinese, Japanese, Korean): a line may break
    // before it.
    static bool breaksAnywhere(char32_t c);

    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    Vector2 size() const;

    // Parses a colour tag starting at text[i] ('<'); on success moves i past it.
    enum class Tag { None, Open, Close };
    static Tag readTag(std::string_view text, std::size_t& i, Color& color);

private:
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    float lineHeight_ = 0.0f;
    float ascent_ = 0.0f;
};

}  // namespace engine
