// Saving and loading replays in the background: every save and load answers once on the main thread,
// a scene change drops none of them unless the asker is gone, and no file is ever replaced.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ReplayFixtures.h"
#include "ReplayWorld.h"
#include "career/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "replay/DeserializeRepThread.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "replay/K4RReplayLoader.h"
#include "replay/K4RReplaySaver.h"
#include "replay/ReplayXml.h"

namespace {

using replay_test::pumpFor;
using replay_test::pumpUntil;
using replay_test::recording;

// Stands for whoever asked for a save. It has no behaviour: only its lifetime matters, since the
// saver is given it as owner and the scene test lets one go while another stays.
struct Asker : engine::Component {};

constexpr double kNewYear2020 = SimpleReplayData::EPOCH_2019 + 365.0 * 86400;
// 2019 has 365 days, so this is 31536000, the seconds part of a file name saved at the fake
// clock's time.
const std::uint32_t kSec2020 = 365u * 86400;

// Gives each test its own data folder, a clock set to a known second and a world with two empty
// scenes. Because the time is known, tests can state the exact file name a save must get, and two
// saves in one test compete for the same name.
class ReplaySaveLoad : public TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        platform::Clock::setFake(kNewYear2020);
        world.registerScene("A", [](engine::World&) {});
        world.registerScene("B", [](engine::World&) {});
        world.loadScene("A");
        world.step();
    }

    // Each answer of one save.
    struct Answers {
        // A list and not a flag, so that a second answer to the same save shows up as a second
        // element.
        std::vector<bool> saved;
    };
    // The callback keeps a reference to answers, so the caller's Answers must outlive the stepping
    // of the world. Without an owner the answer depends on nobody staying alive.
    K4RReplaySaver* save(std::shared_ptr<K4RReplayData> data, Answers& answers,
                         engine::Component* owner = nullptr) {
        return K4RReplaySaver::create(
            std::move(data), [&answers](bool saved) { answers.saved.push_back(saved); }, owner);
    }
    std::vector<std::string> files() const {
        return platform::DataFolder::list(K4RReplayCookie::FOLDER, "*");
    }
    // Writes straight to the disk without the saver, so a test can plant any content under any
    // name. A failed ASSERT here leaves only this helper; the calling test goes on.
    void put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER));
        std::ofstream(file(std::string(K4RReplayCookie::FOLDER) + name), std::ios::binary) << bytes;
    }
    // The name a save gets at that second when version and slot are 1 and the rest 0, for example
    // R_1_31536000_0_0_0_1.k4r for kSec2020. It has to agree with what recording() carries.
    std::string nameAt(std::uint32_t sec) const { return K4RReplayCookie::replayNameAt(sec, 1, 0, 0, 0, 1); }

    engine::World world;
};

TEST_F(ReplaySaveLoad, SavesFromThirtyFramesOn) {
    Answers few, enough;
    save(recording(29), few);
    auto data = recording(30);
    // Set so the check on the loaded file means something: the flag belongs to the recording in
    // memory, and the file must say false.
    data->saved = true;
    save(data, enough);
    ASSERT_TRUE(pumpUntil(world, [&] { return few.saved.size() + enough.saved.size() == 2; }));
    // Both have answered by now; the extra pumping gives a wrong second answer the chance to
    // arrive before the lists are compared.
    pumpFor(world, 5);
    EXPECT_EQ(few.saved, std::vector<bool>{false});
    EXPECT_EQ(enough.saved, std::vector<bool>{true});
    // One file under the first free name shows that the refused save of 29 frames neither wrote
    // anything nor used up a second.
    ASSERT_EQ(files(), std::vector<std::string>{nameAt(kSec2020)});
    std::optional<FullReplayData> back = K4RReplayCookie::loadReplay(nameAt(kSec2020));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->name, nameAt(kSec2020));
    EXPECT_EQ(back->data->frameCount(), 30);
    EXPECT_FALSE(back->data->saved);
    EXPECT_EQ(world.findObjectsOfType<K4RReplaySaver>().size(), 0u) << "a saver goes once it has answered";
}

