#pragma once
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

// One timed event of a kick's recording, played when its frame is shown.
struct K4RReplayEventData {
    static constexpr int WIN = 1;
    static constexpr int LOSE = 2;
    static constexpr int SOUND = 3;
    static constexpr int GET_BALL = 4;
    static constexpr int KICK_EFFECT = 5;
    static constexpr int BULL_EYE = 6;
    static constexpr int SLIDE = 9;
    static constexpr int NET_HIT = 10;

    int frame = 0;
    // Kept in the recording's own memory while it is recorded (a sound starts in a steady kick frame).
    std::optional<std::pmr::string> sound;
    float soundVol = 1;
    int type = 0;
    int goalPlayer = 0;
    int goalNetDex = 0;
    engine::Vector3 ballVel{0.0f, 0.0f, 0.0f};
    engine::Vector3 ballPos{0.0f, 0.0f, 0.0f};

    K4RReplayEventData() = default;
    // A sound, or (without one) an event that carries nothing but its frame.
    K4RReplayEventData(int eventType, int eventFrame,
                       std::optional<std::string_view> soundName = std::nullopt, float volume = 1)
        : frame(eventFrame), soundVol(volume), type(eventType) {
        if (soundName) sound.emplace(*soundName);
    }
    // A copy of the other's event with this sound (or none), its name in that memory.
    K4RReplayEventData(const K4RReplayEventData& o, std::optional<std::string_view> soundName,
                       std::pmr::memory_resource* memory)
        : frame(o.frame),
          soundVol(o.soundVol),
          type(o.type),
          goalPlayer(o.goalPlayer),
          goalNetDex(o.goalNetDex),
          ballVel(o.ballVel),
          ballPos(o.ballPos) {
        if (soundName) sound.emplace(*soundName, memory);
    }
    K4RReplayEventData(int eventType, int eventFrame, int player)
        : frame(eventFrame), type(eventType), goalPlayer(player) {}
    K4RReplayEventData(int eventType, int eventFrame, int netDex, engine::Vector3 vel, engine::Vector3 pos)
        : frame(eventFrame), type(eventType), goalNetDex(netDex), ballVel(vel), ballPos(pos) {}

    // The scorer's knee-slide trails, made again at this frame of a replay.
    static K4RReplayEventData slideTrail(int eventFrame, int scorer) { return {SLIDE, eventFrame, scorer}; }
};
