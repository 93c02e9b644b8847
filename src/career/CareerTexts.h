#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The language texts the career model shows (news, cup round and placing names). The language table
// (LM) is not part of the career model; until it is plugged in here every key reads as missing, so a
// text shows as "UD-" plus its key, the way a missing key always shows.
class CareerTexts {
public:
    // The text of a key in the current language, or none when the table lacks it.
    using Source = std::function<std::optional<std::string>(std::string_view key)>;

    static void setSource(Source source);
    static void reset() { setSource(nullptr); }

    // "UD-" + key for a missing key, "EM-" + key for an empty text.
    static std::string getText(std::string_view key);
    // The placing word: 1 with useChampion the upper-cased "champion"; 1, 2, 3 "order1" to "order3";
    // any other "order_x" with the place for "#0#".
    static std::string getOrderStr(int place, bool useChampion);

    static std::string toUpper(std::string text);
    static void replaceAll(std::string& text, std::string_view what, std::string_view with);

private:
    static Source& source();
};
