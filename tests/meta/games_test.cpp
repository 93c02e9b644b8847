/*
 * Exercises the games service and the share kit: sign-in, scores, achievements, gallery saves and
 * shares. Settings in the store script how a silent or interactive sign-in ends and also hold the
 * resulting scores and unlocks. Sign-in, score and share requests answer through callbacks in
 * later frames, so a test makes the call, runs some frames and only then compares. A setting has
 * to be written before the call it steers.
 */
#include "meta/GPlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "career/Cookie.h"
#include "engine/math/Random.h"
#include "meta/GKit.h"
#include "platform/DataFolder.h"
#include "services/LM.h"
#include "services/TempAssets.h"

namespace {

class Games : public MetaTest {
protected:
    // The language table is static and would otherwise carry one test's texts into the next.
    void TearDown() override {
        LM::reset();
        MetaTest::TearDown();
    }
    // The games-service object as the first scene places it, started.
    GPlay* startGames() {
        games = world.createObject("Games")->addComponent<GPlay>();
        world.step();
        return games;
    }
    // A run of frames for the service's answers.
    void answer() { world.runFrames(3); }

    GPlay* games = nullptr;
};

TEST_F(Games, APlayerSignedInBeforeIsSignedInSilentlyAtStart) {
    store().setString("games.account", "Keeper Kim");
    store().setString("games.signedIn", "Keeper Kim");
    Cookie::setIsLoginedGPlay(true);
    int fired = 0;
    // startGames() is not used here because it runs a frame at once. The listener must be added
    // before that first frame, in which the component starts and signs the player in by itself.
    games = world.createObject("Games")->addComponent<GPlay>();
    games->onGPlayLoginSuccess.add([&fired] { ++fired; });
    world.step();
    answer();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(games->userName, "Keeper Kim");
    EXPECT_TRUE(games->isLogined());
    EXPECT_TRUE(games->tryLoginBefore);
}

TEST_F(Games, ASilentSignInFallsBackToTheInteractiveOneOnlyWhenTheServiceAsksAndAlwaysAnswers) {
    startGames();
    struct Case {
        const char* silent;
        const char* interactive;
        std::optional<bool> heard;
        bool flag;
    };
    // The interactive sign-in is tried only after "required": "fail" then "ok" stays a failure,
    // and "ok" then "fail" succeeds without asking. A failed sign-in also clears the remembered
    // flag set before each case.
    for (const Case& c : {Case{"required", "ok", true, true}, Case{"required", "fail", false, false},
                          Case{"fail", "ok", false, false}, Case{"ok", "fail", true, true}}) {
        SCOPED_TRACE(std::string(c.silent) + " then " + c.interactive);
        store().setString("games.silent", c.silent);
        store().setString("games.interactive", c.interactive);
        Cookie::setIsLoginedGPlay(true);
        // Empty until the callback runs, so a missing answer is told apart from a false one.
        std::optional<bool> heard;
        games->silentLogin([&heard](bool ok) { heard = ok; });
        answer();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Cookie::isLoginedGPlay(), c.flag);
        bool out = false;
        games->logout([&out] { out = true; });
        answer();
        EXPECT_TRUE(out);
        EXPECT_FALSE(games->isLogined());
    }
}

TEST_F(Games, ScoresAndAchievementsNeedASignedInPlayer) {
    startGames();
    std::optional<bool> submitted;
    games->submitScore(
        GPlay::LEADER_BOARD_ID_FOR_DART, 25, [&](bool ok) { submitted = ok; }, true);
    games->unlockAchivement("FIRST_GOAL");
    answer();
    EXPECT_EQ(submitted, std::optional<bool>(false));  // the board was still asked for
    EXPECT_FALSE(store().hasKey("games.achievement.FIRST_GOAL"));

    // The board constant is the key of a setting, and the score is stored under that setting's
    // value, here "CgkDart".
    store().setString(GPlay::LEADER_BOARD_ID_FOR_DART, "CgkDart");  // the identifier is a setting
    games->silentLogin(nullptr);
    answer();
    games->submitScore(
        GPlay::LEADER_BOARD_ID_FOR_DART, 25, [&](bool ok) { submitted = ok; }, false);
    games->unlockAchivement("FIRST_GOAL");
    games->updateAchivement("GOALS_1000", 2);
    answer();
    EXPECT_EQ(submitted, std::optional<bool>(true));
    EXPECT_EQ(store().getInt("games.score.CgkDart"), 25);
    EXPECT_EQ(store().getInt("games.achievement.FIRST_GOAL"), 1);
    EXPECT_EQ(store().getInt("games.steps.GOALS_1000"), 2);
}

TEST_F(Games, GallerySavesAreNamedFromASafeTextAndReported) {
    TempAssets assets;
    assets.write("lang/lang.xml",
                 "<Langs><lang><id>gameName</id><en>../Striker Career</en></lang>"
                 "<lang><id>saveSuccess</id><en>Saved!</en></lang><lang><id>saveFail</id><en>Failed</en></"
                 "lang></Langs>");
    // The reset comes after the file is written, so that the texts are read from this table and
    // not from one loaded earlier.
    LM::reset();
    startGames();
    std::vector<std::string> alerts;
    games->showAlert = [&alerts](const std::string& text) { alerts.push_back(text); };
    auto shot = std::make_shared<engine::Texture2D>(4, 4);
    // A fixed seed makes the random part of the file names the same in every run.
    engine::Random::InitState(7);
    games->saveImg(shot);
    games->saveImg(shot);
    games->saveImg(nullptr);
    // A null image still gets an answer, the failure text, and leaves no file, hence two files for
    // three calls.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Saved!", "Saved!", "Failed"}));
    const std::vector<std::string> files = platform::DataFolder::list("/gallery/", "*.png");
    ASSERT_EQ(files.size(), 2u);
    std::set<std::string> numbers;
    for (const std::string& f : files) {
        // The two dots, the slash and the space of "../Striker Career" each become an underscore,
        // so the game name cannot lead out of the gallery folder.
        ASSERT_EQ(f.rfind("___Striker_Career", 0), 0u) << f;
        numbers.insert(f);
    }
    EXPECT_EQ(numbers.size(), 2u);
}

TEST_F(Games, SharesComeBackAFrameLater) {
    startGames();
    auto* kit = world.createObject("Kit")->addComponent<GKit>();
    auto shot = std::make_shared<engine::Texture2D>(4, 4);
    bool back = false;
    std::optional<bool> sheet;
    games->share(shot, "My goal", "Watch it", [&back] { back = true; });
    kit->share(shot, "My goal", [&sheet](bool ok) { sheet = ok; });
    EXPECT_FALSE(back);
    // This tests that no answer has come yet, not that the answer was false.
    EXPECT_FALSE(sheet);
    world.step();
    EXPECT_TRUE(back);
    EXPECT_EQ(sheet, std::optional<bool>(true));
    // Both shares use the same title, so two files are left only if the part after the dash
    // differs.
    EXPECT_EQ(platform::DataFolder::list("/shared/", "My_goal-*.png").size(), 2u);
}

}  // namespace
