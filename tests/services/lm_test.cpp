/*
 * Tests LM's text lookups, language switching, placeholders, ranking words and upper-casing, then
 * the game's own language table. The fixture tests write a small XML table through TempAssets
 * before the lookup that is to read it. The chosen language and the loaded texts are static and
 * outlive a test, so the fixture resets LM on both sides. The last test reads the file behind
 * LM::ASSET directly with pugixml.
 */
#include "services/LM.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "TempAssets.h"
#include "engine/assets/Assets.h"

namespace {

// One row per entry: the key and its texts by language code.
std::string table(const std::vector<std::pair<std::string, std::map<std::string, std::string>>>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Langs>\n";
    for (const auto& [key, texts] : rows) {
        // Keys and texts go in unescaped, so a row holding & or < would not be well-formed XML.
        xml.append("<lang><id>").append(key).append("</id>");
        // A code left out of the map gets no element, while an empty text gets an empty one; the
        // fallback test needs both.
        for (const auto& [code, text] : texts)
            xml.append("<").append(code).append(">").append(text).append("</").append(code).append(">");
        xml += "</lang>\n";
    }
    return xml + "</Langs>\n";
}

class LMTest : public ::testing::Test {
protected:
    void SetUp() override { LM::reset(); }
    void TearDown() override { LM::reset(); }
    void writeTable(const std::string& xml) { assets.write("lang/lang.xml", xml); }

