/*
 * Turns a table asset into typed column values. ConfTable loads and parses the text and finds the
 * row list; each ConfRow then looks up a column's text in its node and converts it on request.
 * Problems end in a log line or a fallback value, not in an exception of this code's own. A row
 * only refers to the table's nodes and name, so the table must outlive its rows.
 */
#include "career/config/ConfReader.h"

#include <charconv>

#include "career/config/XMLParser.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
    std::string_view s = trimmed(text);
    // std::from_chars does not accept a leading plus, so one is taken off: "+5" reads as 5, and a
    // lone "+" is refused by the next check.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Trailing characters make the number bad, so "12x" is not read as 12, and out keeps its
    // value.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = value;
    return true;
}

}  // namespace

bool parseConfInt(std::string_view text, int& out) {
    return parseNumber(text, out);
}
bool parseConfFloat(std::string_view text, float& out) {
    return parseNumber(text, out);
}

// The parts are views into the caller's text, which must outlive them. "a,b," is cut at 1 and 3,
// and the search from 4 finds nothing, so a third, empty part ends the list.
std::vector<std::string_view> splitConf(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t cut = text.find(separator, start);
        if (cut == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
}

const std::string* ConfRow::text(std::string_view column) const {
    // The path picks the first child of that name, for example "id>0>_text"; the result is null
    // when there is none.
    return node_.GetValue(std::string(column) + ">0>_text");
}

bool ConfRow::has(std::string_view column) const {
    const std::string* value = text(column);
    return value && !value->empty();
}

void ConfRow::logError(std::string_view what) const {
    engine::Log::error(std::string(table_) + " row " + std::to_string(index_) + ": " + std::string(what));
}

// The required switch silences only the missing case: a column that is there but unreadable is
// logged for optInt too.
int ConfRow::readInt(std::string_view column, int fallback, bool required) const {
    const std::string* value = text(column);
    if (!value || value->empty()) {
        if (required) logError("missing " + std::string(column));
        return fallback;
    }
    int result = fallback;
    if (!parseConfInt(*value, result)) {
        logError("bad " + std::string(column) + " '" + *value + "'");
        return fallback;
    }
    return result;
}

int ConfRow::getInt(std::string_view column, int fallback) const {
    return readInt(column, fallback, true);
}

int ConfRow::optInt(std::string_view column, int fallback) const {
    return readInt(column, fallback, false);
}

float ConfRow::getFloat(std::string_view column, float fallback) const {
    const std::string* value = text(column);
    if (!value || value->empty()) {
        logError("missing " + std::string(column));
        return fallback;
    }
    float result = fallback;
    if (!parseConfFloat(*value, result)) {
        logError("bad " + std::string(column) + " '" + *value + "'");
        return fallback;
    }
    return result;
}

std::string ConfRow::getText(std::string_view column) const {
    const std::string* value = text(column);
    // Only an absent column is logged; unlike in the number getters, an empty one is a valid
    // value.
    if (!value) {
        logError("missing " + std::string(column));
        return {};
    }
    return *value;
}

bool ConfRow::flag(std::string_view column) const {
    const std::string* value = text(column);
    int number = 0;
    // Nothing is logged here: "1" and " +1 " are true, while "2", "true" and unreadable text are
    // simply false.
    return value && parseConfInt(*value, number) && number == 1;
}

ConfTable::ConfTable(std::string_view asset, std::string_view rowsPath) : asset_(asset) {
    std::optional<std::string> content = engine::Assets::loadText(asset);
    if (!content) return;  // the asset loader has logged the path
    root_ = XMLParser().Parse(*content);
    if (root_) rows_ = root_->GetNodeList(rowsPath);
    // A failed parse and a missing row list both leave rows_ null and share this line; size() is
    // then 0, so loops over the table do nothing.
    if (!rows_) engine::Log::error(asset_ + ": no rows at " + std::string(rowsPath));
}

// Later bars stay in the description: "A|B|C" gives "A" and "B|C".
NameAndDesc splitNameAndDesc(std::string_view langText) {
    std::size_t bar = langText.find('|');
    if (bar == std::string_view::npos) return {std::string(langText), {}};
    return {std::string(langText.substr(0, bar)), std::string(langText.substr(bar + 1))};
}
