/*
 * Turns typed text into a player name or refuses it. clean strips and shortens the text, and
 * accepted turns down a result that is empty or equals the placeholder, as key or as translated
 * text.
 */
#include "ui/career/PlayerNameRule.h"

#include "services/LM.h"

namespace {

bool dropped(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '<' || c == '>';
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The first max characters, a character being a lead byte and its continuation bytes.
std::string_view firstChars(std::string_view s, std::size_t max) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cutting at a lead byte keeps a multi-byte UTF-8 character from being split.
        if (chars == max) return s.substr(0, i);
        ++chars;
    }
    return s;
}

}  // namespace

std::string PlayerNameRule::clean(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (char c : typed)
        if (!dropped(static_cast<unsigned char>(c))) kept.push_back(c);
    // The first trim keeps leading spaces from using up the limit; the second removes a space left
    // at the end by the cut.
    return std::string(trimmed(firstChars(trimmed(kept), MAX_CHARS)));
}

std::optional<std::string> PlayerNameRule::accepted(std::string_view typed) {
    std::string name = clean(typed);
    if (name.empty() || name == PLACEHOLDER_KEY || name == LM::getText(PLACEHOLDER_KEY)) return std::nullopt;
    return name;
}