    TempAssets assets;
};

TEST_F(LMTest, LookupsFallBackForMissingKeysAndEmptyTexts) {
    writeTable(table({{"order2", {{"en", "2nd"}, {"de", "2."}, {"fr", ""}}},
                      {"spaced", {{"en", "  keep me  "}}},
                      {"twice", {{"en", "first"}}},
                      {"twice", {{"en", "second"}}}}));
    EXPECT_EQ(LM::getText("order2"), "2nd");
    EXPECT_EQ(LM::getText("spaced"), "  keep me  ");
    EXPECT_EQ(LM::getText("twice"), "second");
    EXPECT_EQ(LM::getText("nowhere"), "UD-nowhere");
    LM::setCURRENT_LANG(6);  // French: empty element
    EXPECT_EQ(LM::getText("order2"), "EM-order2");
    LM::setCURRENT_LANG(7);  // Russian: no element at all
    // EM marks a key whose row has no text in this language, UD a key without a row.
    EXPECT_EQ(LM::getText("order2"), "EM-order2");
    EXPECT_EQ(LM::getText("nowhere"), "UD-nowhere");
}

TEST_F(LMTest, TheTableIsReadOncePerLanguage) {
    writeTable(table({{"order2", {{"en", "2nd"}, {"de", "2."}}}}));
    EXPECT_EQ(LM::getText("order2"), "2nd");
    // A table read again on every lookup would see this change at once.
    writeTable(table({{"order2", {{"en", "second"}, {"de", "Zweiter"}}}}));
    EXPECT_EQ(LM::getText("order2"), "2nd");
    // The change of language has the file read again, so the next lookup finds the second table's
    // text.
    LM::setCURRENT_LANG(8);
    EXPECT_EQ(LM::CURRENT_LANG(), 8);
    EXPECT_EQ(LM::currentLangName(), "de");
    EXPECT_EQ(LM::getText("order2"), "Zweiter");
}

TEST_F(LMTest, AMissingOrBrokenTableLeavesEveryKeyUndefined) {
    EXPECT_EQ(LM::getText("order2"), "UD-order2");
    writeTable("<Langs><lang><id>order2</id><en>2nd</lang>");
    // Without this call the lookup below could still be answered from the first, failed load, and
    // the broken table would go untested.
    LM::SetSource();
    EXPECT_EQ(LM::getText("order2"), "UD-order2");
}

TEST_F(LMTest, PlaceholdersAreFilledInOrder) {
    writeTable(
        table({{"twoTowns", {{"en", "#0# in #1#, #0# again; #2# stays"}}}, {"plain", {{"en", "plain"}}}}));
    // The number picks the argument: #0# is 3 both times, #1# is Porto, and #2# stays because
    // there is no third argument.
    EXPECT_EQ(LM::getText("twoTowns", {3, "Porto"}), "3 in Porto, 3 again; #2# stays");
    EXPECT_EQ(LM::getText("twoTowns", {}), LM::getText("twoTowns"));
    EXPECT_EQ(LM::getText("twoTowns", {3.5f, 4.0}), "3.5 in 4, 3.5 again; #2# stays");
    EXPECT_EQ(LM::getText("gone", {1}), "UD-gone");
}

TEST_F(LMTest, RankingWords) {
    writeTable(table({{"champion", {{"en", "Champion"}, {"ru", "чемпион"}, {"es", "campeón"}}},
                      {"order1", {{"en", "1st"}}},
                      {"order2", {{"en", "2nd"}}},
                      {"order3", {{"en", "3rd"}}},
                      {"order_x", {{"en", "#0#th"}}}}));
    struct Case {
        int value;
        bool useChampion;
        const char* expected;
    };
    // The flag matters for place 1 alone: 2 with it is still "2nd". Places without a row of their
    // own, 0 and -2 among them, go through order_x, so 7 gives "7th".
    for (const Case& c :
         {Case{1, true, "CHAMPION"}, Case{1, false, "1st"}, Case{2, true, "2nd"}, Case{3, false, "3rd"},
          Case{0, false, "0th"}, Case{7, true, "7th"}, Case{-2, false, "-2th"}})
        EXPECT_EQ(LM::getOrderStr(c.value, c.useChampion), c.expected) << c.value << " " << c.useChampion;
    LM::setCURRENT_LANG(7);
    EXPECT_EQ(LM::getOrderStr(1, true), "ЧЕМПИОН");
    LM::setCURRENT_LANG(3);
    EXPECT_EQ(LM::getOrderStr(1, true), "CAMPEÓN");
}

TEST_F(LMTest, TheLanguageIndexStaysInTheList) {
    // The list runs from 0 to 12, so 13 is pulled back to 12 and -4 up to 0.
    LM::setCURRENT_LANG(13);
    EXPECT_EQ(LM::CURRENT_LANG(), 12);
    LM::setCURRENT_LANG(-4);
    EXPECT_EQ(LM::CURRENT_LANG(), 0);
    EXPECT_EQ(LM::getLangNameByID(10), "jr");
    EXPECT_EQ(LM::getLangNameByID(99), "tr");
}

// Titles are upper-cased by the rules of the language the player reads.
TEST(LMCase, UpperCaseFollowsTheCurrentLanguage) {
    struct Row {
        int lang;
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {7, "Лучшие бомбардиры, ёлка", "ЛУЧШИЕ БОМБАРДИРЫ, ЁЛКА"},
        {12, "şampiyon istanbul ılık", "ŞAMPİYON İSTANBUL ILIK"},
        {1, "champion istanbul ılık", "CHAMPION ISTANBUL ILIK"},
        {8, "Torjäger der Straße", "TORJÄGER DER STRASSE"},
        {6, "été à l'œil", "ÉTÉ À L'ŒIL"},
        {3, "campeón, año", "CAMPEÓN, AÑO"},
        {4, "coração, são", "CORAÇÃO, SÃO"},
        {0, "冠军 ｆｉｎａｌ", "冠军 ＦＩＮＡＬ"},
        {9, "챔피언", "챔피언"},
    };
    for (const Row& r : rows) {
        LM::setCURRENT_LANG(r.lang);
        EXPECT_EQ(LM::toUpper(r.in), r.out) << LM::currentLangName();
    }
    // This test has no fixture to clean up after it, and the loop leaves language 9 selected.
    LM::reset();
}

// The game's own table: every row speaks all thirteen languages, with the placeholders of its English text.
TEST(LangTable, EveryRowHasEveryLanguageWithTheSamePlaceholders) {
    const std::string path = engine::Assets::resolve(LM::ASSET);
    ASSERT_FALSE(path.empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    const std::regex placeholder(R"(#[0-9a-z]#)");
    // A multiset ignores order but keeps repeats: "#0# in #1#, #0#" gives #0# twice and #1# once,
    // so a translation may move placeholders but not drop one.
    auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    std::set<std::string> keys;
    int rows = 0;
    for (pugi::xml_node row : doc.child("Langs").children("lang")) {
        ++rows;
        const std::string key = row.child("id").text().get();
        EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
        const std::string english = row.child("en").text().get();
        for (const char* code : LM::LANG_ARR) {
            const std::string text = row.child(code).text().get();
            EXPECT_FALSE(text.empty()) << key << " has no " << code;
            EXPECT_EQ(placeholders(text), placeholders(english)) << key << " in " << code << ": " << text;
        }
    }
    // A table without rows would pass the loop unchecked.
    EXPECT_GT(rows, 0);
}

}  // namespace
