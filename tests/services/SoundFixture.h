#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "services/SoundManager.h"

// An audio device that keeps what it is told: every event, and the voices of the last frame.
class RecordingAudioDevice : public engine::AudioDevice {
public:
    // An event as told, its clip's name copied (the device is lent it for the call only).
    struct Heard {
        engine::AudioEvent event;
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        float delay;
    };
    std::vector<Heard> events;
    std::vector<engine::AudioVoice> voices;

    void event(const engine::AudioEventInfo& info) override {
        events.push_back(
            {info.event, std::string(info.clip), info.volume, info.pitch, info.loop, info.delay});
    }
    void submit(const std::vector<engine::AudioVoice>& v) override { voices = v; }

    int count(engine::AudioEvent kind, const std::string& clip) const {
        int n = 0;
        for (const auto& e : events)
            n += e.event == kind && e.clip == clip;
        return n;
    }
    bool sounding(const std::string& clip) const {
        for (const auto& v : voices)
            if (v.clip && v.clip->name() == clip && !v.paused) return true;
        return false;
    }
};

// A world with a recording audio device and a sound manager on its own object, at 60 frames a second.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingAudioDevice>();
        device = owned.get();
        world.addSystem(std::make_unique<engine::AudioSystem>(std::move(owned)));
        manager = world.createObject("SoundManager")->addComponent<SoundManager>();
    }

    // A silent clip of that length (in seconds) at 1000 samples a second.
    static std::shared_ptr<engine::AudioClip> clipOf(const std::string& name, float seconds) {
        return engine::AudioClip::create(
            name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f), 1, 1000);
    }
    // Frames until the world's scaled time has passed `seconds` more.
    void runFor(float seconds) {
        const double end = world.timeState().time + seconds;
        while (world.timeState().time < end - 1e-6)
            world.step();
    }

    engine::World world;
    RecordingAudioDevice* device = nullptr;
    SoundManager* manager = nullptr;
};
