/*
 * Looks texts up in a table that holds one language at a time. A lookup passes through prepare,
 * which calls SetSource while the table pointer is null; changing the language only drops the
 * pointer, so the parsing waits for the next lookup. The table and the current language are static
 * state shared by all callers, with no lock around them.
 */
#include "services/LM.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/TextCase.h"

namespace {

// Transparent hashing, together with std::equal_to<>, lets find take a string_view without
// building a std::string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Table = std::unordered_map<std::string, LangVO, Hash, std::equal_to<>>;

// Null while not loaded for the current language.
std::unique_ptr<Table>& table() {
    static std::unique_ptr<Table> t;
    return t;
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string LM::toUpper(std::string_view text) {
    return engine::toUpper(text, LANG_ARR[static_cast<std::size_t>(currentLang_)]);
}

LangArg::LangArg(double v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void LM::SetSource() {
    // An empty table goes in before the read, so after a failed read prepare sees a table and does
    // not try again at each lookup.
    table() = std::make_unique<Table>();
    const std::string code = currentLangName();
    std::optional<std::string> text = engine::Assets::loadText(ASSET);
    if (!text) return;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed) {
        engine::Log::error(std::string("cannot read the language table: ") + parsed.description());
        return;
    }
    for (pugi::xml_node row : doc.child("Langs").children("lang")) {
        LangVO vo;
        vo.key = row.child("id").text().get();
        if (pugi::xml_node cell = row.child(code.c_str())) vo.str = cell.text().get();
        // The key is copied first because the right side of the assignment is evaluated before the
        // left, when vo would already be moved from. A repeated id keeps its last row.
        std::string key = vo.key;
        (*table())[std::move(key)] = std::move(vo);
    }
}

void LM::prepare() {
    if (!table()) SetSource();
}

std::string LM::getText(std::string_view strKey) {
    prepare();
    auto it = table()->find(strKey);
    if (it == table()->end()) return "UD-" + std::string(strKey);
    if (!it->second.str || it->second.str->empty()) return "EM-" + std::string(strKey);
    return *it->second.str;
}

std::string LM::getText(std::string_view strKey, std::initializer_list<LangArg> arrParam) {
    return getText(strKey, std::vector<LangArg>(arrParam));
}

std::string LM::getText(std::string_view strKey, const std::vector<LangArg>& arrParam) {
    std::string text = getText(strKey);
    // Arguments 3 and 3.5 turn "#0# of #1#" into "3 of 3.5"; a placeholder that occurs twice is
    // filled twice.
    for (std::size_t i = 0; i < arrParam.size(); ++i)
        replaceAll(text, "#" + std::to_string(i) + "#", arrParam[i].text);
    return text;
}

std::string LM::getOrderStr(int value, bool useChampion) {
    switch (value) {
        case 1:
            return useChampion ? toUpper(getText("champion")) : getText("order1");
        case 2:
            return getText("order2");
        case 3:
            return getText("order3");
        default:
            return getText("order_x", {value});
    }
}

// Keeps the index valid for LANG_ARR: -1 gives 0 and 13 gives 12.
int LM::clampLang(int index) {
    return std::clamp(index, 0, static_cast<int>(LANG_ARR.size()) - 1);
}

void LM::setCURRENT_LANG(int index) {
    currentLang_ = clampLang(index);
    table().reset();
}

std::string LM::getLangNameByID(int nID) {
    return LANG_ARR[static_cast<std::size_t>(clampLang(nID))];
}

void LM::reset() {
    currentLang_ = ENGLISH;
    table().reset();
}
