#pragma once
#include <string>
#include <utility>

#include "engine/math/Vector3.h"

// One timed event of a kick's recording.
struct K4RReplayEventData {
    static constexpr int WIN = 1;
    static constexpr int SOUND = 3;
    static constexpr int KICK_EFFECT = 5;
    static constexpr int BULL_EYE = 6;
    static constexpr int SLIDE_TRAIL = 9;
    static constexpr int NET_HIT = 10;

    int type = 0;
    int frame = 0;
    std::string sound;
    float soundVol = 0;
    int goalNetDex = 0;
    engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};
    engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};
    int goalPlayer = 0;  // the scorer's index among the recorded team-mates

    K4RReplayEventData(int eventType, int eventFrame) : type(eventType), frame(eventFrame) {}
    K4RReplayEventData(int eventType, int eventFrame, std::string soundName, float volume)
        : type(eventType), frame(eventFrame), sound(std::move(soundName)), soundVol(volume) {}
    K4RReplayEventData(int eventType, int eventFrame, int netDex, engine::Vector3 vel, engine::Vector3 pos)
        : type(eventType), frame(eventFrame), goalNetDex(netDex), ballVel(vel), ballPos(pos) {}

    // The scorer's knee-slide trails, made again at this frame of a replay.
    static K4RReplayEventData slideTrail(int eventFrame, int scorer) {
        K4RReplayEventData e(SLIDE_TRAIL, eventFrame, std::string(), 0);
        e.goalPlayer = scorer;
        return e;
    }
};
