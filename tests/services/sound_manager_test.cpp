/*
 * Tests the sound manager: its pool of one-shot sources, pacing, delays, the music's fades, the
 * stored volumes, the clips behind button clicks and the generated sound files. Most tests ask for
 * a sound, let the world run with runFor, and then compare the audio device's recorded events with
 * the manager's playing and pool counts. A source is either playing or pooled, and the music's
 * source belongs to neither count. The times passed to runFor are chosen to fall just before or
 * after a clip's end or a fade's.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SoundFixture.h"
#include "TempAssets.h"
#include "engine/assets/Assets.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "services/PlaySoundWhenClick.h"
#include "support/TestSupport.h"

namespace {

using engine::AudioEvent;

TEST_F(SoundTest, SixteenOneShotsAtOnceAndThePoolIsReused) {
    auto clip = clipOf("thump", 0.5f);
    // One request more than the sixteen sources allowed. The seventeenth is dropped, not queued:
    // after the pool has refilled, the count reaches 17 only through the new request below.
    for (int i = 0; i < 17; ++i)
        SoundManager::playSound(clip, 0, 1, 1);
    EXPECT_EQ(device->count(AudioEvent::Play, "thump"), 16);
    EXPECT_EQ(manager->playingCount(), 16u);
    runFor(0.6f);  // all back in the pool
    EXPECT_EQ(manager->playingCount(), 0u);
    EXPECT_EQ(manager->poolSize(), 16u);
    SoundManager::playSound(clip, 0, 1, 1);
    EXPECT_EQ(device->count(AudioEvent::Play, "thump"), 17);
    // The music's source and the sixteen pooled ones: a one-shot after the pool has grown makes none.
    EXPECT_EQ(manager->gameObject()->getComponents<engine::AudioSource>().size(), 17u);
}

TEST_F(SoundTest, OnceOneReturnsTheNextRequestPlays) {
    auto longClip = clipOf("long", 2.0f);
    auto shortClip = clipOf("short", 0.2f);
    SoundManager::playSound(shortClip, 0, 1, 1);
    // The short clip and these fifteen fill all sixteen places, so the next request is refused and
    // the count of "long" stays at 15.
    for (int i = 0; i < 15; ++i)
        SoundManager::playSound(longClip, 0, 1, 1);
    SoundManager::playSound(longClip, 0, 1, 1);
    EXPECT_EQ(device->count(AudioEvent::Play, "long"), 15);
    // Past the short clip's 0.2 s but well within the long ones' 2 s, so exactly one source has
    // come free.
    runFor(0.3f);
    SoundManager::playSound(longClip, 0, 1, 1);
    EXPECT_EQ(device->count(AudioEvent::Play, "long"), 16);
}

TEST_F(SoundTest, PacedClipsKeepATenthOfASecondApart) {
    auto bounce = clipOf("bounce", 0.3f);
    auto net = clipOf("net", 0.3f);
    auto kick = clipOf("kick", 0.3f);
    manager->setPaced({bounce, net});
    SoundManager::playSound(bounce, 0, 1, 1);
    runFor(0.05f);
    SoundManager::playSound(bounce, 0, 1, 1);  // too soon
    SoundManager::playSound(net, 0, 1, 1);     // the pacing is shared by every paced clip
    SoundManager::playSound(kick, 0, 1, 1);    // not paced
    // Refused requests must not restart the wait: counted from the refusals at 0.05 s, only 0.07 s
    // would have passed and the next bounce would be refused too.
    runFor(0.07f);
    SoundManager::playSound(bounce, 0, 1, 1);  // 0.12 s after the first
    EXPECT_EQ(device->count(AudioEvent::Play, "bounce"), 2);
    EXPECT_EQ(device->count(AudioEvent::Play, "net"), 0);
    EXPECT_EQ(device->count(AudioEvent::Play, "kick"), 1);
}

// A source is held for the delay and for as long as the clip sounds at its pitch.
TEST_F(SoundTest, HoldTimesCoverTheDelayAndThePitch) {
    struct Case {
        float delay, pitch, sounds;  // sounds: how long the clip is heard
    };
    // The clip lasts 0.5 s, so it is heard for 0.5 divided by the pitch: 1 s at half pitch, 0.25 s
    // at double pitch.
    for (const Case& c : {Case{0.35f, 1.0f, 0.5f}, Case{0, 0.5f, 1.0f}, Case{0.2f, 2.0f, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " pitch " << c.pitch);
        const std::size_t pooled = manager->poolSize();
        SoundManager::playSound(clipOf("held", 0.5f), c.delay, 1, c.pitch);
        ASSERT_EQ(manager->playingCount(), 1u);
        // Looks 0.05 s before the expected end and then 0.05 s after it. In the first case the end
        // is at 0.85 s, and the looks are at 0.80 s and 0.90 s.
        runFor(c.delay + c.sounds - 0.05f);
        EXPECT_EQ(manager->playingCount(), 1u);
        EXPECT_TRUE(device->sounding("held"));
        runFor(0.1f);
        EXPECT_FALSE(device->sounding("held"));
        EXPECT_EQ(manager->playingCount(), 0u);
        // The first case starts with an empty pool and leaves one source in it; the later cases
        // reuse that source, so the pool does not grow.
        EXPECT_EQ(manager->poolSize(), std::max<std::size_t>(pooled, 1));
    }
}

TEST_F(SoundTest, ADelayedOneShotStartsAfterItsDelayAtTheScaledVolume) {
    SoundManager::playSound(clipOf("late", 0.5f), 0.35f, 0.5f, 1);
    // The device records the delay when the sound is asked for, and the play only once the delay
    // has run out, between 0.3 s and 0.4 s here.
    EXPECT_EQ(device->count(AudioEvent::Delay, "late"), 1);
    runFor(0.3f);
    EXPECT_EQ(device->count(AudioEvent::Play, "late"), 0);
    runFor(0.1f);
    ASSERT_EQ(device->count(AudioEvent::Play, "late"), 1);
    EXPECT_FLOAT_EQ(device->events.back().volume, 0.5f);
}

TEST_F(SoundTest, NothingPlaysWithoutAClipASwitchOrAVolume) {
    manager->soundOn = false;
    SoundManager::playSound(clipOf("off", 0.2f), 0, 1, 1);
    manager->soundOn = true;
    // The null is typed so that it reaches the clip overload; the next call goes by slot name
    // instead.
    SoundManager::playSound(std::shared_ptr<engine::AudioClip>(), 0, 1, 1);
    SoundManager::playSound(SoundManager::kickBallSound, 0, 1, 1);  // an empty slot
    EXPECT_TRUE(device->events.empty());
    EXPECT_EQ(manager->playingCount(), 0u);
}

TEST_F(SoundTest, StoppingOneClipLeavesTheOthersPlaying) {
    auto a = clipOf("a", 1.0f), b = clipOf("b", 1.0f);
    SoundManager::playSound(a, 0, 1, 1);
    SoundManager::playSound(b, 0, 1, 1);
    // A clip that is not playing and a null clip both leave the counts alone.
    manager->stopSound(clipOf("nobody", 1.0f));
    manager->stopSound(nullptr);
    EXPECT_EQ(manager->playingCount(), 2u);
    // The source goes back to the pool at once, without waiting for the rest of the clip's second.
    manager->stopSound(a);
    EXPECT_EQ(manager->playingCount(), 1u);
    EXPECT_EQ(manager->poolSize(), 1u);
    world.step();
    EXPECT_FALSE(device->sounding("a"));
    EXPECT_TRUE(device->sounding("b"));
    // The stopped one's hold ends later and must not hand back the source a new one-shot took since.
    SoundManager::playSound(clipOf("c", 2.0f), 0, 1, 1);
    // Longer than the 1 s holds of the first two clips and shorter than the third's 2 s, so only
    // "c" may be left.
    runFor(1.2f);
    EXPECT_TRUE(device->sounding("c"));
    EXPECT_EQ(manager->playingCount(), 1u);
}

// Gives the music tests real files to load, since playMusic takes a name where the one-shot tests
// hand over a clip.
class MusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // A tiny WAV of each tune under music/.
        for (const char* name : {"calm", "loud"}) {
            std::string wav = "RIFF____WAVEfmt ";
            // WAV numbers are little-endian, so the bytes are written low one first, whatever the
            // machine's own order.
            auto u32 = [&](std::uint32_t v) {
                for (int i = 0; i < 4; ++i)
                    wav += static_cast<char>((v >> (8 * i)) & 0xFF);
            };
            auto u16 = [&](std::uint16_t v) {
                wav += static_cast<char>(v & 0xFF), wav += static_cast<char>(v >> 8);
            };
            // A 16-byte format chunk: PCM, one channel, 1000 samples a second, 2000 bytes a
            // second, 2 bytes a frame, 16 bits a sample.
            u32(16), u16(1), u16(1), u32(1000), u32(2000), u16(2), u16(16);
            wav += "data";
            // 2000 bytes are 1000 samples of two bytes, which makes one second of sound.
            u32(2000);
            wav += std::string(2000, '\x10');
            assets.write(std::string("music/") + name + ".wav", wav);
        }
    }
    engine::AudioSource* music() const { return manager->musicAudioSource(); }

    TempAssets assets;
};

// The new music is heard from its start, 21 fade steps of 0.03 s after the old one has faded out.
TEST_F(MusicTest, MusicCrossFadesThroughSilence) {
    SoundManager::playMusic("calm");
    // 21 steps of 0.03 s are 0.63 s, so the tune is still silent at 0.6 s and playing at 0.7 s,
    // even with no older music to fade out.
    runFor(0.6f);
    EXPECT_FALSE(music()->isPlaying());
    runFor(0.1f);
    ASSERT_TRUE(music()->isPlaying());
    EXPECT_EQ(music()->clip->name(), "calm");
    EXPECT_TRUE(music()->loop);
    EXPECT_FLOAT_EQ(music()->volume, 1.0f);

    SoundManager::playMusic("loud");
    runFor(0.3f);
    EXPECT_EQ(music()->clip->name(), "calm");
    EXPECT_LT(music()->volume, 0.6f);
    // At 0.7 s the old tune has faded out and the clip is exchanged, but the new one waits another
    // 21 steps, until about 1.26 s.
    runFor(0.4f);
    EXPECT_EQ(music()->clip->name(), "loud");
    EXPECT_FALSE(music()->isPlaying());
    runFor(0.7f);
    EXPECT_TRUE(music()->isPlaying());

    SoundManager::playMusic("none");  // a missing asset only fades out
    runFor(1.5f);
    EXPECT_FALSE(music()->clip);
}

TEST_F(MusicTest, SoundOffSilencesOneShotsButNotTheMusicAlreadyPlaying) {
    SoundManager::playMusic("calm");
    runFor(0.7f);
    manager->soundOn = false;
    SoundManager::playSound(clipOf("click", 0.1f), 0, 1, 1);
    world.step();
    EXPECT_EQ(device->count(AudioEvent::Play, "click"), 0);
    EXPECT_TRUE(device->sounding("calm"));
}

TEST_F(MusicTest, StopAllStopsTheMusicWithoutPoolingItsSource) {
    SoundManager::playMusic("calm");
    runFor(0.7f);
    SoundManager::playSound(clipOf("a", 2.0f), 0, 1, 1);
    SoundManager::playSound(clipOf("b", 2.0f), 0, 1, 1);
    manager->stopAll();
    EXPECT_EQ(manager->playingCount(), 0u);
    EXPECT_EQ(manager->poolSize(), 2u);
    EXPECT_FALSE(music()->isPlaying());
    // Three requests against two pooled sources: the third needs one more, and would take the
    // music's if stopAll had pooled it.
    for (int i = 0; i < 3; ++i)
        SoundManager::playSound(clipOf("c", 2.0f), 0, 1, 1);
    EXPECT_FALSE(music()->clip);  // no one-shot took the music's source
    // The remembered music comes back with the next fade.
    manager->onApplicationPause(false);
    runFor(0.7f);
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(MusicTest, APauseSilencesTheMusicAndTheResumeFadesItBackIn) {
    SoundManager::playMusic("calm");
    runFor(0.7f);
    // The pause drops the clip at once, with no fade, but the name is remembered for the resume.
    world.setApplicationPaused(true);
    EXPECT_FALSE(music()->clip);
    world.setApplicationPaused(false);
    runFor(0.7f);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_EQ(music()->clip->name(), "calm");
}

TEST_F(MusicTest, TheMusicVolumeAppliesAtOnceAndIsStored) {
    platform::test::TempDir data;
    // The root moves before the shared store is dropped, so that the store used from here on
    // belongs to the temporary folder.
    platform::DataFolder::setRoot(data.path());
    platform::SettingsStore::resetShared();
    manager->setMusicVolumeScale(0.5f);  // no music yet: not stored
    EXPECT_FALSE(platform::SettingsStore::shared().hasKey(SoundManager::MUSIC_VOLUME_KEY));
    SoundManager::playMusic("calm");
    runFor(0.7f);
    EXPECT_FLOAT_EQ(music()->volume, 0.5f);
    // Zero pauses the music instead of stopping it, so raising the volume brings it back at once,
    // without a new fade.
    manager->setMusicVolumeScale(0);
    EXPECT_EQ(music()->state(), engine::AudioSource::State::Paused);
    manager->setMusicVolumeScale(0.8f);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(platform::SettingsStore::shared().getFloat(SoundManager::MUSIC_VOLUME_KEY), 0.8f);
    manager->setSoundVolumeScale(0);
    // The default of 1 tells a stored 0 from a value that was never stored.
    EXPECT_FLOAT_EQ(platform::SettingsStore::shared().getFloat(SoundManager::SOUND_VOLUME_KEY, 1), 0);
    SoundManager::playSound(clipOf("mute", 0.1f), 0, 1, 1);
    EXPECT_EQ(device->count(AudioEvent::Play, "mute"), 0);
}

TEST_F(SoundTest, TheFirstSoundManagerStaysTheOnlyOne) {
    engine::GameObject* copy = world.createObject("SoundManager");
    copy->addComponent<SoundManager>();
    EXPECT_EQ(SoundManager::instance(), manager);
    // Both objects have the same name, so after a step find shows which one the world still
    // answers with.
    world.step();
    EXPECT_EQ(world.find("SoundManager"), manager->gameObject());
    EXPECT_TRUE(manager->musicAudioSource());
}

// Which clip a button's click plays, and how loud.
class ClickLog : public SoundManager {
public:
    std::vector<std::pair<std::string, float>> played;
    // Takes the place of the real playback and keeps the slot and volume; the delay and pitch are
    // ignored.
    void play(std::string_view slot, float, float volume, float) override {
        played.emplace_back(slot, volume);
    }
};

TEST(PlaySoundWhenClick, PlainCloseAndOpenButtons) {
    engine::World world;
    auto* log = world.createObject("SoundManager")->addComponent<ClickLog>();
    auto* click = world.createObject("Button")->addComponent<PlaySoundWhenClick>();
    struct Case {
        bool isBtn, isClose;
        const char* slot;
        float volume;
    };
    // isBtn wins over isClose: with both set the plain button sound plays. isClose decides only
    // when isBtn is off, and the close sound is the quieter one.
    for (const Case& c : {Case{true, true, SoundManager::btnClickSound, 1},
                          Case{false, true, SoundManager::closeClickSound, 0.65f},
                          Case{false, false, SoundManager::openClickSound, 1}}) {
        click->isBtn = c.isBtn;
        click->isClose = c.isClose;
        click->onClick();
        ASSERT_FALSE(log->played.empty());
        EXPECT_EQ(log->played.back().first, c.slot);
        EXPECT_FLOAT_EQ(log->played.back().second, c.volume);
    }
}

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, which is why the caller checks first that the committed file exists.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The committed sounds are what the generator writes from its recipes, byte for byte, and every clip
// slot has one.
TEST(SoundAssets, GeneratorReproducesTheCommittedFilesOfEverySlot) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("soundgen_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string cmd = std::string(K4R_BINARY_DIR) + "/tools/soundgen " + dir.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::filesystem::path committed = std::filesystem::path(K4R_SOURCE_DIR) / "assets/sounds";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "sounds")) {
        ASSERT_TRUE(std::filesystem::exists(committed / entry.path().filename())) << entry.path().filename();
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not two
        // files' worth of binary data.
        EXPECT_TRUE(readAll(entry.path()) == readAll(committed / entry.path().filename()))
            << entry.path().filename() << " differs";
        ++files;
    }
    EXPECT_EQ(files, static_cast<int>(SoundManager::SLOTS.size()));
    std::filesystem::remove_all(dir);

    // The second half loads the clips through a fresh manager, to show that each slot name leads
    // to a clip of that name with a plausible length.
    engine::World world;
    auto* manager = world.createObject("SoundManager")->addComponent<SoundManager>();
    manager->loadClips();
    for (const char* slot : SoundManager::SLOTS) {
        auto clip = manager->clip(slot);
        ASSERT_TRUE(clip) << slot;
        EXPECT_EQ(clip->name(), slot);
        EXPECT_GT(clip->length(), 0.02f) << slot;
        EXPECT_LT(clip->length(), 4.0f) << slot;
    }
}

}  // namespace
