#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the command line asks of the game.
struct Options {
    bool headless = false;
    long long frames = -1;  // < 0: until the player or the game quits
    std::string dataDir;
    std::string logFile;
    std::string screenshot;
    std::vector<std::pair<long long, std::string>> screenshotsAt;  // a picture of frame N, for a tour
    std::string assetsDir;
    std::string inputFile;       // a scripted input file; empty: the window's mouse and keys (none headless)
    std::string scene;           // empty: the default scene
    long long reloadAfter = -1;  // the frame after which the scene loads once more; < 0: never
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool developer = false;
    bool help = false;
};

// Null with the reason in `error` for an unknown flag or a bad value.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* optionsUsage();
