/*
 * Checks the table of scripted levels read from the "leveldata" asset, and the copies of its
 * levels that the tutorial plays. Tests on parsing write a small asset of their own and point the
 * asset root at it, while the others read the game's own asset. LevelConfProxy keeps what it
 * loaded until reset(), so a changed file counts only after that call. Pointers from
 * getDataByLevel() refer to the table itself, whereas LevelDataGenerator::data() gives a kick that
 * may be edited.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelGenTest.h"
#include "engine/assets/Assets.h"

namespace {

// Fixture that can swap the asset root for a temporary folder. Both fields stay empty until
// useAsset() is first called, which is how TearDown() knows whether there is anything to undo.
class ScriptedLevelsTest : public LevelGenTest {
protected:
    void TearDown() override {
        // The root goes back before the folder is removed, so it does not point at a missing
        // folder while the base class cleans up.
        if (!oldRoot_.empty()) engine::Assets::setRoot(oldRoot_);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        LevelGenTest::TearDown();
    }

    // A "leveldata" asset of these nodes in a folder of its own.
    void useAsset(const std::string& nodes) {
        // Done on the first call alone: a second call in the same test would otherwise save the
        // temporary folder as the old root. The process id and test name keep tests that run in
        // parallel apart.
        if (dir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            dir_ = std::filesystem::temp_directory_path() /
                   ("k4r_levels_" + std::to_string(::getpid()) + "_" + info->name());
            std::filesystem::create_directories(dir_);
            oldRoot_ = engine::Assets::root();
            engine::Assets::setRoot(dir_.string());
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the reset below lets the table be read again.
        std::ofstream(dir_ / "leveldata.xml")
            << "<?xml version=\"1.0\"?>\n<LevelData>" << nodes << "</LevelData>";
        LevelConfProxy::reset();
    }

    // One node with the required columns; a change replaces a column's text, or drops it when null.
    static std::string node(const std::string& level, const std::string& extra = "",
                            const std::map<std::string, const char*>& changes = {}) {
        const std::vector<std::pair<std::string, std::string>> columns = {
            {"level", level},        {"haveKeeper", "1"},     {"ballPos", " 0.1|0|0.55 "}, {"camType", "3"},
            {"forwardCamType", "2"}, {"playerWallNum", "-1"}, {"keeperDis", "1.5"},        {"shootType", "2"},
            {"kickType", "9"},       {"tuto", "0"},
        };
        std::string text = "<LevelDataNode>";
        for (const auto& [name, value] : columns) {
            // Three cases: a column not in changes keeps its default text, one with a text gets
            // that text, and one mapped to null is left out. {"keeperDis", nullptr} thus gives a
            // node without that element.
            auto changed = changes.find(name);
            if (changed != changes.end() && !changed->second) continue;
            text +=
                "<" + name + ">" + (changed != changes.end() ? changed->second : value) + "</" + name + ">";
        }
        return text + extra + "</LevelDataNode>";
    }

private:
    std::filesystem::path dir_;
    std::string oldRoot_;
};

TEST_F(ScriptedLevelsTest, ReadsEveryFieldWithItsDefaultsAndRanges) {
    useAsset(node("1",
                  "<enemey>0.2|0|0.3</enemey><enemey>-0.4|0|0.5</enemey><enemey>0|0|0.25</enemey>"
                  "<friend>0.5|0|0.4</friend>") +
             node("2", "<canHaveBullEye>0</canHaveBullEye><useModel>1</useModel>") +
             node("3", "<canHaveBullEye></canHaveBullEye>",
                  {{"camType", "9"}, {"kickType", "12"}, {"forwardCamType", "3"}, {"shootType", "7"}}));
    const LevelConfProxy& table = LevelConfProxy::instance();
    const KickLevelData* one = table.getDataByLevel(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->level, 1);
    EXPECT_TRUE(one->haveKeeper);
    // The text in the node has blanks at both ends, which must not disturb the first and last
    // number.
    EXPECT_EQ(one->ballPos, (engine::Vector3{0.1f, 0, 0.55f}));
    EXPECT_EQ(one->camType, CamType::LEFT_SIDE);
    EXPECT_EQ(one->forwardCamType, ForwardCamType::RIGHT);
    EXPECT_EQ(one->playerWallNum, -1);
    EXPECT_FLOAT_EQ(one->keeperDis, 1.5f);
    EXPECT_EQ(one->shootType, ShootType::RUN_TO_BALL_TO_ACCEPT);
    EXPECT_EQ(one->kickType, KickType::ONEONONE);
    EXPECT_FALSE(one->useModel);
    // The node has no canHaveBullEye, useModel or groundID column, so these are the defaults:
    // true, false and 3. A missing optional column is not an error.
    EXPECT_TRUE(one->canHaveBullEye);
    EXPECT_EQ(one->groundID, 3);
    // Repeated elements add up in the order of the file.
    ASSERT_EQ(one->enemeys.size(), 3u);
    EXPECT_EQ(one->enemeys[1], (engine::Vector3{-0.4f, 0, 0.5f}));
    EXPECT_EQ(one->enemeys[2], (engine::Vector3{0, 0, 0.25f}));
    ASSERT_EQ(one->friends.size(), 1u);

    const KickLevelData* two = table.getDataByLevel(2);
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(two->canHaveBullEye);
    EXPECT_TRUE(two->useModel);
    EXPECT_TRUE(two->enemeys.empty());

    const KickLevelData* three = table.getDataByLevel(3);
    ASSERT_NE(three, nullptr);
    // An empty element counts as not given and keeps the default true; node 2 needed an explicit 0
    // to turn it off.
    EXPECT_TRUE(three->canHaveBullEye);
    EXPECT_EQ(three->camType, CamType::FORWARD);
    EXPECT_EQ(three->kickType, KickType::CORNOR);
    EXPECT_EQ(three->forwardCamType, ForwardCamType::MIDDLE);
    EXPECT_EQ(three->shootType, ShootType::FREE_KICK);
    EXPECT_EQ(table.getDataByLevel(4), nullptr);
}

TEST_F(ScriptedLevelsTest, ALaterNodeWithTheSameLevelWinsAndBothAreCounted) {
    useAsset(node("5", "", {{"tuto", "1"}}) + node("5"));
    // The count is of nodes read, not of distinct levels: two nodes for level 5 give 2. The first
    // has tuto 1 and the second 0, so the 0 below shows which one was kept.
    EXPECT_EQ(LevelConfProxy::instance().maxLevels(), 2);
    EXPECT_EQ(LevelConfProxy::instance().getDataByLevel(5)->tuto, 0);
}

TEST_F(ScriptedLevelsTest, BrokenNodesAreLoggedAndNeverFiledUnderAWrongNumber) {
    useAsset(node("") + node("seven") + node("8", "", {{"ballPos", "0.1|x"}}) +
             node("9", "", {{"keeperDis", nullptr}}));
    const LevelConfProxy& table = LevelConfProxy::instance();
    // A level text that is empty or not a number must not turn into 0, because level 0 is a real
    // level of the game's table.
    EXPECT_EQ(table.getDataByLevel(0), nullptr);
    EXPECT_EQ(countLogged("no level number"), 2);
    const KickLevelData* eight = table.getDataByLevel(8);
    ASSERT_NE(eight, nullptr);
    // The number read before the bad part is kept and the rest stay 0; the level is still filed,
    // with the problem logged.
    EXPECT_EQ(eight->ballPos, (engine::Vector3{0.1f, 0, 0}));
    EXPECT_EQ(countLogged("bad ballPos"), 1);
    ASSERT_NE(table.getDataByLevel(9), nullptr);
    // Leaving out a required column gives the default 3.0 and a log entry, not a lost level.
    EXPECT_FLOAT_EQ(table.getDataByLevel(9)->keeperDis, 3.0f);
    EXPECT_EQ(countLogged("missing keeperDis"), 1);
}

TEST_F(ScriptedLevelsTest, ResetReloadsTheAssetIntoNewLevels) {
    useAsset(node("1"));
    const KickLevelData* before = LevelConfProxy::instance().getDataByLevel(1);
    ASSERT_NE(before, nullptr);
    useAsset(node("1", "<friend>0.5|0|0.4</friend>"));
    // Fetched anew, because the second useAsset() reset the table; the earlier pointer is not read
    // again.
    const KickLevelData* after = LevelConfProxy::instance().getDataByLevel(1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->friends.size(), 1u);
}

TEST_F(ScriptedLevelsTest, TutorialReadsGiveOneCopyPerKick) {
    KickSession::mode = KickGameMode::TUTO;
    KickSession::setLevel(100);
    KickLevelData* d = LevelDataGenerator::data();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d, LevelDataGenerator::data());
    // A different address from the table's entry, so the edits below stay with this kick.
    EXPECT_NE(d, LevelConfProxy::instance().getDataByLevel(100));
    d->haveKeeper = !d->haveKeeper;
    d->friends.push_back({0, 0, 0.5f});
    // Read after the edit on purpose: had the edit reached the table, both values would be equal
    // and the next check would fail.
    const bool stored = LevelConfProxy::instance().getDataByLevel(100)->haveKeeper;
    EXPECT_NE(d->haveKeeper, stored);

    // The tutorial's next kick: reset, then the next level.
    LevelDataGenerator::reset();
    KickSession::setLevel(101);
    EXPECT_EQ(LevelDataGenerator::data()->level, 101);
    KickSession::setLevel(100);
    // Here the reset follows setLevel() and above it came before; both work because the level is
    // looked up when data() is next called.
    LevelDataGenerator::reset();
    EXPECT_EQ(LevelDataGenerator::data()->haveKeeper, stored);
    EXPECT_TRUE(LevelDataGenerator::data()->friends.empty());

    // A level the table does not have gives nothing, as does a replay.
    KickSession::setLevel(55);
    // There was no reset since level 100 was read, so the kick still held must not be handed out
    // for a level the table lacks.
    EXPECT_EQ(LevelDataGenerator::data(), nullptr);
    KickSession::mode = KickGameMode::REPLAY;
    EXPECT_EQ(LevelDataGenerator::data(), nullptr);
}

// The game's own asset: every level a mode asks for is there and is a kick that can be played.
TEST_F(ScriptedLevelsTest, TheGamesLevelsAreAllThereAndPlayable) {
    const LevelConfProxy& table = LevelConfProxy::instance();
    // The table has to be fetched first, since loading it is what would log a problem.
    EXPECT_EQ(countLogged("leveldata"), 0);
    std::set<int> steps;
    // Levels 1 to 12 are the opening kicks, four in each of three league rounds, and 100 to 102
    // belong to the tutorial.
    for (int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100, 101, 102}) {
        const KickLevelData* d = table.getDataByLevel(level);
        ASSERT_NE(d, nullptr) << level;
        EXPECT_EQ(d->level, level);
        steps.insert(d->tuto);
        // Positions are fractions of the pitch frame: x from -1 to 1 across, z from 0 to 1 in
        // depth, and y flat at 0.
        auto inFrame = [](engine::Vector3 p) {
            return std::abs(p.x) <= 1 && p.z >= 0 && p.z <= 1 && p.y == 0;
        };
        EXPECT_TRUE(inFrame(d->ballPos)) << level;
        for (const engine::Vector3& p : d->friends)
            EXPECT_TRUE(inFrame(p)) << level;
        for (const engine::Vector3& p : d->enemeys)
            EXPECT_TRUE(inFrame(p)) << level;
        // The kind and the camera agree with how the generators film that kind.
        if (d->isCornor()) {
            EXPECT_TRUE(d->camType == CamType::LEFT_CORNOR || d->camType == CamType::RIGHT_CORNOR) << level;
            // A corner ball lies exactly on the edge of the frame, at x = 1 or -1, so no tolerance
            // is used.
            EXPECT_EQ(std::abs(d->ballPos.x), 1.0f) << level;
        }
        if (d->isSideLine()) {
            EXPECT_TRUE(d->isCornorCam()) << level;
        }
        if (d->isFreeKickPass()) {
            EXPECT_TRUE(d->camType == CamType::LEFT_SIDE_PASS || d->camType == CamType::RIGHT_SIDE_PASS)
                << level;
        }
        if (d->isPenalty()) {
            EXPECT_EQ(d->camType, CamType::FORWARD) << level;
            EXPECT_TRUE(d->haveKeeper);
        }
        if (d->isFreeKick()) {
            EXPECT_TRUE(d->friends.empty() && d->enemeys.empty()) << level;
        }
        // Nobody stands on the ball.
        for (const engine::Vector3& p : d->friends)
            EXPECT_GT((p - d->ballPos).magnitude(), 0.2f) << level;
        // Opponents may stand a little closer to the ball than team-mates, 0.15 against 0.2.
        for (const engine::Vector3& p : d->enemeys)
            EXPECT_GT((p - d->ballPos).magnitude(), 0.15f) << level;
    }
    // The tutorial's three steps, and the penalty whose keeper dives away from the guided shot.
    EXPECT_EQ(table.getDataByLevel(100)->tuto, 1);
    EXPECT_EQ(table.getDataByLevel(101)->tuto, 2);
    EXPECT_EQ(table.getDataByLevel(102)->tuto, 3);
    // At least one of the levels listed above must carry step 200; otherwise the loop below could
    // pass without checking anything.
    EXPECT_TRUE(steps.count(200));
    // Walks the whole number range, gaps such as 13 to 99 included, hence the null check before
    // the level is read.
    for (int level = 0; level <= 102; ++level) {
        const KickLevelData* d = table.getDataByLevel(level);
        if (d && d->tuto == 200) {
            EXPECT_TRUE(d->isPenalty()) << level;
        }
    }
}

}  // namespace
