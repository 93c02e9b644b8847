/*
 * Keeps device settings as single keys in the shared settings store, with no copy held in memory.
 * The public getters and setters are thin wrappers that choose a key, a default and one of the
 * helpers for flags, numbers or switches. Language is the exception: its first read derives a
 * value from the system locale and stores it, and each read is clamped to the known languages. The
 * key strings are the stored format, so changing one loses the value saved under it.
 */
#include "career/Cookie.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/SettingsStore.h"
#include "services/LM.h"

namespace {

platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

// Only the key's presence counts, so even a stored 0 would read as true; that is why setFlag
// deletes the key to switch a flag off.
bool flag(const char* key) {
    return store().hasKey(key);
}

bool setFlag(const char* key, bool on) {
    return on ? store().setInt(key, 1) : store().deleteKey(key);
}

// A getter built on this can write to the store. The same default is passed to getInt as well, so
// the answer does not hang on that write alone.
int number(const char* key, int defaultValue) {
    if (!store().hasKey(key)) store().setInt(key, defaultValue);
    return store().getInt(key, defaultValue);
}

// Only 1 means on: a stored 2 reads as off, just like 0.
bool switchOn(const char* key, int defaultValue) {
    return number(key, defaultValue) == 1;
}

bool setNumber(const char* key, int value) {
    return store().setInt(key, value);
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// POSIX order: LC_ALL, then LC_MESSAGES, then LANG.
std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to the empty text counts as unset, so with LC_ALL empty and LANG
        // "de_DE.UTF-8" the latter is used when LC_MESSAGES is unset.
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

// Cuts off the encoding and modifier, then splits language from region: "pt_BR.UTF-8" becomes
// "pt_br", then "pt" and "br", and gives 4. Only Chinese looks at the region, so "pt_PT" gives 4
// too.
int Cookie::langOfLocale(std::string_view locale) {
    const std::string name = lower(locale.substr(0, locale.find_first_of(".@")));
    const std::size_t cut = name.find_first_of("_-");
    const std::string language = name.substr(0, cut);
    // Without a separator, cut is npos and cut + 1 would wrap to 0, making the whole name the
    // region.
    const std::string region = cut == std::string::npos ? "" : name.substr(cut + 1);
    if (language == "zh") {
        const bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
        return traditional ? 2 : 0;
    }
    struct Id {
        const char* language;
        int id;
    };
    // "id" and "in" are the current and the former code of Indonesian, so both lead to 11. These
    // ids are what gets stored under "lang", so they must stay stable.
    static constexpr Id ids[] = {{"en", 1}, {"es", 3}, {"pt", 4},  {"it", 5},  {"fr", 6},  {"ru", 7},
                                 {"de", 8}, {"ko", 9}, {"ja", 10}, {"id", 11}, {"in", 11}, {"tr", 12}};
    for (const Id& id : ids) {
        if (language == id.language) return id.id;
    }
    // An empty locale, "C" and "POSIX" all end up here.
    return 1;
}

int Cookie::lang() {
    // Detection runs only while the key is missing; once stored, a later change of the system
    // language has no effect.
    if (!store().hasKey("lang")) store().setInt("lang", langOfLocale(systemLocale()));
    // A stored index outside the language list (a damaged or foreign store) reads as the nearest one.
    return LM::clampLang(store().getInt("lang", LM::ENGLISH));
}
bool Cookie::setLang(int value) {
    return setNumber("lang", value);
}

int Cookie::nation() {
    return store().getInt("nation", 0);
}
bool Cookie::setNation(int value) {
    return setNumber("nation", value);
}

bool Cookie::noAds() {
    return flag("noAds");
}
bool Cookie::setNoAds(bool on) {
    return setFlag("noAds", on);
}

bool Cookie::trainTutoShown() {
    return flag("trainTutoShown");
}
bool Cookie::setTrainTutoShown(bool on) {
    return setFlag("trainTutoShown", on);
}

int Cookie::bestDartPoints() {
    return number("bestDartPoints", 0);
}
// Overwrites the old best without comparing, so a caller that wants to keep the highest score must
// compare first. The coin-kick setter below works the same way.
bool Cookie::setBestDartPoints(int value) {
    return setNumber("bestDartPoints", value);
}

int Cookie::bestCoinKickPoints() {
    return number("bestCoinKickPoints", 0);
}
bool Cookie::setBestCoinKickPoints(int value) {
    return setNumber("bestCoinKickPoints", value);
}

// The spelling of this key is part of the stored data; correcting it would make an already set
// flag read as false.
bool Cookie::isReviewd() {
    return flag("isReviewd");
}
bool Cookie::setIsReviewd(bool on) {
    return setFlag("isReviewd", on);
}

int Cookie::rejectRateRound() {
    return number("rejectRateRound", 0);
}
bool Cookie::setRejectRateRound(int value) {
    return setNumber("rejectRateRound", value);
}

bool Cookie::isTouch2SwichCamHintted() {
    return flag("isTouch2SwichCamHintted");
}
bool Cookie::setIsTouch2SwichCamHintted(bool on) {
    return setFlag("isTouch2SwichCamHintted", on);
}

bool Cookie::isTutoDone() {
    return flag("isTutoDone");
}
bool Cookie::setIsTutoDone(bool on) {
    return setFlag("isTutoDone", on);
}

bool Cookie::isFirstKickDone() {
    return flag("isFirstKickDone");
}
bool Cookie::setIsFirstKickDone(bool on) {
    return setFlag("isFirstKickDone", on);
}

bool Cookie::isLoginedGPlay() {
    return flag("isLoginedGPlay");
}
bool Cookie::setIsLoginedGPlay(bool on) {
    return setFlag("isLoginedGPlay", on);
}

bool Cookie::isSoundOn() {
    return switchOn("isSoundOn", 1);
}
// Takes the number to store, not a bool: 1 switches sound on and any other value reads back as
// off. The other int setters of switches follow the same rule.
bool Cookie::setIsSoundOn(int value) {
    return setNumber("isSoundOn", value);
}

bool Cookie::enableDragAssist() {
    return switchOn("enableDragAssist", 1);
}
bool Cookie::setEnableDragAssist(int value) {
    return setNumber("enableDragAssist", value);
}

int Cookie::graphicQuality() {
    return number("graphicQuality", 3);
}
bool Cookie::setGraphicQuality(int value) {
    return setNumber("graphicQuality", value);
}

bool Cookie::isPoorPhone() {
    return switchOn("isPoorPhone", 0);
}
bool Cookie::setIsPoorPhone(int value) {
    return setNumber("isPoorPhone", value);
}

bool Cookie::shownClickSkillHint() {
    return switchOn("shownClickSkillHint", 0);
}
bool Cookie::setShownClickSkillHint(int value) {
    return setNumber("shownClickSkillHint", value);
}

bool Cookie::vibrationOn() {
    return switchOn("vibrationOn", 0);
}
bool Cookie::setVibrationOn(int value) {
    return setNumber("vibrationOn", value);
}

int Cookie::currentSlotIndex() {
    return number("currentSlotIndex", 0);
}
bool Cookie::setCurrentSlotIndex(int value) {
    return setNumber("currentSlotIndex", value);
}

bool Cookie::isShareAwardDone() {
    return flag("isShareAwardDone");
}
bool Cookie::setIsShareAwardDone(bool on) {
    return setFlag("isShareAwardDone", on);
}
