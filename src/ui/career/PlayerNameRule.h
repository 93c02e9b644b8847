#pragma once
#include <optional>
#include <string>
#include <string_view>

// The player's name as typed, made safe to show and to save: control characters and the rich-text markup
// signs "<" and ">" taken out, spaces trimmed at both ends, held to MAX_CHARS characters (UTF-8 sequences
// kept whole).
struct PlayerNameRule {
    static constexpr std::size_t MAX_CHARS = 20;
    static constexpr const char* DEFAULT_NAME = "Hunter";
    static constexpr const char* PLACEHOLDER_KEY = "yourName";

    static std::string clean(std::string_view typed);
    // The cleaned name, or none when it is empty or the field's placeholder (its text or its key): the
    // field then gets DEFAULT_NAME and the screen stays.
    static std::optional<std::string> accepted(std::string_view typed);
};
