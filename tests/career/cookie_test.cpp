/*
 * Checks the settings that Cookie keeps in the shared settings store: what a read gives before
 * anything was written, which reads write, how stored numbers map back, and how the device's
 * locale picks the first language. The store tests go through a Cookie accessor on one side and
 * the raw integer under the same key on the other, so a change to either the key or the mapping
 * shows. Their keys must start out absent, which the first table asserts before each read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "TempDataFolder.h"
#include "career/Cookie.h"
#include "platform/SettingsStore.h"

namespace {

platform::SettingsStore& store() {
    return platform::SettingsStore::shared();
}

class CookieStore : public TempDataFolder {};

TEST_F(CookieStore, SwitchesAndNumbersStoreTheirDefaultOnFirstRead) {
    struct Case {
        const char* key;
        std::function<int()> read;
        int stored;  // the default written by the first read
        int value;   // what that read gives
    };
    const Case cases[] = {
        {"isSoundOn", [] { return Cookie::isSoundOn(); }, 1, 1},
        {"enableDragAssist", [] { return Cookie::enableDragAssist(); }, 1, 1},
        {"isPoorPhone", [] { return Cookie::isPoorPhone(); }, 0, 0},
        {"shownClickSkillHint", [] { return Cookie::shownClickSkillHint(); }, 0, 0},
        {"vibrationOn", [] { return Cookie::vibrationOn(); }, 0, 0},
        {"graphicQuality", [] { return Cookie::graphicQuality(); }, 3, 3},
        {"currentSlotIndex", [] { return Cookie::currentSlotIndex(); }, 0, 0},
        {"bestDartPoints", [] { return Cookie::bestDartPoints(); }, 0, 0},
        {"bestCoinKickPoints", [] { return Cookie::bestCoinKickPoints(); }, 0, 0},
        {"rejectRateRound", [] { return Cookie::rejectRateRound(); }, 0, 0},
    };
    for (const Case& c : cases) {
        // With the key already present, the read would give a stored value and say nothing about
        // the default.
        ASSERT_FALSE(store().hasKey(c.key)) << c.key;
        EXPECT_EQ(c.read(), c.value) << c.key;
        EXPECT_TRUE(store().hasKey(c.key)) << c.key;
        // The fallback -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(store().getInt(c.key, -1), c.stored) << c.key;
    }
    // `nation` reads 0 without storing anything.
    EXPECT_EQ(Cookie::nation(), 0);
    EXPECT_FALSE(store().hasKey("nation"));
}

TEST_F(CookieStore, SwitchesAreOnOnlyForOne) {
    // 2 and -1 would be true in a plain conversion to bool; here they must read as off, like 0.
    for (int value : {0, 2, -1}) {
        ASSERT_TRUE(Cookie::setIsSoundOn(value));
        EXPECT_FALSE(Cookie::isSoundOn()) << value;
    }
    ASSERT_TRUE(Cookie::setIsSoundOn(1));
    EXPECT_TRUE(Cookie::isSoundOn());
}

TEST_F(CookieStore, FlagsAreThePresenceOfTheirKeyAndSurviveARestart) {
    struct Case {
        const char* key;
        std::function<bool()> read;
        std::function<bool(bool)> write;
    };
    const Case cases[] = {
        {"noAds", Cookie::noAds, Cookie::setNoAds},
        {"trainTutoShown", Cookie::trainTutoShown, Cookie::setTrainTutoShown},
        {"isReviewd", Cookie::isReviewd, Cookie::setIsReviewd},
        {"isTouch2SwichCamHintted", Cookie::isTouch2SwichCamHintted, Cookie::setIsTouch2SwichCamHintted},
        {"isTutoDone", Cookie::isTutoDone, Cookie::setIsTutoDone},
        {"isFirstKickDone", Cookie::isFirstKickDone, Cookie::setIsFirstKickDone},
        {"isLoginedGPlay", Cookie::isLoginedGPlay, Cookie::setIsLoginedGPlay},
        {"isShareAwardDone", Cookie::isShareAwardDone, Cookie::setIsShareAwardDone},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.read()) << c.key;
        // Reading an absent flag must not write it, because the key's presence is what the next
        // read goes by.
        EXPECT_FALSE(store().hasKey(c.key)) << c.key << ": reading made the flag";
        ASSERT_TRUE(c.write(true)) << c.key;
        EXPECT_EQ(store().getInt(c.key, -1), 1) << c.key;
    }
    ASSERT_TRUE(Cookie::setNation(7));
    ASSERT_TRUE(Cookie::setCurrentSlotIndex(2));
    reopenSettings();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.read()) << c.key;
        ASSERT_TRUE(c.write(false)) << c.key;
        // Writing false has to remove the key; a stored 0 would fail here.
        EXPECT_FALSE(store().hasKey(c.key)) << c.key << ": clearing left the key";
    }
    EXPECT_EQ(Cookie::nation(), 7);
    EXPECT_EQ(Cookie::currentSlotIndex(), 2);
}

// The language part decides and the region, encoding or modifier is ignored, except for Chinese:
// TW, HK and Hant give 2, CN and SG give 0. Languages without an id of their own, such as nl, get
// 1, the same as English.
TEST(CookieLanguage, TheSystemLanguageGivesTheLanguageId) {
    const struct {
        const char* locale;
        int id;
    } cases[] = {
        {"zh_CN.UTF-8", 0}, {"zh_TW.UTF-8", 2}, {"zh_HK", 2},       {"zh-Hant", 2},      {"zh_SG", 0},
        {"en_GB.UTF-8", 1}, {"es_ES", 3},       {"pt_BR.UTF-8", 4}, {"it_IT", 5},        {"fr_CA", 6},
        {"ru_RU", 7},       {"de_DE@euro", 8},  {"ko_KR", 9},       {"ja_JP.eucJP", 10}, {"id_ID", 11},
        {"tr_TR", 12},      {"nl_NL.UTF-8", 1}, {"C", 1},           {"POSIX", 1},        {"", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cookie::langOfLocale(c.locale), c.id) << c.locale;
}

// Sets an environment variable and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Borrowed, not copied: the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(CookieStore, TheFirstLanguageReadStoresTheSystemLanguage) {
    EnvVar all("LC_ALL", "pt_PT.UTF-8");
    EXPECT_EQ(Cookie::lang(), 4);
    EXPECT_EQ(store().getInt("lang", -1), 4);
    ASSERT_TRUE(Cookie::setLang(10));
    // On its own this locale would give 1, so reading 10 shows that the stored choice wins. The
    // two guards unwind in reverse order, first back to pt_PT, then to the value before the test.
    EnvVar dutch("LC_ALL", "nl_NL.UTF-8");
    EXPECT_EQ(Cookie::lang(), 10);
    // Out-of-range ids are clamped to 0..12 on reading: 13 and 999 give 12, -1 gives 0.
    for (auto [stored, read] : {std::pair{13, 12}, std::pair{-1, 0}, std::pair{999, 12}}) {
        ASSERT_TRUE(store().setInt("lang", stored));
        EXPECT_EQ(Cookie::lang(), read) << stored;
    }
}

}  // namespace
