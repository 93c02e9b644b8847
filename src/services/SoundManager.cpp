/*
 * Plays one-shots on pooled sources and cross-fades music on a source of its own. playClip takes a
 * source, lists it in busy_ under a new ticket and starts holdThenReturn, which gives the source
 * back when the sound has had its time; stopWhere does so earlier and cancels the hold. Music
 * changes set musicClip_ and restart the single crossFade routine, which moves that clip into the
 * source chosen in awake.
 */
#include "services/SoundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "platform/SettingsStore.h"

namespace {

// Steps 0 to 20 make 21 waits of 0.03 s, so each direction of a fade takes about 0.63 s.
constexpr int kFadeSteps = 20;
constexpr float kFadeStepSeconds = 0.03f;
// The hold of a one-shot at (nearly) zero pitch, where the clip would never end.
constexpr float kSlowestPitch = 0.05f;

}  // namespace

void SoundManager::playSound(const std::shared_ptr<engine::AudioClip>& clip, float delay, float volume,
                             float pitch) {
    if (SoundManager* manager = instance()) manager->playClip(clip, delay, volume, pitch);
}

void SoundManager::playSound(std::string_view slot, float delay, float volume, float pitch) {
    if (SoundManager* manager = instance()) manager->play(slot, delay, volume, pitch);
}

void SoundManager::playMusic(std::string_view name) {
    SoundManager* manager = instance();
    if (!manager) return;
    manager->musicClip_ = engine::AudioClip::load("music/" + std::string(name));
    manager->restartCrossFade();
}

std::shared_ptr<engine::AudioClip> SoundManager::clip(std::string_view slot) const {
    auto it = clips_.find(slot);
    return it == clips_.end() ? nullptr : it->second;
}

void SoundManager::setClip(std::string_view slot, std::shared_ptr<engine::AudioClip> clip) {
    clips_[std::string(slot)] = std::move(clip);
}

void SoundManager::loadClips() {
    for (const char* slot : SLOTS)
        setClip(slot, engine::AudioClip::load(std::string("sounds/") + slot));
}

void SoundManager::play(std::string_view slot, float delay, float volume, float pitch) {
    playClip(clip(slot), delay, volume, pitch);
}

// Compares clip objects, not names: the same sound held in a different AudioClip object is not
// paced.
bool SoundManager::isPaced(const engine::AudioClip* c) const {
    return std::any_of(paced_.begin(), paced_.end(), [c](const auto& p) { return p.get() == c; });
}

void SoundManager::playClip(const std::shared_ptr<engine::AudioClip>& clip, float delay, float volume,
                            float pitch) {
    // A refused sound is dropped, not queued. Sounds still waiting for their delay count towards
    // MAX_PLAYING too.
    if (!soundOn || soundVolumeScale_ <= 0 || !clip || busy_.size() >= MAX_PLAYING) return;
    // All paced clips share one clock: a start at 5.00 s refuses every paced clip until about 5.10
    // s. A refused start does not move the clock.
    if (isPaced(clip.get())) {
        const double now = engine::Time::time();
        if (now - lastPacedTime_ < PACING) return;
        lastPacedTime_ = now;
    }
    engine::AudioSource* source = takeSource();
    source->clip = clip;
    // The scale is applied when the sound starts, so a later change of it leaves sounds already
    // playing as they are.
    source->volume = soundVolumeScale_ * volume;
    source->loop = false;
    source->pitch = pitch;
    source->playDelayed(delay);
    // The ticket names this one use of the source. Sources are reused and entries in busy_ move,
    // so neither a pointer nor a position would do.
    const std::uint64_t ticket = nextTicket_++;
    busy_.push_back({source, ticket, {}});
    // A clip at a lower pitch plays for longer, so its source is held for as long as it sounds.
    const float hold = delay + clip->length() / std::clamp(pitch, kSlowestPitch, 3.0f);
    // With a delay of 1 s, a 2 s clip at pitch 0.5 is held for 1 + 2 / 0.5 = 5 s.
    const engine::RoutineHandle handle = startRoutine(holdThenReturn(ticket, hold));
    for (Busy& b : busy_)
        if (b.ticket == ticket) b.hold = handle;
}

// Pooled sources that no longer exist are skipped and forgotten. A new one is added only when the
// pool is empty, and playClip refuses at 16 busy entries, so the pool stays within MAX_PLAYING.
engine::AudioSource* SoundManager::takeSource() {
    while (!free_.empty()) {
        engine::AudioSource* source = free_.back().get();
        free_.pop_back();
        if (source) {
            source->setEnabled(true);
            return source;
        }
    }
    return gameObject()->addComponent<engine::AudioSource>();
}

