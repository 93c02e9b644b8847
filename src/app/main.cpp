#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"
#include "platform/DataFolder.h"

namespace {

void registerScenes(engine::World& world) {
    world.registerScene("Empty", [](engine::World&) {});
}

int runHeadless(engine::World& world, const Options& o) {
    for (long long f = 0; (o.frames < 0 || f < o.frames) && !world.quitRequested(); ++f)
        world.step();
    return 0;
}

int runWindow(engine::World& world, const Options& o) {
    auto window = engine::Window::open("Striker Career", 1280, 720);
    if (!window) {
        engine::Log::error("no window could be opened; try --headless");
        return 1;
    }
    for (long long f = 0; (o.frames < 0 || f < o.frames) && !world.quitRequested(); ++f) {
        if (!window->pumpEvents()) break;
        world.step();
        window->present();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "striker: %s\n%s", error.c_str(), optionsUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(optionsUsage(), stdout);
        return 0;
    }
    if (!options->logFile.empty() && !engine::Log::openFile(options->logFile)) {
        std::fprintf(stderr, "striker: cannot open log file %s\n", options->logFile.c_str());
        return 2;
    }
    if (!options->assetsDir.empty()) engine::Assets::setRoot(options->assetsDir);
    if (!options->dataDir.empty()) platform::DataFolder::setRoot(options->dataDir);
    if (!platform::DataFolder::ensureFolder("")) {
        std::fprintf(stderr, "striker: cannot create the data folder %s\n",
                     platform::DataFolder::root().c_str());
        return 2;
    }

    engine::World world;
    world.setDeveloperMode(options->developer);
    registerScenes(world);
    world.loadScene("Empty");
    return options->headless ? runHeadless(world, *options) : runWindow(world, *options);
}
