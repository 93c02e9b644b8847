/*
 * Checks the way from a string to glyphs on the screen: upper-casing by language, colour tags and
 * line breaking in the layout, and the placing of lines inside a rectangle. The layout cases need
 * only a font, while the last test puts a text component in the fixture's canvas and measures the
 * vertices of the draw list. Wrap widths are derived from measured words, so they do not rest on
 * exact glyph metrics.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/graphics/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCase.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

using engine::Color;
using engine::TextLayout;

namespace {

// A missing font is recorded as a failure here but does not end the test, so callers check for
// null and return before they use it.
std::shared_ptr<engine::Font> font() {
    auto f = engine::Font::defaultFont();
    EXPECT_NE(f, nullptr) << "fonts-dejavu-core is not installed";
    return f;
}

TEST(TextCase, UpperCaseFollowsTheLanguage) {
    struct Row {
        const char* in;
        const char* language;
        const char* out;
    };
    const Row rows[] = {
        {"champion", "en", "CHAMPION"},
        {"istanbul ılık", "en", "ISTANBUL ILIK"},
        {"istanbul ılık", "tr", "İSTANBUL ILIK"},
        {"straße", "de", "STRASSE"},
        {"çok güzel öğün şık", "tr", "ÇOK GÜZEL ÖĞÜN ŞIK"},
        {"чемпион ёж", "ru", "ЧЕМПИОН ЁЖ"},
        {"ελλάδα σας", "el", "ΕΛΛΆΔΑ ΣΑΣ"},
        {"łódź ñandú", "pl", "ŁÓDŹ ÑANDÚ"},
        {"ﬁnal ǎ ș ｗｉｎ", "en", "FINAL Ǎ Ș ＷＩＮ"},
        {"冠军 챔피언 チャンピオン", "zh", "冠军 챔피언 チャンピオン"},
        {"ALREADY 123", "en", "ALREADY 123"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(engine::toUpper(r.in, r.language), r.out) << r.in << " in " << r.language;
}

TEST(TextFonts, TheDefaultFontCoversTheGameLanguages) {
    auto f = font();
    if (!f) return;
    for (char32_t c : {U'A', U'é', U'İ', U'ş', U'Ğ', U'Ж', U'я', U'Ω', U'中', U'国', U'한', U'の', U'ñ'})
        EXPECT_TRUE(f->hasGlyph(c)) << std::hex << static_cast<std::uint32_t>(c);
}

// Spaces make no glyph, so "a < b " counts 3. A tag that is not understood counts in full: the 13
// characters of <color=#ff00> and the x make 14. In the nested row the c is coloured again after
// the inner end, which gives 3 coloured glyphs.
TEST(RichText, ColourTagsColourTheirGlyphsAndBadTagsShowAsWritten) {
    auto f = font();
    if (!f) return;
    TextLayout layout;
    TextLayout::Settings s;
    s.fontSize = 20;
    s.wrap = false;
    struct Row {
        const char* text;
        std::size_t glyphs;
        std::size_t coloured;
        Color first;  // the colour of the first coloured glyph
    };
    const Row rows[] = {
        {"ab<color=#ff0000>cd</color>e", 5, 2, Color::red},
        {"<color=#00ff0080>x</color>", 1, 1, {0, 1, 0, 128.0f / 255}},
        {"<color=red>a<color=\"#0000ff\">b</color>c</color>", 3, 3, Color::red},
        {"<color=#ff00>x</color>", 14, 0, Color::white},  // bad value: the tag is text, the end is eaten
        {"<colour=red>x", 13, 0, Color::white},           // unknown tag
        {"a < b </color>", 3, 0, Color::white},           // a stray end does nothing
        {"<color=#ff0000>unclosed", 8, 8, Color::red},
    };
    for (const Row& r : rows) {
        layout.build(*f, r.text, s);
        std::size_t coloured = 0;
        // Stays white when no glyph is coloured, which is what those rows expect.
        Color first = Color::white;
        for (const auto& g : layout.glyphs()) {
            if (!g.hasColor) continue;
            if (coloured++ == 0) first = g.color;
        }
        EXPECT_EQ(layout.glyphs().size(), r.glyphs) << r.text;
        EXPECT_EQ(coloured, r.coloured) << r.text;
        EXPECT_TRUE(Color::Approximately(first, r.first, 1e-3f)) << r.text;
    }
    // Off, the tags are plain text.
    s.richText = false;
    layout.build(*f, "<color=red>a</color>", s);
    EXPECT_EQ(layout.glyphs().size(), 20u);
}

TEST(TextWrap, LinesBreakAtSpacesAnywhereInCjkAndAtNewlines) {
    auto f = font();
    if (!f) return;
    TextLayout layout;
    TextLayout::Settings s;
    s.fontSize = 20;
    float word = TextLayout::measureWidth(*f, "wwww", s);
    s.wrapWidth = word * 2.5f;
    layout.build(*f, "wwww wwww wwww", s);
    // Two words and a space fit into 2.5 word widths and the third word wraps. This check has to
    // stop the test on failure, because the next one reads the second line.
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_NEAR(layout.lines()[1].width, word, 1e-3f);
    for (const auto& g : layout.glyphs())
        EXPECT_LE(g.max.x, s.wrapWidth + 1e-3f);

    float han = TextLayout::measureWidth(*f, "中", s);
    // Three characters fit on a line without any space to break at, so eight take 3 + 3 + 2.
    s.wrapWidth = han * 3.5f;
    layout.build(*f, "中国足球冠军联赛", s);
    EXPECT_EQ(layout.lines().size(), 3u);

    s.wrap = false;
    layout.build(*f, "one\ntwo\n\nfour", s);
    // The empty line between the two newlines counts and takes its full height.
    EXPECT_EQ(layout.lines().size(), 4u);
    EXPECT_NEAR(layout.size().y, 4 * layout.lineHeight(), 1e-3f);
    // A word longer than the line breaks inside it.
    s.wrap = true;
    // Half the word's width leaves no space to break at, so the word itself must be split.
    s.wrapWidth = word / 2;
    layout.build(*f, "wwww", s);
    EXPECT_GE(layout.lines().size(), 2u);
}

class TextInCanvas : public UiFixture {};

TEST_F(TextInCanvas, AlignmentPlacesTheLinesInTheRectangle) {
    if (!font()) return;
    engine::RectTransform* r = rect("Label", canvasObject, {0, 0}, {600, 200});
    auto* text = r->gameObject()->addComponent<engine::Text>();
    text->setFontSize(40);
    text->setText("Goal");
    text->color = Color::yellow;
    engine::UiDrawList list;
    // Rebuilds the draw list and returns the box around its vertices, which is the text's box
    // because the test adds no other graphic. It grows from the first vertex, as a box begun at
    // the origin would take in (0, 0); the list must therefore not be empty.
    auto bounds = [&] {
        engine::UiSystem::of(world).buildDrawList(list);
        engine::Rect b{list.vertices[0].position.x, list.vertices[0].position.y, 0, 0};
        for (const auto& v : list.vertices) {
            b.setXMin(std::min(b.xMin(), v.position.x));
            b.setYMin(std::min(b.yMin(), v.position.y));
            b.setXMax(std::max(b.xMax(), v.position.x));
            b.setYMax(std::max(b.yMax(), v.position.y));
        }
        return b;
    };
    engine::Rect box = r->worldRect();
    text->alignment = engine::TextAnchor::UpperLeft;
    engine::Rect ul = bounds();
    // The vertices bound the glyphs, not the line, so the edges are compared with some slack.
    EXPECT_NEAR(ul.xMin(), box.xMin(), 6);
    EXPECT_LE(ul.yMax(), box.yMax());
    EXPECT_GT(ul.yMax(), box.yMax() - 20);
    text->alignment = engine::TextAnchor::MiddleCenter;
    engine::Rect mc = bounds();
    EXPECT_NEAR(mc.center().x, box.center().x, 4);
    EXPECT_NEAR(mc.center().y, box.center().y, 12);
    text->alignment = engine::TextAnchor::LowerRight;
    engine::Rect lr = bounds();
    EXPECT_NEAR(lr.xMax(), box.xMax(), 4);
    EXPECT_GE(lr.yMin(), box.yMin() - 15);
    // The glyphs share the font's atlas, so one batch draws them.
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, font()->atlas());
    EXPECT_EQ(list.vertices[0].color, static_cast<engine::Color32>(Color::yellow));
    // The preferred size is the text's.
    EXPECT_NEAR(text->preferredSize(0), TextLayout::measureWidth(*font(), "Goal", {40, 1, true, false, 0}),
                1e-3f);
}

}  // namespace
