#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A TrueType font with fallbacks (a code point missing from the first face is taken
// from the next that has it), baked glyph by glyph into one atlas texture on first
// use. Sizes are in ems: 1 is the font size.
class Font {
public:
    static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDroidSansFallback =
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    // Droid's fallback has no Hangul.
    static constexpr const char* kNanumGothic = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    static constexpr int kBakePixels = 32;
    static constexpr int kAtlasSize = 1024;

    struct Glyph {
        Rect uv;         // in the atlas
        Vector2 offset;  // of the bitmap's bottom-left corner from the pen on the baseline
        Vector2 size;    // of the bitmap
        float advance;   // to the next pen position
        bool visible;    // false for spaces and glyphs that did not fit
    };
    struct Quad {
        Vector2 min;
        Vector2 max;
        Rect uv;
    };
    // Lines top down from y = 0; x from 0 on each line's left, shifted by alignment.
    struct Layout {
        std::vector<Quad> quads;
        Vector2 size;  // of the block of lines
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Font files by path, the first one first; null when none can be read.
    static std::shared_ptr<Font> load(const std::vector<std::string>& files);
    // DejaVu Sans with the Droid fallback for Chinese and Japanese and Nanum Gothic for Korean; null
    // (logged once) when missing.
    static std::shared_ptr<Font> defaultFont();

    bool hasGlyph(char32_t codepoint) const;
    const Glyph& glyph(char32_t codepoint);
    float lineHeight() const { return lineHeight_; }
    float ascent() const { return ascent_; }
    // alignment: 0 left, 0.5 centred, 1 right, within the widest line.
    Layout layout(std::string_view utf8, float alignment = 0.0f);
    std::shared_ptr<Texture2D> atlas() const { return atlas_; }

private:
    struct Face;
    Font();
    const Face* faceFor(char32_t codepoint, int& glyphIndex) const;
    Glyph bake(char32_t codepoint);
    bool reserve(int w, int h, int& x, int& y);

    std::vector<std::unique_ptr<Face>> faces_;
    std::map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture2D> atlas_;
    float ascent_ = 0.8f;
    float lineHeight_ = 1.2f;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool warnedFull_ = false;
};

}  // namespace engine
