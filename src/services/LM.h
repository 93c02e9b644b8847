#pragma once
#include <string>
#include <string_view>

// Every text the player reads, by key, in the current language. A stand-in until the language table is
// read: every key reads as missing.
class LM {
public:
    // The text, "UD-" + key for a key the table lacks.
    static std::string getText(std::string_view strKey) { return "UD-" + std::string(strKey); }
};
