// Every key the game asks the language table for is a row of it, with a text in every language: the keys of
// the layouts' labels, the keys the code names (literally, or from its key tables) and those the level data
// builds. Every layout text with letters is a label with a key, or marked as written by its screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "career/K4RUtil.h"
#include "career/config/ItemConfProxy.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/assets/Assets.h"
#include "services/LM.h"
#include "ui/career/PlayerNameRule.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where each key is asked for, for the failure message.
using KeyUses = std::map<std::string, std::set<std::string>>;

// The language table: key -> the languages its row has a text in.
std::map<std::string, std::set<std::string>> langTable() {
    std::map<std::string, std::set<std::string>> out;
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(engine::Assets::resolve(LM::ASSET).c_str()));
    for (pugi::xml_node row : doc.child("Langs").children("lang")) {
        std::set<std::string>& langs = out[row.child("id").text().get()];
        for (const char* code : LM::LANG_ARR)
            if (*row.child(code).text().get()) langs.insert(code);
    }
    return out;
}

// The string literals of a call's first argument ("a" in getText(x ? "a" : "b", ...)): keys, and the
// prefixes of keys built by appending to them ("lang" + n).
struct Literals {
    std::vector<std::string> keys;
    std::vector<std::string> prefixes;
};

Literals firstArgumentLiterals(const std::string& src, std::size_t open) {
    Literals out;
    int depth = 0;
    for (std::size_t i = open; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '"') {
            std::string lit;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\') ++i;
                lit += src[i];
            }
            std::size_t next = src.find_first_not_of(" \t\n", i + 1);
            (next != std::string::npos && src[next] == '+' ? out.prefixes : out.keys).push_back(lit);
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' || (c == ',' && depth == 1)) {
            if (c == ')') --depth;
            if (depth == 0 || c == ',') break;
        }
    }
    return out;
}

// Every LM::getText (and the career's CareerTexts::getText) in the game's code.
Literals codeLiterals(KeyUses& uses) {
    Literals all;
    const std::regex call(R"((?:^|[^.>\w])(?:LM::|CareerTexts::)?getText\()");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(K4R_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string src = readFile(entry.path());
        const std::string where = fs::relative(entry.path(), K4R_SOURCE_DIR).string();
        for (auto it = std::sregex_iterator(src.begin(), src.end(), call); it != std::sregex_iterator();
             ++it) {
            Literals found =
                firstArgumentLiterals(src, static_cast<std::size_t>(it->position() + it->length() - 1));
            for (const std::string& k : found.keys) {
                uses[k].insert(where);
                all.keys.push_back(k);
            }
            for (const std::string& p : found.prefixes) {
                uses[p + "..."].insert(where);
                all.prefixes.push_back(p);
            }
        }
    }
    return all;
}

// The key in `<TText key>` of every label, and every text with letters that is neither a label nor
// marked as its screen's. The engine's own sample screens (ui/dev) are not the game's.
void layoutKeys(KeyUses& uses, std::vector<std::string>& unlabelled) {
    const fs::path root =
        fs::path(engine::Assets::resolve("ui/commonui/Alert.xml")).parent_path().parent_path();
    const std::regex letters("[A-Za-z]");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string name = fs::relative(entry.path(), root).string();
        if (name.rfind("dev/", 0) == 0) continue;
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << name;
        for (pugi::xpath_node n : doc.select_nodes("//Object[Text]")) {
            const pugi::xml_node object = n.node();
            const pugi::xml_node text = object.child("Text");
            const pugi::xml_node label = object.child("TText");
            const bool byCode = text.attribute("filledByCode").as_bool();
            const std::string key = label.attribute("key").value();
            if (!key.empty()) uses[key].insert(name);
            if (byCode && label)
                unlabelled.push_back(name + ": " + object.attribute("name").value() +
                                     " is both labelled and filled by code");
            if (!byCode && key.empty() && std::regex_search(text.attribute("text").value(), letters))
                unlabelled.push_back(name + ": \"" + text.attribute("text").value() + "\"");
        }
    }
}

// The tutorial steps of the scripted kicks: the tap tutorial shows a text for each, the drag tutorial for
// its first and third steps.
void levelDataKeys(KeyUses& uses) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(engine::Assets::resolve("leveldata.xml").c_str()));
    for (pugi::xml_node node : doc.child("LevelData").children("LevelDataNode")) {
        const int step = node.child("tuto").text().as_int();
        if (step == 0) continue;
        const std::string where = "leveldata level " + std::string(node.child("level").text().get());
        uses["touchBallTuto" + std::to_string(step)].insert(where);
        if (step == 1 || step == 3) uses["dragTuto" + std::to_string(step)].insert(where);
    }
}

