#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The game's sound player, reached through instance(). Until the sound subsystem is built this is a
// stand-in: a sound manager plays nothing, and without one nothing plays at all. Clips are named as the
// sound manager's clip fields.
class SoundManager : public engine::Component {
public:
    static constexpr const char* kickBallSound = "kickBallSound";
    static constexpr const char* modelHitBallSound = "modelHitBallSound";
    static constexpr const char* groundHitBallSound = "groundHitBallSound";
    static constexpr const char* bodyHitBallSound = "bodyHitBallSound";
    static constexpr const char* keeperHitBallSound = "keeperHitBallSound";
    static constexpr const char* netHitBallSound = "netHitBallSound";
    static constexpr const char* barHitBallSound = "barHitBallSound";
    static constexpr const char* hitWall = "hitWall";

    // The first sound manager created and still alive, or null.
    static SoundManager* instance() { return _instance.get(); }
    // Plays the clip once, with no delay and at normal pitch, when a sound manager exists.
    static void playSound(std::string_view clip, float volume);

    virtual void play(std::string_view clip, float volume);

    void awake() override;
    void onDestroy() override;

private:
    static inline engine::Ref<SoundManager> _instance;
};