TEST_F(ReplaySaveLoad, TheFileHoldsTheRecordingAsItWasWhenTheSaveStarted) {
    Answers answers;
    auto data = recording(30);
    save(data, answers);
    world.runFrames(3);  // the saver has taken its snapshot
    // The recording changes while the save is under way. Had the saver kept using the live object,
    // the file would hold 50 frames and no events.
    for (int i = 0; i < 20; ++i)
        data->frames.push_back(replay_test::frame(99));
    data->events.clear();
    ASSERT_TRUE(pumpUntil(world, [&] { return !answers.saved.empty(); }));
    std::optional<FullReplayData> back = K4RReplayCookie::loadReplay(nameAt(kSec2020));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data->frameCount(), 30);
    EXPECT_EQ(back->data->events.size(), recording(30)->events.size());
}

TEST_F(ReplaySaveLoad, NoSaveReplacesAFileAndAFailedWriteSaysSo) {
    // The planted text is no replay, which must not matter: the name is taken. The first save
    // therefore moves on to the next second and the second save to the one after.
    put(nameAt(kSec2020), "an older replay, same second");
    Answers first, second, failed;
    save(recording(30), first);
    save(recording(31), second);
    ASSERT_TRUE(pumpUntil(world, [&] { return first.saved.size() + second.saved.size() == 2; }));
    EXPECT_EQ(first.saved, std::vector<bool>{true});
    EXPECT_EQ(second.saved, std::vector<bool>{true});
    EXPECT_EQ(files(),
              (std::vector<std::string>{nameAt(kSec2020), nameAt(kSec2020 + 1), nameAt(kSec2020 + 2)}));
    // The 31 frames under the last name show that names go out in the order the saves were made,
    // and that neither save wrote over the other.
    EXPECT_EQ(K4RReplayCookie::loadReplay(nameAt(kSec2020 + 2))->data->frameCount(), 31);

    // From here on writes to disk fail. The save must answer false, and the count of three files
    // shows that no partial file stays in the folder.
    platform::Files::Faults faults;
    faults.failOp = platform::Files::Op::Write;
    platform::Files::setFaults(faults);
    save(recording(30), failed);
    ASSERT_TRUE(pumpUntil(world, [&] { return !failed.saved.empty(); }));
    EXPECT_EQ(failed.saved, std::vector<bool>{false});
    EXPECT_EQ(files().size(), 3u) << "nothing left behind, nothing replaced";
    std::ifstream older(file(std::string(K4RReplayCookie::FOLDER) + nameAt(kSec2020)));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "an older replay, same second");
}

