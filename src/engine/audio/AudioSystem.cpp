#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

// The listed sources are those enabled on active objects; moving them on reaches no game code.
void AudioSystem::readInput() {
    if (paused_) return;
    double seconds = Time::state().unscaledDeltaTime;
    for (Component* c : World::current()->listOf<AudioSource>().items())
        static_cast<AudioSource*>(c)->advance(seconds);
}

void AudioSystem::endFrame() {
    voices_.clear();
    AudioVoice v;
    for (Component* c : World::current()->listOf<AudioSource>().items()) {
        if (static_cast<AudioSource*>(c)->voice(v)) voices_.push_back(v);
    }
    device_->submit(voices_);
}

void AudioSystem::applicationPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    device_->setPaused(paused);
}

}  // namespace engine