// The keys the code chooses from tables of its own or builds from configuration, away from the call.
void tableKeys(KeyUses& uses) {
    auto add = [&](const std::string& key, const char* where) { uses[key].insert(where); };
    for (const char* k : {"high", "medium", "low", "on", "off"})
        add(k, "SettingView's values");
    for (const char* k : {"signed", "closed", "expired"})
        add(k, "ContractView's offer states");
    for (const char* k : {"win", "draw", "lose"})
        add(k, "MatchResultView's result words");
    for (const char* k : {"freeRefillEnergy", "freeGems"})
        add(k, "LeagueMainView's gifts");
    for (const char* k :
         {"groupStage", "round16_8", "round8_4", "round4_2", "cup_final", "cup_half_final", "round16_8_1",
          "round16_8_2", "round8_4_1", "round8_4_2", "round4_2_1", "round4_2_2"})
        add(k, "K4RUtil's cup rounds");
    for (int order : {1, 2, 3, 4, 8, 16, 32})
        add(K4RUtil::getCupOrderNameKey(order), "K4RUtil's cup placings");
    add(PlayerNameRule::PLACEHOLDER_KEY, "PlayerNameRule");
    // Each news key is also the key of its text.
    const std::string news = readFile(fs::path(K4R_SOURCE_DIR) / "src/career/NewsEnum.h");
    const std::regex literal("\"([A-Za-z0-9_]+)\"");
    for (auto it = std::sregex_iterator(news.begin(), news.end(), literal); it != std::sregex_iterator();
         ++it)
        add((*it)[1], "NewsEnum");
    for (const ItemVO* item : ItemConfProxy::instance().itemList())
        add(item->langKey(), "conf/items");
    for (const TalentVO* talent : TalentsConfProxy::instance().talentsList()) {
        add(talent->langKey(), "conf/talents");
        add(talent->unlockDescKey(), "conf/talents");
    }
}

// Keys built by appending to a prefix in the code, with every value the code appends.
std::map<std::string, std::vector<std::string>> builtKeys() {
    std::map<std::string, std::vector<std::string>> out;
    for (std::size_t i = 0; i < LM::LANG_ARR.size(); ++i)
        out["lang"].push_back("lang" + std::to_string(i));
    for (int n = 1; n <= 3; ++n) {
        out["star"].push_back("star" + std::to_string(n));    // star levels
        out["order"].push_back("order" + std::to_string(n));  // 1st, 2nd, 3rd
    }
    // The tutorial's texts are built from the level data's steps (above).
    out["touchBallTuto"];
    out["dragTuto"];
    return out;
}

TEST(LangKeys, EveryKeyTheGameAsksForHasATextInEveryLanguage) {
    LM::reset();
    KeyUses uses;
    std::vector<std::string> unlabelled;
    layoutKeys(uses, unlabelled);
    levelDataKeys(uses);
    tableKeys(uses);
    const Literals code = codeLiterals(uses);
    const std::map<std::string, std::vector<std::string>> built = builtKeys();
    for (const std::string& prefix : code.prefixes) {
        auto it = built.find(prefix);
        if (it == built.end()) {
            ADD_FAILURE() << "the code builds keys from \"" << prefix << "\" ("
                          << *uses[prefix + "..."].begin() << "): say here which values it appends";
            continue;
        }
        for (const std::string& key : it->second)
            uses[key].insert("built from \"" + prefix + "\"");
    }
    for (const std::string& prefix : code.prefixes)
        uses.erase(prefix + "...");
    EXPECT_TRUE(uses.count("noAdsForNow")) << "the scan of the code finds its calls";

    const auto table = langTable();
    for (const auto& [key, where] : uses) {
        auto row = table.find(key);
        if (row == table.end()) {
            ADD_FAILURE() << "no row \"" << key << "\", asked for by " << *where.begin();
            continue;
        }
        for (const char* lang : LM::LANG_ARR)
            EXPECT_TRUE(row->second.count(lang))
                << key << " has no text in " << lang << " (" << *where.begin() << ")";
    }
    for (const std::string& u : unlabelled)
        ADD_FAILURE() << "a text with letters that is no label and not marked filledByCode: " << u;
}

// Items and talents show a name and a description, split at the bar.
TEST(LangKeys, ItemsAndTalentsHaveANameAndADescription) {
    LM::reset();
    for (const ItemVO* item : ItemConfProxy::instance().itemList())
        EXPECT_NE(LM::getText(item->langKey()).find('|'), std::string::npos) << item->langKey();
    for (const TalentVO* talent : TalentsConfProxy::instance().talentsList())
        EXPECT_NE(LM::getText(talent->langKey()).find('|'), std::string::npos) << talent->langKey();
}

}  // namespace