TEST_F(ReplaySaveLoad, ASceneLoadDuringASaveStillWritesAndAnswersWhoeverIsLeft) {
    engine::GameObject* kept = world.createObject("kept");
    // Survives the scene change below, so its Asker is still there to be answered, while the
    // screen object is destroyed with scene A.
    world.dontDestroyOnLoad(kept);
    engine::GameObject* screen = world.createObject("screen");
    Answers toKept, toGone;
    save(recording(40), toKept, kept->addComponent<Asker>());
    save(recording(40), toGone, screen->addComponent<Asker>());
    // Lets both savers start before the scene goes, so the load falls in the middle of their work.
    world.runFrames(3);
    world.loadScene("B");
    ASSERT_TRUE(pumpUntil(world, [&] { return !toKept.saved.empty(); }));
    // The save without an asker gives no signal to wait for, so this watches for its file and for
    // the savers to go. The result is not asserted here because the checks that follow judge the
    // outcome.
    pumpUntil(world,
              [&] { return files().size() == 2 && world.findObjectsOfType<K4RReplaySaver>().empty(); });
    EXPECT_EQ(toKept.saved, std::vector<bool>{true});
    EXPECT_TRUE(toGone.saved.empty()) << "its screen went with the scene";
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(ReplaySaveLoad, ALoadAnswersOnceWhateverTheFile) {
    const std::string good = *GZip::Compress(ReplayXml::write({std::string("good"), recording(4), {}, {}}));
    auto frameless = recording(4);
    frameless->frames.clear();
    auto shortBones = recording(4);
    // The frame is copied, changed and put back in place of the old one. Its 30 bone positions are
    // a count the reader refuses, so this file is sound gzip and XML and fails only by its
    // contents.
    auto f = std::make_shared<K4RReaplayFrameData>(*shortBones->frames[1]);
    f->keeperData->bonesPosArr->resize(30, {0, 0, 0});
    shortBones->frames[1] = f;
    put("good.k4r", good);
    // The bad files fail at different stages: a gzip stream cut off, no gzip at all, text that is
    // no XML, a wrong root, a wrong bone count and a recording without frames.
    put("truncated.k4r", good.substr(0, good.size() / 3));
    put("plain.k4r", "not gzip at all");
    put("text.k4r", *GZip::Compress("<<<"));
    put("root.k4r", *GZip::Compress("<K4RReplayData/>"));
    put("bones.k4r", *GZip::Compress(ReplayXml::write({std::string("b"), shortBones, {}, {}})));
    put("frameless.k4r", *GZip::Compress(ReplayXml::write({std::string("f"), frameless, {}, {}})));
    struct Answer {
        std::string name;
        int calls = 0;
        std::shared_ptr<K4RReplayData> data;
        std::string raw;
    };
    std::vector<Answer> answers;
    for (const char* name : {"good.k4r", "missing.k4r", "truncated.k4r", "plain.k4r", "text.k4r", "root.k4r",
                             "bones.k4r", "frameless.k4r", "../settings.db"})
        answers.push_back({name});
    // The callbacks hold references to the elements, so the list must be complete before the first
    // loader is made; a later push_back could move the elements away from under them.
    for (Answer& a : answers) {
        K4RReplayLoader::create(a.name, [&a](std::shared_ptr<K4RReplayData> data, std::string raw) {
            ++a.calls;
            a.data = std::move(data);
            a.raw = std::move(raw);
        });
    }
    ASSERT_TRUE(pumpUntil(world, [&] {
        return std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.calls > 0; });
    }));
    pumpFor(world, 5);
    for (const Answer& a : answers) {
        EXPECT_EQ(a.calls, 1) << a.name;
        EXPECT_EQ(a.data != nullptr, a.name == "good.k4r") << a.name;
        // The raw bytes come only with a replay that was accepted. Even bones.k4r, which unpacks
        // without trouble, must hand over none.
        EXPECT_EQ(a.raw.empty(), a.name != "good.k4r") << a.name;
    }
    EXPECT_EQ(answers[0].data->frameCount(), 4);
    // Raw is the file as it lies on disk, still compressed, and not the XML inside it.
    EXPECT_EQ(answers[0].raw, good);
}

TEST_F(ReplaySaveLoad, AParseAnswersOnceAndADestroyedOneNever) {
    const std::string xml = ReplayXml::write({std::string("x"), recording(300), {}, {}});
    // An empty entry means no answer yet, which is different from an answer of false, given when
    // the text was no replay.
    std::vector<std::optional<bool>> results(4);
    auto record = [&results](int i) {
        return [&results, i](const std::optional<FullReplayData>& replay) {
            // Tests whether the entry is filled and not what it holds, so a second answer after a
            // false one is caught too.
            EXPECT_FALSE(results[static_cast<std::size_t>(i)]) << "answered twice";
            results[static_cast<std::size_t>(i)] = replay.has_value();
        };
    };
    DeserializeRepThread::create(xml, record(0));
    DeserializeRepThread::create("<FullReplayData/>", record(1));
    // With the last argument true the input is taken as gzip and unpacked before it is parsed.
    DeserializeRepThread::create(*GZip::Compress(xml), record(2), true);
    DeserializeRepThread* gone = DeserializeRepThread::create(xml, record(3));
    world.step();  // its worker runs
    // Destroyed after its work has begun, so the result has nobody to go to and its callback must
    // not run.
    world.destroy(gone->gameObject());
    ASSERT_TRUE(pumpUntil(world, [&] { return results[0] && results[1] && results[2]; }));
    // The destroyed parse has no end to wait for. Pumping well past the others' answers gives a
    // stray one time to show itself in results[3].
    pumpFor(world, 200);
    EXPECT_EQ(results[0], true);
    EXPECT_EQ(results[1], false);
    EXPECT_EQ(results[2], true);
    EXPECT_FALSE(results[3]);
}

}  // namespace