engine::Routine SoundManager::holdThenReturn(std::uint64_t ticket, float seconds) {
    co_await engine::nextFrame();
    co_await engine::seconds(seconds);
    auto it =
        std::find_if(busy_.begin(), busy_.end(), [ticket](const Busy& b) { return b.ticket == ticket; });
    if (it == busy_.end()) co_return;  // a stop returned it already
    giveBack(*it);
    busy_.erase(it);
}

// Leaves the entry in busy_, so the caller must remove it. The source lets go of its clip here,
// and one that no longer exists is not pooled.
void SoundManager::giveBack(Busy& busy) {
    engine::AudioSource* source = busy.source.get();
    if (!source) return;
    source->stop();
    source->setEnabled(false);
    source->clip.reset();
    free_.push_back(source);
}

// Rebuilds busy_ from the entries the predicate spares. An entry whose source is gone counts as
// stopped, so the predicate is given live sources only.
template <class Pred>
void SoundManager::stopWhere(Pred pred) {
    std::vector<Busy> kept;
    for (Busy& b : busy_) {
        engine::AudioSource* source = b.source.get();
        if (source && !pred(*source)) {
            kept.push_back(b);
            continue;
        }
        // Cancels the wait as well, since its entry is about to leave busy_.
        stopRoutine(b.hold);
        giveBack(b);
    }
    busy_ = std::move(kept);
}

void SoundManager::stopAll() {
    stopWhere([](const engine::AudioSource&) { return true; });
    // The music stops too, but its source is not a one-shot's: it never goes into the pool.
    if (engine::AudioSource* music = music_.get()) {
        music->stop();
        music->clip.reset();
    }
}

void SoundManager::stopSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    stopWhere([&clip](const engine::AudioSource& s) { return s.clip == clip; });
}

void SoundManager::setSoundVolumeScale(float scale) {
    soundVolumeScale_ = scale;
    platform::SettingsStore::shared().setFloat(SOUND_VOLUME_KEY, scale);
}

void SoundManager::setMusicVolumeScale(float scale) {
    musicVolumeScale_ = scale;
    engine::AudioSource* music = music_.get();
    if (!music || !music->clip) return;
    platform::SettingsStore::shared().setFloat(MUSIC_VOLUME_KEY, scale);
    music->volume = scale;
    // At 0 the music is paused with its clip still loaded, so a later non-zero scale can play it
    // again.
    if (scale == 0)
        music->pause();
    else if (!music->isPlaying())
        music->play();
}

// The running fade is stopped first, or two routines would write the music volume in turn. The new
// fade starts from the volume the old one had reached, so there is no jump.
void SoundManager::restartCrossFade() {
    stopRoutine(fade_);
    fade_ = startRoutine(crossFade());
}

engine::Routine SoundManager::crossFade() {
    engine::AudioSource* music = music_.get();
    if (!music) co_return;
    if (music->clip) {
        const float from = music->volume;
        for (int step = 0; step <= kFadeSteps; ++step) {
            music->volume = engine::Mathf::Lerp(from, 0, static_cast<float>(step) / kFadeSteps);
            co_await engine::seconds(kFadeStepSeconds);
        }
        music->stop();
        music->clip.reset();
    }
    // Read only after the fade-out. With no clip to play, the source is left stopped and empty.
    if (!musicClip_) co_return;
    music->clip = musicClip_;
    music->loop = true;
    // Faded in while still paused, so the new music starts from its beginning at the music volume.
    for (int step = 0; step <= kFadeSteps; ++step) {
        // The scale is read again at each step, so a change during the fade is reached by its end.
        // With a scale of 0.8, step 10 gives 0.4.
        music->volume = engine::Mathf::Lerp(0, musicVolumeScale_, static_cast<float>(step) / kFadeSteps);
        co_await engine::seconds(kFadeStepSeconds);
    }
    // With sound off or the scale at 0, the clip stays loaded in the source but is not started.
    if (musicVolumeScale_ > 0 && soundOn) music->play();
}

void SoundManager::awake() {
    PersistentSingleton::awake();
    // A duplicate stops here, before it takes or adds a music source.
    if (isDuplicate()) return;
    engine::AudioSource* music = getComponent<engine::AudioSource>();
    music_ = music ? music : gameObject()->addComponent<engine::AudioSource>();
}

// Pausing empties the source but keeps musicClip_, so on return crossFade finds nothing to fade
// out and brings the same music in from its start. One-shots are not touched here.
void SoundManager::onApplicationPause(bool paused) {
    if (paused) {
        stopRoutine(fade_);
        if (engine::AudioSource* music = music_.get()) {
            music->stop();
            music->clip.reset();
        }
    } else {
        restartCrossFade();
    }
}
