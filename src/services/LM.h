#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the language table in the current language; `str` is empty when the row has no element
// for that language.
struct LangVO {
    std::string key;
    std::optional<std::string> str;
};

// A placeholder value, turned into its text when it is made: integers in plain decimal, other numbers
// in their shortest form ("3", "3.5").
struct LangArg {
    std::string text;
    LangArg(std::string_view s) : text(s) {}
    LangArg(const char* s) : text(s) {}
    LangArg(const std::string& s) : text(s) {}
    LangArg(int v) : text(std::to_string(v)) {}
    LangArg(long v) : text(std::to_string(v)) {}
    LangArg(long long v) : text(std::to_string(v)) {}
    LangArg(double v);
    LangArg(float v) : LangArg(static_cast<double>(v)) {}
};

// Every text the player reads, by key, in the current language, from the table "lang/lang". The table
// is read on the first lookup and again after each change of language; a lookup is one map probe.
class LM {
public:
    static constexpr std::array<const char*, 13> LANG_ARR = {"zh", "en", "cn", "es", "pt", "it", "fr",
                                                             "ru", "de", "ko", "jr", "in", "tr"};
    static constexpr const char* ASSET = "lang/lang";
    static constexpr int ENGLISH = 1;

    // The text, "UD-" + key for a key the table lacks, "EM-" + key for an empty or absent text.
    static std::string getText(std::string_view strKey);
    // With "#0#", "#1#", ... replaced by the arguments in turn; placeholders without one stay.
    static std::string getText(std::string_view strKey, std::initializer_list<LangArg> arrParam);
    static std::string getText(std::string_view strKey, const std::vector<LangArg>& arrParam);
    // "champion" (upper case) for 1 with useChampion, "order1", "order2", "order3", else "order_x".
    static std::string getOrderStr(int value, bool useChampion);

    // Upper case by the rules of the current language (Turkish dotted and dotless i, German ß).
    static std::string toUpper(std::string_view text);

    static int CURRENT_LANG() { return currentLang_; }
    // Clamped to 0..12; drops the table, so the next lookup reads it in the new language.
    static void setCURRENT_LANG(int index);
    static std::string currentLangName() { return LANG_ARR[static_cast<std::size_t>(currentLang_)]; }
    // The code at that position, clamped to the list.
    static std::string getLangNameByID(int nID);
    static int clampLang(int index);

    // (Re)reads the table for the current language; a missing or unreadable asset leaves it empty.
    static void SetSource();
    // Reads the table unless it is read: a scene does so as it loads, so its first text costs no frame.
    static void prepare();
    // English and no table, as at the start of a run (tests).
    static void reset();

private:
    static inline int currentLang_ = ENGLISH;
};
