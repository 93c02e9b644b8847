/*
 * Tests sound playback at three levels: sources driven by a world with a null device, the software
 * mixer, and the reading of WAV data. The playback tests step the world at 1/60 s and compare the
 * log lines, each prefixed with its frame number, so they check both what happened and when. The
 * mixer test submits voices by hand and inspects the samples, and the WAV tests build their files
 * in memory with one helper. The log listener and asset root are process-wide and are put back
 * after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// The null device's lines, each with the frame it came in.
class NullAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Log::setListener([this](engine::LogLevel, std::string_view text) {
            // Other log text is dropped, so the line lists can be compared whole. The frame number
            // is taken when the line is logged.
            if (text.rfind("audio: ", 0) == 0)
                lines.push_back(std::to_string(engine::Time::frameCount()) + " " + std::string(text));
        });
        world.addSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
        source = world.createObject("speaker")->addComponent<AudioSource>();
        // Half a second at 44.1 kHz: 735 frames of clip per 1/60 s frame, so ends land on whole frames.
        source->clip = AudioClip::create("kick", std::vector<float>(22050, 0.0f), 1, 44100);
        // Sounds started at the top of a test are therefore logged in frame 1, and n further
        // frames end in frame 1 + n.
        world.step();  // frame 1
    }
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { engine::Log::setListener(previous_); }

    engine::World world;
    AudioSource* source = nullptr;
    std::vector<std::string> lines;

private:
    engine::Log::Listener previous_;
};

TEST_F(NullAudioTest, PlayLogsAtOnceAndEndsWhenTheClipRunsOut) {
    source->volume = 0.5f;
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames leave the half-second clip one frame short of its end, which takes 30.
    world.runFrames(29);  // frames 2..30: 29/60 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29.0f / 60.0f, 1e-4f);
    world.step();  // frame 31: half a second played
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1 audio: play kick vol 0.50 pitch 1.00", "31 audio: end kick"}));
}

TEST_F(NullAudioTest, DelayedPlayStartsWhenTheDelayHasRunInRealTime) {
    // Were the delay scaled by 0.25, half a second would take 120 frames and not the 30 expected
    // below.
    engine::Time::setTimeScale(0.25f);  // sounds keep real time
    source->pitch = 2.0f;
    source->playDelayed(0.5f);
    // A source still waiting out its delay already counts as playing.
    EXPECT_TRUE(source->isPlaying());
    world.runFrames(30);
    world.runFrames(15);  // pitch 2 plays the half second in a quarter
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1 audio: delay kick 0.50 s",
                                        "31 audio: play kick vol 1.00 pitch 2.00", "46 audio: end kick"}));
}

TEST_F(NullAudioTest, StopPauseAndDisableAreLoggedOnceEach) {
    source->play();
    world.step();
    source->pause();
    // Twice the frames the clip needs to finish. The pause came in frame 2, so what follows is
    // logged in frame 62.
    world.runFrames(60);  // a paused source does not run out
    EXPECT_EQ(source->state(), AudioSource::State::Paused);
    source->unPause();
    source->stop();
    // Stopping a source that is already stopped adds no line.
    source->stop();
    source->play();
    // Disabling a playing source stops it and logs the same line as stop, which is the second stop
    // in the list.
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1 audio: play kick vol 1.00 pitch 1.00", "2 audio: pause kick",
                                        "62 audio: unpause kick", "62 audio: stop kick",
                                        "62 audio: play kick vol 1.00 pitch 1.00", "62 audio: stop kick"}));
}

TEST_F(NullAudioTest, LoopWrapsEveryLengthAndApplicationPauseHoldsIt) {
    source->loop = true;
    source->play();
    // 60 frames are two lengths of the clip, so it wraps in frames 31 and 61 and stands at its
    // start when the pause begins.
    world.runFrames(60);  // frames 2..61
    world.setApplicationPaused(true);
    // The frame count runs on while the application is paused, which puts the resume in frame 161,
    // but the play position does not move.
    world.runFrames(100);
    world.setApplicationPaused(false);
    world.runFrames(10);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 10.0f / 60.0f, 1e-4f);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1 audio: play kick vol 1.00 pitch 1.00 loop", "31 audio: loop kick",
                                        "61 audio: loop kick", "61 audio: paused", "161 audio: resumed"}));
}

TEST(AudioMixer, ResamplesByPitchScalesByVolumeAndLoops) {
    auto clip = AudioClip::create("tone", std::vector<float>(100, 0.8f), 1, 1000);
    // Mixer and clip share a rate of 1000, so pitch is the one thing that changes the reading
    // speed.
    engine::SoftwareMixer mixer(1000);
    engine::AudioVoice voice;
    voice.key = 1;
    voice.serial = 1;
    voice.clip = clip;
    voice.volume = 0.5f;
    voice.pitch = 2.0f;
    mixer.submit({voice});
    // Two floats per frame, left then right, so frame n starts at index 2 * n.
    std::vector<float> out(2 * 60);
    mixer.mix(out.data(), 60);
    EXPECT_NEAR(out[0], 0.4f, 1e-6f);  // mono reaches both sides
    EXPECT_NEAR(out[1], 0.4f, 1e-6f);
    // Frame 48 reads the clip at 96, still inside its 100 samples, and frame 50 would read at 100,
    // which is past the end. The level is 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(out[2 * 48], 0.4f, 1e-6f);
    EXPECT_EQ(out[2 * 50], 0.0f);  // twice the speed: done after 50 frames
    EXPECT_EQ(out[2 * 59 + 1], 0.0f);

    voice.loop = true;
    voice.serial = 2;  // a new start
    mixer.submit({voice});
    mixer.mix(out.data(), 60);
    // Each call moves on by 120 samples, so the two reach 240 and pass the end twice. Getting 0.4
    // again also shows that mix overwrites the buffer and does not add to it.
    mixer.mix(out.data(), 60);  // still going round
    EXPECT_NEAR(out[2 * 59], 0.4f, 1e-6f);
    mixer.submit({});  // a voice no longer handed over falls silent
    mixer.mix(out.data(), 60);
    EXPECT_EQ(out[0], 0.0f);
}

// The format fields are written as given, with no check, so the same helper can build files that a
// reader must refuse.
std::vector<std::uint8_t> wav(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        // WAV numbers are little-endian: the lowest byte goes first.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size counts what follows it: 4 for WAVE, 8 + 16 for the format chunk, 8 + 5 + 1 for
    // the LIST chunk with its pad byte, and 8 plus the data.
    u32(static_cast<std::uint32_t>(4 + 8 + 16 + 8 + 5 + 1 + 8 + data.size()));
    tag("WAVE");
    tag("LIST");  // a chunk to skip, odd-sized and padded
    // A chunk's size leaves out the pad byte, so a reader has to step 6 bytes here to land on the
    // next chunk.
    u32(5);
    out.insert(out.end(), {'x', 'y', 'z', 'w', 'v', 0});
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(bits);
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(AudioClipWav, ReadsPcmAndRefusesDamagedFiles) {
    std::string error;
    // Stereo 16-bit: (0.5, -1.0), (0.0, 0.25).
    auto clip = AudioClip::fromWav(
        "s", wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0x80, 0x00, 0x00, 0x00, 0x20}), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->frames(), 2);
    // Samples are signed, low byte first, and divided by 32768: 0x4000 is 16384 and gives 0.5,
    // 0x8000 is -32768 and gives -1, 0x2000 is 8192 and gives 0.25.
    EXPECT_EQ(clip->data(), (std::vector<float>{0.5f, -1.0f, 0.0f, 0.25f}));
    EXPECT_NEAR(clip->length(), 2.0f / 22050.0f, 1e-9f);
    auto eight = AudioClip::fromWav("e", wav(1, 1, 8000, 8, {128, 255, 0}), error);
    ASSERT_TRUE(eight);
    // 8-bit WAV samples are unsigned with silence at 128, so 128 reads as 0 and 0 as -1.
    EXPECT_EQ(eight->data()[0], 0.0f);
    EXPECT_EQ(eight->data()[2], -1.0f);

    std::vector<std::uint8_t> good = wav(1, 1, 8000, 16, {0, 0, 0, 0});
    // The data chunk still claims 4 bytes but just one is left.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<std::uint8_t> notWave = good;
    // Byte 8 is the W of WAVE, after the RIFF tag and its four-byte size.
    notWave[8] = 'X';
    const std::vector<std::uint8_t> damaged[] = {
        {},
        {'R', 'I', 'F', 'F'},
        notWave,
        truncated,
        wav(2, 1, 8000, 16, {0, 0}),  // ADPCM
        wav(1, 6, 8000, 16, {0, 0}),  // six channels
        wav(1, 1, 0, 16, {0, 0}),     // no rate
        wav(1, 1, 8000, 12, {0, 0}),  // odd sample size
        wav(3, 1, 8000, 16, {0, 0}),  // 16-bit float
    };
    for (const auto& bytes : damaged) {
        // Otherwise the message of the previous file would pass the check for a non-empty error.
        error.clear();
        EXPECT_FALSE(AudioClip::fromWav("bad", bytes, error)) << bytes.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClipWav, LoadsByAssetPathNamedAfterItsFile) {
    auto root = std::filesystem::temp_directory_path() / ("audio_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    // 4000 bytes are 2000 samples of two bytes, a quarter of a second at 8000 Hz.
    std::vector<std::uint8_t> bytes = wav(1, 1, 8000, 16, std::vector<std::uint8_t>(8000 * 2 / 4, 0));
    std::ofstream(root / "sounds" / "kick.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(root / "sounds" / "broken.wav") << "RIFF nonsense";
    std::string saved = engine::Assets::root();
    engine::Assets::setRoot(root.string());
    auto clip = AudioClip::load("sounds/kick");
    ASSERT_TRUE(clip);
    // The name has neither the directory nor the extension.
    EXPECT_EQ(clip->name(), "kick");
    EXPECT_NEAR(clip->length(), 0.25f, 1e-6f);
    EXPECT_FALSE(AudioClip::load("sounds/broken"));
    EXPECT_FALSE(AudioClip::load("sounds/missing"));
    engine::Assets::setRoot(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
