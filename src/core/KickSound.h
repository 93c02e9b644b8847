#pragma once
#include <string_view>

// The ball's hit sounds: played through the sound manager and, while a recording runs, recorded for the
// replay as sound events of the last recorded frame.
struct KickSound {
    // Records the clip at the volume it plays at.
    static void playSound(std::string_view clip, float volume);
    // Records another clip or volume than it plays, where the replay knows the sound by another name.
    static void playSound(std::string_view clip, float volume, std::string_view recordedClip,
                          float recordedVolume);
};
