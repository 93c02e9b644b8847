#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/Ref.h"

// Plays every sound effect of the game on pooled audio sources of its own object, and the music on
// one more source, cross-faded. The first sound manager created is the instance and lives across
// scene loads; later copies remove themselves. Callers name a clip slot (the names below, which
// replay sound events also store) or pass a clip of their own.
class SoundManager : public engine::PersistentSingleton<SoundManager> {
public:
    static constexpr const char* openClickSound = "openClickSound";
    static constexpr const char* btnClickSound = "btnClickSound";
    static constexpr const char* tabSound = "tabSound";
    static constexpr const char* closeClickSound = "closeClickSound";
    static constexpr const char* kickBallSound = "kickBallSound";
    static constexpr const char* bodyHitBallSound = "bodyHitBallSound";
    static constexpr const char* barHitBallSound = "barHitBallSound";
    static constexpr const char* keeperHitBallSound = "keeperHitBallSound";
    static constexpr const char* modelHitBallSound = "modelHitBallSound";
    static constexpr const char* groundHitBallSound = "groundHitBallSound";
    static constexpr const char* netHitBallSound = "netHitBallSound";
    static constexpr const char* hitWall = "hitWall";
    static constexpr const char* cheerSound = "cheerSound";
    static constexpr const char* cheerSound2 = "cheerSound2";
    static constexpr const char* goalSound = "goalSound";
    static constexpr const char* disappointSound = "disappointSound";
    static constexpr const char* hitBullEye = "hitBullEye";
    static constexpr const char* getBall = "getBall";
    static constexpr const char* clickBall = "clickBall";
    static constexpr const char* coin = "coin";
    static constexpr const char* gem = "gem";
    static constexpr const char* screenShot = "screenShot";
    static constexpr const char* energy = "energy";
    static constexpr const char* pruchaseSuccess = "pruchaseSuccess";
    static constexpr const char* shake = "shake";
    static constexpr const char* openAward = "openAward";
    static constexpr const char* tutoGoalSound = "tutoGoalSound";
    static constexpr const char* tutoMissSound = "tutoMissSound";
    static constexpr const char* playbackSound = "playbackSound";
    static constexpr const char* putSound = "putSound";
    static constexpr const char* audience = "audience";
    static constexpr const char* levelUp = "levelUp";
    static constexpr const char* clickSkill = "clickSkill";
    static constexpr const char* addingSkill = "addingSkill";
    static constexpr const char* paper = "paper";
    static constexpr const char* bulletTime = "bulletTime";
    static constexpr std::array<const char*, 36> SLOTS = {openClickSound,
                                                          btnClickSound,
                                                          tabSound,
                                                          closeClickSound,
                                                          kickBallSound,
                                                          bodyHitBallSound,
                                                          barHitBallSound,
                                                          keeperHitBallSound,
                                                          modelHitBallSound,
                                                          groundHitBallSound,
                                                          netHitBallSound,
                                                          hitWall,
                                                          cheerSound,
                                                          cheerSound2,
                                                          goalSound,
                                                          disappointSound,
                                                          hitBullEye,
                                                          getBall,
                                                          clickBall,
                                                          coin,
                                                          gem,
                                                          screenShot,
                                                          energy,
                                                          pruchaseSuccess,
                                                          shake,
                                                          openAward,
                                                          tutoGoalSound,
                                                          tutoMissSound,
                                                          playbackSound,
                                                          putSound,
                                                          audience,
                                                          levelUp,
                                                          clickSkill,
                                                          addingSkill,
                                                          paper,
                                                          bulletTime};

    static constexpr std::size_t MAX_PLAYING = 16;
    static constexpr float PACING = 0.1f;  // seconds of game time between two paced starts
    static constexpr const char* SOUND_VOLUME_KEY = "soundVol";
    static constexpr const char* MUSIC_VOLUME_KEY = "musicVol";

    // The first sound manager created and still alive, or null.
    // Plays the clip once after `delay` seconds, when a sound manager exists.
    static void playSound(const std::shared_ptr<engine::AudioClip>& clip, float delay, float volume,
                          float pitch);
    // The same with the clip of a slot.
    static void playSound(std::string_view slot, float delay, float volume, float pitch);
    // Cross-fades to the asset "music/" + name; a missing asset only fades the music out.
    static void playMusic(std::string_view name);

    // Sound switched on; the sound object's builder reads it from the preference "isSoundOn".
    bool soundOn = true;

    std::shared_ptr<engine::AudioClip> clip(std::string_view slot) const;
    void setClip(std::string_view slot, std::shared_ptr<engine::AudioClip> clip);
    // Fills every slot from "sounds/" + its name; missing assets leave their slots empty (logged).
    void loadClips();
    // Clips that never start within PACING of another paced start.
    void setPaced(std::vector<std::shared_ptr<engine::AudioClip>> clips) { paced_ = std::move(clips); }

    // Plays a slot's clip; playSound(slot, ...) comes here.
    virtual void play(std::string_view slot, float delay, float volume, float pitch);
    void playClip(const std::shared_ptr<engine::AudioClip>& clip, float delay, float volume, float pitch);
    // Stops every one-shot and returns its source to the pool, and stops the music.
    void stopAll();
    // Stops the one-shots playing that clip; null changes nothing.
    void stopSound(const std::shared_ptr<engine::AudioClip>& clip);

    float soundVolumeScale() const { return soundVolumeScale_; }
    // Stored under SOUND_VOLUME_KEY.
    void setSoundVolumeScale(float scale);
    float musicVolumeScale() const { return musicVolumeScale_; }
    // Applied to the music at once; stored under MUSIC_VOLUME_KEY while music is loaded.
    void setMusicVolumeScale(float scale);

    engine::AudioSource* musicAudioSource() const { return music_.get(); }
    const std::shared_ptr<engine::AudioClip>& musicClip() const { return musicClip_; }
    std::size_t playingCount() const { return busy_.size(); }
    std::size_t poolSize() const { return free_.size(); }

    void awake() override;
    void onApplicationPause(bool paused) override;

private:
    struct Busy {
        engine::Ref<engine::AudioSource> source;
        std::uint64_t ticket = 0;
        engine::RoutineHandle hold;
    };

    engine::Routine holdThenReturn(std::uint64_t ticket, float seconds);
    engine::Routine crossFade();
    void restartCrossFade();
    engine::AudioSource* takeSource();
    // Stops the source, empties it and puts it back into the pool.
    void giveBack(Busy& busy);
    template <class Pred>
    void stopWhere(Pred pred);
    bool isPaced(const engine::AudioClip* clip) const;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>, Hash, std::equal_to<>> clips_;
    std::vector<std::shared_ptr<engine::AudioClip>> paced_;
    double lastPacedTime_ = -10;
    std::vector<engine::Ref<engine::AudioSource>> free_;  // last in, first out
    std::vector<Busy> busy_;
    std::uint64_t nextTicket_ = 1;
    engine::Ref<engine::AudioSource> music_;
    std::shared_ptr<engine::AudioClip> musicClip_;
    engine::RoutineHandle fade_;
    float soundVolumeScale_ = 1;
    float musicVolumeScale_ = 1;
};
