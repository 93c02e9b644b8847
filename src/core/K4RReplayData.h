#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "core/K4RReaplayFrameData.h"
#include "core/K4RReplayEventData.h"
#include "core/KickEnums.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// One recorded kick: the scene's set-up, every player's looks, the frames and the timed events. The look
// lists are index-aligned with the body lists of every frame.
//
// Frames and events are shared and never changed once added: a copy of the record (a save's snapshot)
// shares them, and the recorder only appends to its own lists.
struct K4RReplayData {
    // A record dropped with this many frames it alone holds hands them to a thread of their own to free:
    // a whole kick's take milliseconds, and the frame that drops it is often a scene load's.
    static constexpr std::size_t FRAMES_FREED_APART = 32;

    using FramePtr = std::shared_ptr<const K4RReaplayFrameData>;
    using EventPtr = std::shared_ptr<const K4RReplayEventData>;

    bool haveKeepr = true;
    int team1 = 0;
    int team2 = 0;
    int kit1 = 1;
    int kit2 = 2;
    int slot = 0;
    CamType camType = CamType::FORWARD;
    engine::Vector3 camPos{0.0f, 0.0f, 0.0f};
    engine::Quaternion camRot{0.0f, 0.0f, 0.0f, 0.0f};
    KickGameMode mode = KickGameMode::TUTO;
    int goalFrame = -1;
    std::vector<FramePtr> frames;
    std::vector<int> skinsFriend;
    std::vector<int> numbersFriend;
    std::vector<int> skinsEnemey;
    std::vector<int> numbersEnemey;
    std::vector<int> hairsEnemey;
    std::vector<int> hairsFriend;
    std::vector<int> hairsColorEnemey;
    std::vector<int> hairsColorFriend;
    std::vector<int> beardEnemey;
    std::vector<int> beardFriend;
    std::vector<int> shoesColorEnemey;
    std::vector<int> shoesColorFriend;
    int keeperSkin = 0;
    int keeperHairStyle = 0;
    int keeperHairColor = 0;
    int keeperBeardStyle = 0;
    int goalMan = -1;
    int time = 0;
    int groundID = 1;
    std::vector<EventPtr> events;
    bool saved = false;  // in memory only: files always hold false
    engine::Vector3 bullEyePos{0.0f, 0.0f, 0.0f};
    int myNumber = 0;
    float whRatio = 1;
    int preferCam = 0;

    K4RReplayData() = default;
    K4RReplayData(const K4RReplayData&) = default;
    K4RReplayData(K4RReplayData&&) = default;
    K4RReplayData& operator=(const K4RReplayData&) = default;
    K4RReplayData& operator=(K4RReplayData&&) = default;
    ~K4RReplayData();

    int frameCount() const { return static_cast<int>(frames.size()); }
};
