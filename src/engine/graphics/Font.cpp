/*
 * Loads font files into faces, bakes glyphs into a shared atlas as they are first asked for, and
 * lays text out as quads that point into that atlas. layout() asks glyph() for each code point; a
 * miss goes to bake(), which picks a face with faceFor(), takes space with reserve() and writes
 * the pixels. Glyphs are cached and atlas space is not given back, so the atlas only fills up.
 * Measurements are divided by kBakePixels, which makes them independent of the drawn size.
 */
#include "engine/graphics/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"
#include "engine/graphics/Utf8.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// The info struct keeps a pointer into bytes, so the two must live together and bytes must not
// change once the font is initialised.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float scale = 0.0f;  // font units to baked pixels
};

namespace {

std::optional<std::vector<unsigned char>> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

Font::Font() : atlas_(std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::RGBA32)) {
    atlas_->name = "font atlas";
    atlas_->wrapMode = TextureWrapMode::Clamp;
    // White everywhere; the glyphs live in the alpha.
    for (std::size_t i = 0; i < atlas_->mutableData().size(); i += 4)
        std::fill_n(atlas_->mutableData().begin() + static_cast<std::ptrdiff_t>(i), 3, std::uint8_t{255});
}

Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::vector<std::string>& files) {
    std::shared_ptr<Font> font(new Font());
    for (const std::string& file : files) {
        auto face = std::make_unique<Face>();
        auto bytes = readFile(file);
        int offset = bytes ? stbtt_GetFontOffsetForIndex(bytes->data(), 0) : -1;
        if (!bytes || offset < 0) {
            Log::warning("cannot read font " + file);
            continue;
        }
        // The bytes move to their final home before stbtt_InitFont, because it remembers the
        // address it is given.
        face->bytes = std::move(*bytes);
        if (!stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
            Log::warning("cannot read font " + file);
            continue;
        }
        face->scale = stbtt_ScaleForPixelHeight(&face->info, static_cast<float>(kBakePixels));
        // The first readable face sets the metrics for the whole font, so fallback glyphs sit on
        // its baseline. Descent is negative: with ascent 1500, descent -500 and gap 0 the scale is
        // 32 / 2000 = 0.016, giving an ascent_ of 0.75 and a lineHeight_ of 1.
        if (font->faces_.empty()) {
            int ascent = 0, descent = 0, gap = 0;
            stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
            font->ascent_ = static_cast<float>(ascent) * face->scale / kBakePixels;
            font->lineHeight_ = static_cast<float>(ascent - descent + gap) * face->scale / kBakePixels;
        }
        font->faces_.push_back(std::move(face));
    }
    if (font->faces_.empty()) return nullptr;
    return font;
}

std::shared_ptr<Font> Font::defaultFont() {
    // The first call settles the result for the whole run, a null one included.
    static const std::shared_ptr<Font> font = [] {
        auto f = load({kDejaVuSans, kDroidSansFallback, kNanumGothic});
        if (!f) Log::error("no default font: install fonts-dejavu-core");
        return f;
    }();
    return font;
}

const Font::Face* Font::faceFor(char32_t codepoint, int& glyphIndex) const {
    for (const auto& face : faces_) {
        glyphIndex = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
        if (glyphIndex != 0) return face.get();
    }
    // Index 0 is the font's missing-glyph shape, so a code point no face has is drawn with the
    // first face's one. Null comes back only when there are no faces.
    glyphIndex = 0;
    return faces_.empty() ? nullptr : faces_.front().get();
}

bool Font::hasGlyph(char32_t codepoint) const {
    int index = 0;
    faceFor(codepoint, index);
    return index != 0;
}

