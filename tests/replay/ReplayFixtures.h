/*
 * Makes recordings in memory that need no scene, from single bodies up to whole replays. The small
 * ones are built bottom up, bodies into frames and frames into a recording, with values that
 * follow from the frame index so that a test can work out what to expect. The largest one is built
 * apart from them, straight from the limits of the XML format, to measure the worst case. Frames
 * and events are held as shared const objects, so a test that wants a different frame copies it
 * and swaps the copy in.
 */
#pragma once
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/K4RReplayData.h"
#include "core/K4RReplayObjectData.h"
#include "replay/ReplayXml.h"

// Small recordings for the format and store tests: every field set away from its default where it has
// one, bodies with whole skeletons.
namespace replay_test {

// The rotation is a quarter turn about y, since 0.7071 is both the sine and the cosine of 45
// degrees. All bones share one pose, so a mix-up between two bones would not show with this body.
inline K4RReplayObjectData body(float x, float z) {
    K4RReplayObjectData o;
    o.pos = {x, 0, z};
    o.rotation = {0, 0.70710677f, 0, 0.70710677f};
    o.bonesPosArr = std::pmr::vector<engine::Vector3>(K4RReplayObjectData::BONE_NUM, {0.1f, 0.95f, -0.25f});
    o.bonesRotArr = std::pmr::vector<engine::Quaternion>(K4RReplayObjectData::BONE_NUM, {0, 0, 0, 1});
    return o;
}

// The bone arrays stay unset rather than empty, as the recorder leaves them for the ball and wall
// players.
inline K4RReplayObjectData pose(float x, float y, float z) {
    K4RReplayObjectData o;
    o.pos = {x, y, z};
    o.rotation = {0, 0, 0, 1};
    return o;
}

// A frame with the ball at z, a keeper when asked, one team-mate, one opponent and one wall player.
inline std::shared_ptr<const K4RReaplayFrameData> frame(float z, bool keeper = true) {
    auto f = std::make_shared<K4RReaplayFrameData>();
    f->ballData = pose(0, 0.11f, z);
    if (keeper) {
        f->keeperData = body(0, 39.5f);
        // A mirrored keeper, so that the scale has to survive on its own and cannot pass as the
        // default.
        f->keeperData->scaleX = -1;
    }
    f->friendsData.push_back(body(-3, z - 1));
    f->enemeysData.push_back(body(2, z + 3));
    f->wallsData.push_back(pose(1, 0, z + 9.15f));
    f->frameInteval = 16;
    return f;
}

// The ball advances 0.3 a frame from z = 20, so frame 4 has it at 21.2. The goal frame is three
// from the count: 9 for twelve frames, and 0 for three.
inline std::shared_ptr<K4RReplayData> recording(int frames, bool keeper = true) {
    auto d = std::make_shared<K4RReplayData>();
    d->haveKeepr = keeper;
    d->kit1 = 16;
    d->kit2 = 24;
    d->slot = 1;
    d->camType = CamType::LEFT_SIDE_PASS;
    d->camPos = {-12.5f, 3, 18};
    d->camRot = {0.1f, 0.3f, 0, 0.9486833f};
    d->mode = KickGameMode::LEAGUE;
    for (int i = 0; i < frames; ++i)
        d->frames.push_back(frame(20 + 0.3f * static_cast<float>(i), keeper));
    d->goalFrame = frames - 3;
    // Each list has one entry because a frame holds one body a side. The values mostly differ
    // between lists, so that a swapped pair shows up.
    d->skinsFriend = {2};
    d->numbersFriend = {7};
    d->skinsEnemey = {4};
    d->numbersEnemey = {5};
    d->hairsFriend = {3};
    d->hairsEnemey = {9};
    d->hairsColorFriend = {1};
    d->hairsColorEnemey = {2};
    d->beardFriend = {0};
    d->beardEnemey = {6};
    d->shoesColorFriend = {5};
    d->shoesColorEnemey = {7};
    d->keeperSkin = 1;
    d->keeperHairStyle = 2;
    d->keeperHairColor = 1;
    d->keeperBeardStyle = 3;
    d->goalMan = 0;
    d->groundID = 3;
    // The first number is the event's type and the second its frame. List order is not frame
    // order: the sound on frame 4 comes before an event near the end.
    d->events.push_back(std::make_shared<const K4RReplayEventData>(5, 2));
    d->events.push_back(std::make_shared<const K4RReplayEventData>(3, 4, "groundHitBallSound", 0.35f));
    d->events.push_back(std::make_shared<const K4RReplayEventData>(
        10, frames - 2, 1, engine::Vector3{0.5f, 2, 19}, engine::Vector3{0.2f, 1.1f, 40.2f}));
    // The win falls eight frames before the count but not before frame 1. Twelve frames put it on
    // 4, the same frame as the sound above, and nine or fewer put it on 1.
    d->events.push_back(std::make_shared<const K4RReplayEventData>(1, std::max(1, frames - 8)));
    d->bullEyePos = {0, 1.2f, 39.85f};
    d->whRatio = 16.0f / 9.0f;
    return d;
}

// The largest recording a replay file may hold: every list at its bound, every body with a skeleton, and
// every value at its longest text (nine-digit floats with an exponent, the lowest int, texts of markup
// characters, each written as an entity).
inline std::shared_ptr<K4RReplayData> largestLegal() {
    // Prints as fifteen characters with its sign and exponent, and the lowest int below as eleven.
    const float f = -1.00031965e-08f;
    const int i = std::numeric_limits<int>::min();
    K4RReplayObjectData o;
    o.pos = {f, f, f};
    o.rotation = {f, f, f, f};
    o.bonesPosArr = std::pmr::vector<engine::Vector3>(K4RReplayObjectData::BONE_NUM, {f, f, f});
    o.bonesRotArr = std::pmr::vector<engine::Quaternion>(K4RReplayObjectData::BONE_NUM, {f, f, f, f});
    o.scaleX = f;
    auto fr = std::make_shared<K4RReaplayFrameData>();
    fr->ballData = o;
    fr->keeperData = o;
    // The two sides share the body limit. Taking the rest for the opponents keeps the sum exact
    // when the limit is odd: 7 would split into 3 and 4. Wall players are left out, as they would
    // go over it.
    fr->friendsData.assign(ReplayXml::MAX_BODIES / 2, o);
    fr->enemeysData.assign(ReplayXml::MAX_BODIES - ReplayXml::MAX_BODIES / 2, o);
    fr->frameInteval = i;
    auto d = std::make_shared<K4RReplayData>();
    d->haveKeepr = false;
    d->team1 = d->team2 = d->kit1 = d->kit2 = d->slot = d->goalFrame = i;
    d->camType = CamType::RIGHT_SIDE_CORNOR;
    d->camPos = {f, f, f};
    d->camRot = {f, f, f, f};
    d->mode = KickGameMode::TEST_LEAGUE;
    // All entries point to the one frame, so memory stays small here while a written file repeats
    // the frame in full for each entry.
    d->frames.assign(ReplayXml::MAX_FRAMES, fr);
    for (std::vector<int>* looks :
         {&d->skinsFriend, &d->numbersFriend, &d->skinsEnemey, &d->numbersEnemey, &d->hairsEnemey,
          &d->hairsFriend, &d->hairsColorEnemey, &d->hairsColorFriend, &d->beardEnemey, &d->beardFriend,
          &d->shoesColorEnemey, &d->shoesColorFriend})
        looks->assign(ReplayXml::MAX_LOOKS, i);
    d->keeperSkin = d->keeperHairStyle = d->keeperHairColor = d->keeperBeardStyle = d->goalMan = i;
    d->time = d->groundID = d->myNumber = d->preferCam = i;
    // An ampersand takes five characters in XML, so the text grows fivefold when written.
    const std::string text(ReplayXml::MAX_TEXT, '&');
    K4RReplayEventData e(K4RReplayEventData::SOUND, i, text, f);
    // The type given to the constructor is replaced here, since the lowest int is longer than a
    // real type's number.
    e.goalPlayer = e.goalNetDex = e.type = i;
    e.ballVel = e.ballPos = {f, f, f};
    for (int n = 0; n < ReplayXml::MAX_EVENTS; ++n)
        d->events.push_back(std::make_shared<const K4RReplayEventData>(e));
    d->bullEyePos = {f, f, f};
    d->whRatio = f;
    return d;
}

}  // namespace replay_test
