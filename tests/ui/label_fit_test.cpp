// Every label of every layout fits its rectangle in every language, measured with the game's real font:
// no word wider than the label, no more lines than its height holds. And the font draws every letter of
// every text in the language table and of the layouts, within one atlas per language.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "LayoutSurvey.h"
#include "ScreenFixture.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Utf8.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "ui/framework/TText.h"
#include "ui/hub/HubLayouts.h"
#include "ui/match/MiniGameLayouts.h"

namespace fs = std::filesystem;

namespace {

using layout_survey::gameLayouts;
using layout_survey::layoutsRoot;
using layout_survey::overflow;
using layout_survey::pathOf;

// Measures translated labels against their laid-out rectangles, then checks that the font can draw
// the letters those translations need. The first test builds each layout once and tries its keyed
// labels in one language after another, without changing the labels themselves. The second
// collects the code points of the layouts and of one language at a time and asks a font for each.
// Both switch the language through LM, which is shared state, so they reset it when done.
class LabelFit : public ScreenTest {};

TEST_F(LabelFit, EveryLabelFitsItsRectangleInEveryLanguage) {
    std::shared_ptr<engine::Font> font = engine::Font::defaultFont();
    ASSERT_NE(font, nullptr);
    // Keyed by layout, object path and language, so labels that share a path are reported once per
    // language.
    std::set<std::string> reported;
    HubLayouts::of(world);
    MiniGameLayouts::of(world);
    for (const std::string& path : gameLayouts()) {
        SCOPED_TRACE(path);
        engine::GameObject* root = engine::Layouts::of(world).instantiate(path);
        ASSERT_NE(root, nullptr);
        // The rectangles have their final sizes only after this pass, and size() is read from them
        // below.
        engine::UiSystem::of(world).updateLayout();
        for (TText* label : root->getComponentsInChildren<TText>(true)) {
            engine::Text* text = label->_txt.get();
            if (!text || label->key.empty()) continue;
            // Settings and size are read once per label: only the string changes with the
            // language, never the label.
            const engine::TextLayout::Settings s = layout_survey::settingsOf(*text);
            const engine::Vector2 size = text->rectTransform()->size();
            for (int lang = 0; lang < static_cast<int>(LM::LANG_ARR.size()); ++lang) {
                LM::setCURRENT_LANG(lang);
                std::string shown = LM::getText(label->key);
                // Capitals are usually wider than small letters, so the text is measured in the
                // form the player sees.
                if (label->uppercase) shown = LM::toUpper(shown);
                const std::string why = overflow(*font, shown, s, size);
                const std::string where = path + " " +
                                          pathOf(label->gameObject()->transform(), root->transform()) +
                                          " in " + LM::currentLangName();
                if (!why.empty() && reported.insert(where).second)
                    ADD_FAILURE() << where << ": \"" << shown << "\" at " << s.fontSize << " in "
                                  << static_cast<int>(size.x) << " x " << static_cast<int>(size.y) << ": "
                                  << why;
            }
            LM::reset();
        }
        // Removed before the next layout is built, so that layouts do not pile up in the world.
        world.destroy(root);
        world.step();
    }
}

// Every code point of the texts a player may read, the font has and bakes into one atlas for a language.
TEST(LabelGlyphs, TheFontDrawsEveryLetterOfEveryLanguage) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(engine::Assets::resolve(LM::ASSET).c_str()));
    // Text written straight into a layout does not depend on the language, so it is added to every
    // language's set.
    std::u32string layoutText;
    for (const auto& entry : fs::recursive_directory_iterator(layoutsRoot())) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document layout;
        ASSERT_TRUE(layout.load_file(entry.path().c_str()));
        for (pugi::xpath_node n : layout.select_nodes("//Text"))
            for (char32_t c : engine::decodeUtf8(n.node().attribute("text").value()))
                layoutText += c;
    }
    for (int index = 0; index < static_cast<int>(LM::LANG_ARR.size()); ++index) {
        const char* lang = LM::LANG_ARR[static_cast<std::size_t>(index)];
        SCOPED_TRACE(lang);
        LM::setCURRENT_LANG(index);
        // Loaded inside the loop, so each language is judged with its own load and not with one
        // font carried through all of them.
        std::shared_ptr<engine::Font> font = engine::Font::load(
            {engine::Font::kDejaVuSans, engine::Font::kDroidSansFallback, engine::Font::kNanumGothic});
        ASSERT_NE(font, nullptr);
        std::set<char32_t> letters(layoutText.begin(), layoutText.end());
        for (pugi::xml_node row : doc.child("Langs").children("lang")) {
            const std::string text = row.child(lang).text().get();
            // A label may show a text as written or in capitals, so both forms count: "Goal" and
            // "GOAL" together add seven letters, the shared G once.
            for (const std::string& t : {text, LM::toUpper(text)})
                for (char32_t c : engine::decodeUtf8(t))
                    letters.insert(c);
        }
        LM::reset();
        for (char32_t c : letters) {
            // Spaces, line breaks and the wide space U+3000 leave no ink, so the visibility check
            // would fail on them even with room in the atlas.
            if (c == U' ' || c == U'\n' || c == 0x3000) continue;
            EXPECT_TRUE(font->hasGlyph(c)) << "no glyph for U+" << std::hex << static_cast<std::uint32_t>(c);
            // A glyph the font has may still find no room, so this is asked apart from hasGlyph
            // and has its own message.
            EXPECT_TRUE(font->glyph(c).visible)
                << "the atlas is full at U+" << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

}  // namespace
