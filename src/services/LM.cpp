#include "services/LM.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/graphics/Utf8.h"

namespace {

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

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0x131) return U'I';  // Turkish dotless i
    // Latin Extended-A pairs: upper on the even code point, except in the two runs that start odd.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) return oddRun ? c - (c % 2 == 0) : c - (c % 2);
    return c;
}

}  // namespace

std::string LM::toUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : engine::decodeUtf8(text))
        engine::appendUtf8(out, upperOf(c));
    return out;
}

LangArg::LangArg(double v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void LM::SetSource() {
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
        std::string key = vo.key;
        (*table())[std::move(key)] = std::move(vo);
    }
}

std::string LM::getText(std::string_view strKey) {
    if (!table()) SetSource();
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
