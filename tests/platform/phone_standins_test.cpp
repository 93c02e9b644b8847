// The local stand-ins of the phone's services: analytics, ads, games service, sharing, permissions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/GamesService.h"
#include "platform/Permissions.h"
#include "platform/SettingsStore.h"
#include "platform/Sharing.h"
#include "support/TestSupport.h"

namespace platform {
namespace {

// A data folder of its own, with its settings store.
class StandIns : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::setRoot(dir_.path()); }
    SettingsStore& store() { return SettingsStore::shared(); }
    // Reads a file of the data folder line by line without the line ends; a missing file gives an
    // empty list.
    std::vector<std::string> lines(const std::string& relative) {
        std::ifstream in(DataFolder::path(relative));
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    test::TempDir dir_;
};

TEST_F(StandIns, AnalyticsAppendsOneJsonLinePerEvent) {
    // A quarter of a second has an exact binary form, so the three decimals in the log are .250
    // without rounding.
    Clock::setFake(1700000000.25);
    Analytics::send("tuto_start", {});
    Analytics::send("revive_5", 2);
    Analytics::send("contract_result", true);
    // Holds a quote, a line break and a backslash. They must be escaped, as a raw line break would
    // split the event over two lines of the log.
    Analytics::send("odd \"name\"\n\\", false);
    EXPECT_EQ(
        lines("/analytics.log"),
        (std::vector<std::string>{R"({"time":1700000000.250,"event":"tuto_start","param1":null})",
                                  R"({"time":1700000000.250,"event":"revive_5","param1":2})",
                                  R"({"time":1700000000.250,"event":"contract_result","param1":true})",
                                  R"({"time":1700000000.250,"event":"odd \"name\"\n\\","param1":false})"}));
}

TEST_F(StandIns, AdsLoadAndEndAsTheSettingsSayAFrameLater) {
    using K = AdNetwork::Kind;
    using R = AdNetwork::Result;
    struct Case {
        const char* outcome;
        std::vector<R> rewarded, interstitial;
    };
    // With "reward", a rewarded ad reports Rewarded and then Closed, while an interstitial only
    // closes. "skip" closes without a reward, "fail" reports ShowFailed, and "none" reports
    // nothing at all, so a caller cannot count on an answer.
    for (const Case& c :
         {Case{"reward", {R::Rewarded, R::Closed}, {R::Closed}}, Case{"skip", {R::Closed}, {R::Closed}},
          Case{"fail", {R::ShowFailed}, {R::ShowFailed}}, Case{"none", {}, {}}}) {
        SCOPED_TRACE(c.outcome);
        // Made anew for each outcome, so that no loaded ad or waiting result is carried from one
        // case into the next.
        AdNetwork net("admob");
        std::vector<std::pair<K, R>> heard;
        net.setListener([&](K k, R r) { heard.emplace_back(k, r); });
        for (K k : {K::Rewarded, K::Interstitial})
            store().setString(AdNetwork::settingKey("admob", k, "outcome"), c.outcome);
        EXPECT_FALSE(net.show(K::Rewarded));  // nothing loaded
        net.load(K::Rewarded);
        net.load(K::Interstitial);
        // load() only asks for the ad; it becomes available in the poll that follows, never inside
        // the call.
        EXPECT_FALSE(net.isLoaded(K::Rewarded));
        net.poll();
        ASSERT_TRUE(net.isLoaded(K::Rewarded));
        ASSERT_TRUE(net.isLoaded(K::Interstitial));
        // Drops what the listener heard during loading, so the lists below hold only what showing
        // the ads led to.
        heard.clear();
        ASSERT_TRUE(net.show(K::Rewarded));
        ASSERT_TRUE(net.show(K::Interstitial));
        EXPECT_TRUE(heard.empty());
        // Showing uses the ad up at once, before its result is delivered, so a second show needs
        // another load.
        EXPECT_FALSE(net.isLoaded(K::Rewarded));
        net.poll();
        std::vector<R> rewarded, interstitial;
        // Sorted by kind, so the order within each kind is checked but not how the two kinds
        // interleave.
        for (auto [k, r] : heard)
            (k == K::Rewarded ? rewarded : interstitial).push_back(r);
        EXPECT_EQ(rewarded, c.rewarded);
        EXPECT_EQ(interstitial, c.interstitial);
    }
    AdNetwork dry("video");
    // A fill of 0 makes the load itself fail, which the poll reports as LoadFailed.
    store().setInt(AdNetwork::settingKey("video", K::Interstitial, "fill"), 0);
    std::vector<R> heard;
    dry.setListener([&](K, R r) { heard.push_back(r); });
    dry.load(K::Interstitial);
    dry.poll();
    EXPECT_EQ(heard, std::vector<R>{R::LoadFailed});
    EXPECT_FALSE(dry.isLoaded(K::Interstitial));
    // A failed load must not leave the loading state set, or a caller would wait for an ad that is
    // no longer coming.
    EXPECT_FALSE(dry.isLoading(K::Interstitial));
}

TEST_F(StandIns, SignInFollowsTheSettingsAndKeepsTheAccount) {
    GamesService games;
    std::vector<GamesService::SignInAnswer> answers;
    auto keep = [&](const GamesService::SignInAnswer& a) { answers.push_back(a); };
    // Affects only attempts made with true: the later signIn(false, ...) succeeds although this
    // setting is still in place.
    store().setString("games.silent", "required");
    games.signIn(true, keep);
    EXPECT_TRUE(answers.empty());
    games.poll();
    // An assertion and not an expectation, since the next lines read the first element.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].status, GamesService::SIGN_IN_REQUIRED);
    EXPECT_FALSE(games.hasSignedInAccount());

    store().setString("games.account", "Keeper Kim");
    games.signIn(false, keep);
    games.poll();
    ASSERT_TRUE(answers.back().ok);
    EXPECT_EQ(answers.back().displayName, "Keeper Kim");
    EXPECT_TRUE(games.hasSignedInAccount());

    bool signedOut = false;
    // The answer also comes through poll(), so the account is looked at only after that.
    games.signOut([&] { signedOut = true; });
    games.poll();
    EXPECT_TRUE(signedOut);
    EXPECT_FALSE(games.hasSignedInAccount());
}

TEST_F(StandIns, ScoresAndAchievementsCountOnlyWhileSignedIn) {
    GamesService games;
    std::vector<bool> submitted;
    // Made before signing in: the score is answered with false, and the unlock and the increment
    // must leave no trace in the store.
    games.submitScore("dart", 30, [&](bool ok) { submitted.push_back(ok); });
    games.unlock("FIRST_GOAL");
    games.increment("GOALS_1000", 3);
    games.signIn(true, nullptr);
    // Needed before the calls below, because the sign-in takes effect in a poll and not inside
    // signIn().
    games.poll();
    games.submitScore("dart", 30, [&](bool ok) { submitted.push_back(ok); });
    games.submitScore("dart", 12, [&](bool ok) { submitted.push_back(ok); });
    games.unlock("FIRST_GOAL");
    games.increment("GOALS_1000", 3);
    games.increment("GOALS_1000", 4);
    games.poll();
    EXPECT_EQ(submitted, (std::vector<bool>{false, true, true}));
    // The later 12 was accepted, as its callback got true, but it did not replace the better 30.
    EXPECT_EQ(store().getInt("games.score.dart"), 30);
    EXPECT_EQ(store().getInt("games.achievement.FIRST_GOAL"), 1);
    // 3 + 4 from the two increments made while signed in; counting the earlier 3 as well would
    // give 10.
    EXPECT_EQ(store().getInt("games.steps.GOALS_1000"), 7);
}

TEST(SharingNames, AnyTextGivesASafeFileName) {
    struct Case {
        const char* text;
        const char* name;
    };
    // Each refused byte becomes one underscore, so "../../" turns into six. Whole UTF-8 characters
    // are kept, but "\xE4\xB8" is the start of a three-byte character and becomes two underscores.
    // An empty text gets the name "image".
    for (const Case& c :
         {Case{"Striker Career", "Striker_Career"}, Case{"../../etc/passwd", "______etc_passwd"},
          Case{"a/b\\c:d\n", "a_b_c_d_"}, Case{"", "image"}, Case{"冠军 Goal-1", "冠军_Goal-1"},
          Case{"\xE4\xB8", "__"}, Case{"Şampiyon", "Şampiyon"}})
        EXPECT_EQ(Sharing::safeFileName(c.text), c.name) << c.text;
    EXPECT_EQ(Sharing::safeFileName(std::string(200, 'x')).size(), 64u);
    // 40 + 30 + 10 characters of 3 bytes make 100 bytes. The limit of 64 counts bytes, not
    // characters, and the length is built explicitly so that the NULs do not end the text early.
    EXPECT_LE(
        Sharing::safeFileName(std::string(40, 'x') + std::string(30, '\0') + "冠军冠军冠军冠军冠军").size(),
        64u);
}

TEST_F(StandIns, SharedAndSavedImagesBecomeFilesInTheDataFolder) {
    // Only the first bytes of a picture: the content is stored as it is and not checked for being
    // a complete image.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_EQ(Sharing::saveToGallery(png, "Striker Career 42"), "Striker_Career_42.png");
    // The same title again must not overwrite the first picture, so the second one gets "-2"
    // before the ending.
    EXPECT_EQ(Sharing::saveToGallery(png, "Striker Career 42"), "Striker_Career_42-2.png");
    // The two dots and the slash become underscores, so the title cannot lead out of the gallery
    // folder.
    EXPECT_EQ(Sharing::saveToGallery(png, "../escape"), "___escape.png");
    EXPECT_EQ(test::readFile(DataFolder::path("/gallery/___escape.png")), std::string("\x89PNG"));
    // Shared files carry a number from the first one on, unlike the gallery. The title and the
    // text go into a .txt file with the same stem beside the picture.
    EXPECT_EQ(Sharing::shareImage(png, "My goal!", "Watch it"), "My_goal_-1.png");
    EXPECT_EQ(test::readFile(DataFolder::path("/shared/My_goal_-1.txt")), "My goal!\nWatch it\n");
    EXPECT_EQ(Sharing::shareText("Striker Career", "Join me"), "text-1.txt");
    EXPECT_EQ(test::readFile(DataFolder::path("/shared/text-1.txt")), "Striker Career\nJoin me\n");
}

TEST_F(StandIns, EveryPermissionRequestIsAnsweredInTheNextPoll) {
    // No setting was stored for this one: without a setting a permission counts as granted.
    EXPECT_TRUE(Permissions::isGranted("CAMERA"));
    store().setString(Permissions::settingKey("STORAGE"), "ask");
    store().setString(Permissions::settingKey("CONTACTS"), "denied");
    // "ask" means not granted yet; it takes a request, answered in a poll, to change that.
    EXPECT_FALSE(Permissions::isGranted("STORAGE"));
    Permissions permissions;
    std::vector<std::string> answered;
    for (const char* p : {"STORAGE", "CONTACTS", "STORAGE"})
        permissions.request(p, [&answered](const std::vector<Permissions::Answer>& a) {
            // The answers come as a list, and each of these requests names one permission, so
            // exactly one entry is due before it is read.
            ASSERT_EQ(a.size(), 1u);
            answered.push_back(a[0].permission +
                               (a[0].state == Permissions::State::Granted ? " yes" : " no"));
        });
    EXPECT_TRUE(answered.empty());
    permissions.poll();
    // The answers keep the order of the requests, and the second request for STORAGE gets its own
    // answer although the first has already granted it.
    EXPECT_EQ(answered, (std::vector<std::string>{"STORAGE yes", "CONTACTS no", "STORAGE yes"}));
    EXPECT_TRUE(Permissions::isGranted("STORAGE"));  // granted once, held from then on
    EXPECT_FALSE(Permissions::isGranted("CONTACTS"));
}

// The feedback form names the installation, never the machine: a fresh data folder is a new installation.
TEST_F(StandIns, TheInstallationIdentifierIsMadeOnceAndKeptInTheSettings) {
    const std::string id = DeviceFacts::installationId();
    EXPECT_EQ(id.size(), 32u);
    // No character outside the lower-case hexadecimal digits may occur in the 32.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceFacts::installationId(), id);
    // The stored value must equal the returned one, as it is what lets a later start of the game
    // find the same identifier.
    EXPECT_EQ(store().getString(DeviceFacts::INSTALL_ID_KEY), id);

    test::TempDir other;
    DataFolder::setRoot(other.path());
    // The shared store still holds the settings of the first folder, so it is dropped after the
    // root has changed; the next use then opens the store in the new, empty folder.
    SettingsStore::resetShared();
    EXPECT_NE(DeviceFacts::installationId(), id);
}

}  // namespace
}  // namespace platform
