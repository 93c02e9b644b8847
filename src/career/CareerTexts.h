#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The language texts the career model shows (news, cup round and placing names): the language table
// (LM) in the current language, or a source of the caller's (tests).
class CareerTexts {
public:
    // The text of a key, or none when it has none; without a source the language table answers.
    using Source = std::function<std::optional<std::string>(std::string_view key)>;

    static void setSource(Source source);
    static void reset() { setSource(nullptr); }

    // "UD-" + key for a missing key, "EM-" + key for an empty text.
    static std::string getText(std::string_view key);
    // The placing word: 1 with useChampion the upper-cased "champion"; 1, 2, 3 "order1" to "order3";
    // any other "order_x" with the place for "#0#".
    static std::string getOrderStr(int place, bool useChampion);

    static std::string toUpper(std::string_view text);
    static void replaceAll(std::string& text, std::string_view what, std::string_view with);

private:
    static Source& source();
};