// Packs glyphs left to right on shelves, one pixel apart and one pixel from the border, so that
// neighbours don't touch. A 30 pixel wide glyph at shelfX_ 1000 would need 1031 of 1024, so it
// opens a new shelf; if the old one began at 1 and was 25 high, the new one begins at 27. On
// false, x and y are left untouched.
bool Font::reserve(int w, int h, int& x, int& y) {
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 1;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

Font::Glyph Font::bake(char32_t codepoint) {
    Glyph g{{0, 0, 0, 0}, {0, 0}, {0, 0}, 0.0f, false};
    int index = 0;
    const Face* face = faceFor(codepoint, index);
    if (!face) return g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    // Set before the early returns below, so that spaces and glyphs without room in the atlas
    // still move the pen.
    g.advance = static_cast<float>(advance) * face->scale / kBakePixels;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, index, face->scale, face->scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return g;
    int ax = 0, ay = 0;
    if (!reserve(w, h, ax, ay)) {
        if (!warnedFull_) Log::warning("font atlas is full; some glyphs are not drawn");
        warnedFull_ = true;
        return g;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    stbtt_MakeGlyphBitmap(&face->info, bitmap.data(), w, h, w, face->scale, face->scale, index);
    // The bitmap's first row is its top; the atlas's rows run upwards.
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            std::uint8_t alpha = bitmap[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + col];
            atlas_->setPixel32(ax + col, ay + (h - 1 - row), {255, 255, 255, alpha});
        }
    }
    atlas_->apply();
    float size = static_cast<float>(kAtlasSize);
    g.uv = {static_cast<float>(ax) / size, static_cast<float>(ay) / size, static_cast<float>(w) / size,
            static_cast<float>(h) / size};
    // The bitmap box has y pointing down, so y1 is its lower edge. A letter with a tail and a box
    // from -20 to 5 gets an offset.y of -5 / 32, below the baseline.
    g.offset = {static_cast<float>(x0) / kBakePixels, static_cast<float>(-y1) / kBakePixels};
    g.size = {static_cast<float>(w) / kBakePixels, static_cast<float>(h) / kBakePixels};
    g.visible = true;
    return g;
}

const Font::Glyph& Font::glyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    // Invisible results are stored too, so a glyph that did not fit is not tried again. Adding to
    // the map leaves references handed out earlier valid.
    if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, bake(codepoint)).first;
    return it->second;
}

Font::Layout Font::layout(std::string_view utf8, float alignment) {
    struct Line {
        std::size_t firstQuad;
        float width;
    };
    Layout out{{}, {0, 0}};
    // There is a line from the start, so empty text has a width of 0 but is one line high.
    std::vector<Line> lines{{0, 0.0f}};
    float penX = 0.0f;
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp == U'\n') {
            lines.back().width = penX;
            lines.push_back({out.quads.size(), 0.0f});
            penX = 0.0f;
            continue;
        }
        const Glyph& g = glyph(cp);
        // The first baseline lies ascent_ below y = 0, which puts the top of the line at 0; each
        // further line drops by lineHeight_.
        float baseline = -ascent_ - lineHeight_ * static_cast<float>(lines.size() - 1);
        if (g.visible) {
            Vector2 min{penX + g.offset.x, baseline + g.offset.y};
            out.quads.push_back({min, min + g.size, g.uv});
        }
        penX += g.advance;
    }
    lines.back().width = penX;
    float widest = 0.0f;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    // Alignment needs the widest line, so quads are placed from x = 0 first and shifted here. With
    // a widest line of 5, a line of 3 at alignment 0.5 moves right by 1. A line's quads end where
    // the next line's begin.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t end = i + 1 < lines.size() ? lines[i + 1].firstQuad : out.quads.size();
        float shift = (widest - lines[i].width) * Mathf::Clamp01(alignment);
        for (std::size_t q = lines[i].firstQuad; q < end; ++q) {
            out.quads[q].min.x += shift;
            out.quads[q].max.x += shift;
        }
    }
    out.size = {widest, lineHeight_ * static_cast<float>(lines.size())};
    return out;
}

}  // namespace engine
