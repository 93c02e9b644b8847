// Saved replays on disk: names, listing per slot, the full rule, deletion and the synchronous load of
// every kind of file the folder may hold.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ReplayFixtures.h"
#include "career/TempDataFolder.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "replay/ReplayXml.h"

namespace {

TEST(ReplayNames, ParseByTheGrammarOrNotAtAll) {
    struct Case {
        const char* name;
        bool good;
        // Plain ints, with sec cast to unsigned for the comparison: the -1 in the table stands for
        // 4294967295.
        int ver, sec, slot;
    };
    // The parts are version, seconds, time, the two teams and the slot. The first letter is not
    // checked and parts after the slot are ignored. A negative team passes, but seconds must fit
    // 32 bits without a sign, so 4294967296 is one too many. Slot 3 is out of range, and an empty
    // part, a blank or a plus sign spoils the name.
    const Case cases[] = {
        {"R_1_100_7_8_9_2.k4r", true, 1, 100, 2},
        {"R_1_4294967295_0_0_0_0.k4r", true, 1, -1, 0},  // sec is unsigned
        {"R_2_5_0_0_0_1.k4r", true, 2, 5, 1},
        {"R_1_5_0_0_0_1_more_parts.k4r", true, 1, 5, 1},
        {"R_1_5_0_0_0_1.k4r.k4r", true, 1, 5, 1},
        {"X_1_5_0_0_-3_1.k4r", true, 1, 5, 1},
        {"R_1_100_0_0_0.k4r", false, 0, 0, 0},
        {"R_1_x_0_0_0_2.k4r", false, 0, 0, 0},
        {"R_1__0_0_0_2.k4r", false, 0, 0, 0},
        {"R_1_-1_0_0_0_2.k4r", false, 0, 0, 0},
        {"R_1_4294967296_0_0_0_2.k4r", false, 0, 0, 0},
        {"R_1_5_0_99999999999_0_2.k4r", false, 0, 0, 0},
        {"R_1_5_0_0_0_3.k4r", false, 0, 0, 0},
        {"R_1_5_0_0_0_-1.k4r", false, 0, 0, 0},
        {"R_1_5_0_0_0_ 1.k4r", false, 0, 0, 0},
        {"R_1_5_0_0_0_+1.k4r", false, 0, 0, 0},
        {".k4r", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::optional<SimpleReplayData> d = SimpleReplayData::parse(c.name);
        // Stops the test on a mismatch, so the reads through d further down are reached only with
        // a value there.
        ASSERT_EQ(d.has_value(), c.good) << c.name;
        EXPECT_EQ(SimpleReplayData(c.name).wellFormed(), c.good) << c.name;
        // The constructor keeps the text it was given even when it cannot be parsed; wellFormed()
        // tells the two kinds apart.
        EXPECT_EQ(SimpleReplayData(c.name).name, c.name);
        if (!d) continue;
        EXPECT_EQ(d->ver, c.ver) << c.name;
        EXPECT_EQ(d->sec, static_cast<std::uint32_t>(c.sec)) << c.name;
        EXPECT_EQ(d->slot, c.slot) << c.name;
        // A name of another version is well formed and still not avialiable, as R_2_5_0_0_0_1.k4r
        // shows.
        EXPECT_EQ(d->avialiable(), c.ver == K4RReplayCookie::REPLAY_VER) << c.name;
    }
    // The arguments put the seconds before the version, while the name has the version first.
    // Parsing the built name again shows that writer and parser agree on every part.
    SimpleReplayData built(K4RReplayCookie::replayNameAt(123456, 1, 4, 5, 6, 2));
    EXPECT_EQ(built.name, "R_1_123456_4_5_6_2.k4r");
    EXPECT_TRUE(built.wellFormed());
    EXPECT_EQ(built.sec, 123456u);
    EXPECT_EQ(built.time, 4);
    EXPECT_EQ(built.team1, 5);
    EXPECT_EQ(built.team2, 6);
}

TEST(ReplayNames, DateAndSecondsCountFrom2019InLocalTime) {
    // Only sec is set, so the date comes from the seconds alone and not from a name.
    auto dateOf = [](std::uint32_t sec) {
        SimpleReplayData d;
        d.sec = sec;
        return d.date();
    };
    EXPECT_EQ(dateOf(0), "01/2019/01   00:00:00");
    EXPECT_EQ(dateOf(31 * 86400 + 13 * 3600 + 5 * 60 + 9), "02/2019/01   13:05:09");
    // 424 days after 1 January 2019 is 59 days into 2020, and counting from 1 January that gives
    // 29 February. The text puts month, year and day in that order.
    EXPECT_EQ(dateOf((365 + 31 + 28) * 86400), "02/2020/29   00:00:00");
    EXPECT_EQ(dateOf(4294967295u), "02/2155/07   06:28:15");
    const double newYear2019 = static_cast<double>(SimpleReplayData::EPOCH_2019);
    // A time before 2019 gives 0 and does not wrap round to a huge unsigned number; fractions of a
    // second are cut off, not rounded.
    EXPECT_EQ(SimpleReplayData::secOf(newYear2019 - 5), 0u);
    EXPECT_EQ(SimpleReplayData::secOf(newYear2019 + 99.9), 99u);
    // The clock stands at 500 - 3600 seconds from the start of 2019 with a local offset of 3600,
    // so local time gives 500. Without the offset the moment would lie before 2019 and the name
    // would say 0.
    platform::Clock::setFake(newYear2019 + 500 - 3600, 3600);
    EXPECT_EQ(K4RReplayCookie::getReplayName(1, 0, 0, 0, 1), "R_1_500_0_0_0_1.k4r");
}

class ReplayStore : public TempDataFolder {
protected:
    // The one-byte default is enough for the listing tests, because a listing goes by the names
    // and does not need a readable replay.
    void put(const std::string& name, const std::string& bytes = "x") {
        ASSERT_TRUE(platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER));
        std::ofstream(file(std::string(K4RReplayCookie::FOLDER) + name), std::ios::binary) << bytes;
    }
    static std::vector<std::string> names(const std::vector<SimpleReplayData>& list) {
        std::vector<std::string> out;
        out.reserve(list.size());
        for (const auto& r : list)
            out.push_back(r.name);
        return out;
    }
    // The name inside the file is fixed and differs from the names it is stored under, so a load
    // that succeeds does not depend on the two agreeing.
    static std::string replayFile(const std::shared_ptr<K4RReplayData>& data) {
        FullReplayData f;
        f.name = "R_1_1_0_0_0_1.k4r";
        f.data = data;
        return *GZip::Compress(K4RReplayCookie::SerializeObject(f));
    }
};

TEST_F(ReplayStore, ListsASlotOldestFirstByItsNames) {
    // Planted out of order. Left out of slot 2 must be the .txt file, the one with x for seconds,
    // the one without an extension, and slot 12, whose last digit is a 2.
    for (const char* name : {"R_1_900_0_0_0_2.k4r", "R_1_80_0_0_0_2.k4r", "R_1_80_0_0_0_1.k4r",
                             "R_1_1000_0_0_0_2.k4r", "R_2_80_0_0_0_2.k4r", "R_1_5_0_0_0_2.txt",
                             "R_1_x_0_0_0_2.k4r", "R_1_7_0_0_0_2", "R_1_7_0_0_0_12.k4r"})
        put(name);
    // Seconds are compared as numbers: 80, 80, 900, 1000. Compared as text, 1000 would come first.
    // A file of version 2 is listed as well.
    EXPECT_EQ(names(K4RReplayCookie::getAllReplays(2)),
              (std::vector<std::string>{"R_1_80_0_0_0_2.k4r", "R_2_80_0_0_0_2.k4r", "R_1_900_0_0_0_2.k4r",
                                        "R_1_1000_0_0_0_2.k4r"}));
    EXPECT_EQ(names(K4RReplayCookie::getAllReplays(1)), std::vector<std::string>{"R_1_80_0_0_0_1.k4r"});
    EXPECT_TRUE(K4RReplayCookie::getAllReplays(0).empty());
    // Slot 2 holds four replays, so a limit of 4 is reached and one of 5 is not. With a limit of 0
    // even an empty slot counts as full.
    EXPECT_TRUE(K4RReplayCookie::isSlotFull(2, 4));
    EXPECT_FALSE(K4RReplayCookie::isSlotFull(2, 5));
    EXPECT_TRUE(K4RReplayCookie::isSlotFull(0, 0));

    // Removes what the listing for slot 2 showed, version 2 included, and leaves the files whose
    // names do not parse as well as those of other slots.
    K4RReplayCookie::deleteSlot(2);
    EXPECT_EQ(platform::DataFolder::list(K4RReplayCookie::FOLDER, "*"),
              (std::vector<std::string>{"R_1_5_0_0_0_2.txt", "R_1_7_0_0_0_12.k4r", "R_1_7_0_0_0_2",
                                        "R_1_80_0_0_0_1.k4r", "R_1_x_0_0_0_2.k4r"}));
    K4RReplayCookie::deleteReplay("R_1_80_0_0_0_1.k4r");
    // The file is already gone by this second call, which must pass quietly.
    K4RReplayCookie::deleteReplay("R_1_80_0_0_0_1.k4r");
    K4RReplayCookie::deleteReplay("../settings.db");
    EXPECT_TRUE(K4RReplayCookie::getAllReplays(1).empty());
}

TEST_F(ReplayStore, ListingMakesTheFolder) {
    EXPECT_TRUE(K4RReplayCookie::getAllReplays(0).empty());
    // The listing above was the first use of the folder, so it must have been the one to create
    // it.
    EXPECT_TRUE(platform::DataFolder::exists(K4RReplayCookie::FOLDER));
}

TEST_F(ReplayStore, LoadsAReplayFileAndNothingElse) {
    const std::string good = replayFile(replay_test::recording(5));
    put("good.k4r", good);
    std::string raw;
    std::optional<FullReplayData> loaded = K4RReplayCookie::loadReplay("good.k4r", &raw);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(raw, good);
    EXPECT_EQ(loaded->data->frameCount(), 5);

    auto withoutBone = replay_test::recording(5);
    // Frames are changed by replacing them with a copy. Here one opponent lacks a single bone
    // position, which is enough to refuse the whole file.
    auto f = std::make_shared<K4RReaplayFrameData>(*withoutBone->frames[3]);
    f->enemeysData[0].bonesPosArr->pop_back();
    withoutBone->frames[3] = f;
    auto frameless = replay_test::recording(5);
    frameless->frames.clear();
    put("truncated.k4r", good.substr(0, good.size() - 40));
    // Correct XML, but not packed. The loader takes gzip only and does not fall back to reading
    // the text as it is.
    put("plain.k4r",
        K4RReplayCookie::SerializeObject({std::string("plain"), replay_test::recording(5), {}, {}}));
    put("text.k4r", *GZip::Compress("no markup at all"));
    put("root.k4r", *GZip::Compress("<?xml version=\"1.0\"?><K4RReplayData/>"));
    put("bones.k4r", replayFile(withoutBone));
    put("frameless.k4r", replayFile(frameless));
    put("empty.k4r", "");
    for (const char* name : {"missing.k4r", "truncated.k4r", "plain.k4r", "text.k4r", "root.k4r", "bones.k4r",
                             "frameless.k4r", "empty.k4r", "../leaguedata/NEW_DATA1", ""}) {
        EXPECT_FALSE(K4RReplayCookie::loadReplay(name, &raw)) << name;
    }
    K4RReplayCookie::loadReplay("missing.k4r", &raw);
    // After a load that finds no file, raw has to be empty and must not hold the bytes of an
    // earlier one.
    EXPECT_TRUE(raw.empty());
}

}  // namespace
