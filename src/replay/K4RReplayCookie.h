#pragma once
#include <string>

// The saved replays: one file per replay in one folder shared by the three save slots, each named
// "R_" ver "_" sec "_" time "_" team1 "_" team2 "_" slot ".k4r", so a slot's replays are found by
// name alone.
class K4RReplayCookie {
public:
    static constexpr int REPLAY_VER = 1;
    static constexpr const char* EXTENSION_STR = ".k4r";
    static constexpr const char* FOLDER = "/replays/";

    static std::string folderPath();
    // Deletes every replay file of that slot; files whose name does not follow the pattern are kept.
    static void deleteSlot(int slot);
};
