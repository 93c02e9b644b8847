/*
 * Starts the game, runs its frame loop and chooses the exit code. main() applies the options,
 * prepares the log, folders and physics, and gives play() the optional input script. play() builds
 * the world and its first scene, then runs it headless or in a window. Both loops share
 * framesLeft() and step(), so frame limits and reloads work alike in them. The code is 2 for bad
 * arguments or files named by them and for an unusable data folder, and 1 for failures in physics
 * setup, the window, the renderer or a screenshot.
 */
#include <SDL2/SDL_timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "career/Cookie.h"
#include "career/K4RGlobalCookie.h"
#include "content/PhoneServicesTemplate.h"
#include "content/Scenes.h"
#include "content/SoundTemplate.h"
#include "core/GamePhysics.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlAudioDevice.h"
#include "engine/render/SdlInput.h"
#include "engine/render/Window.h"
#include "platform/BackgroundThreads.h"
#include "platform/DataFolder.h"
#include "replay/K4RReplayCookie.h"
#include "services/LM.h"

namespace {

// Here frame is the number of frames already run, so --frames 0 runs none and --frames 3 stops
// once three are done.
bool framesLeft(long long frame, const Options& o, const engine::World& world) {
    return (o.frames < 0 || frame < o.frames) && !world.quitRequested();
}

// One frame, and the reload asked for after it (a warm load, for measuring).
void step(engine::World& world, const Options& o, long long frame) {
    world.step();
    // frame counts from 0 and reloadAfter from 1: a value of 1 reloads after the first frame.
    // Neither 0 nor the default -1 can match.
    if (frame + 1 == o.reloadAfter) world.reloadScene();
}

int runHeadless(engine::World& world, const Options& o, std::unique_ptr<engine::ScriptedInput> script) {
    // Without a window there is nothing to take a size from, so --screen supplies it.
    engine::Screen::setSize(o.screenWidth, o.screenHeight);
    // An empty script gives the input system a source even when no input file was named.
    if (!script) script = std::make_unique<engine::ScriptedInput>();
    world.addSystem(std::make_unique<engine::InputSystem>(std::move(script)));
    world.addSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>()));
    for (long long f = 0; framesLeft(f, o, world); ++f)
        step(world, o, f);
    return 0;
}

std::unique_ptr<engine::AudioDevice> soundDevice() {
    if (auto device = engine::SdlAudioDevice::open()) return device;
    engine::Log::warning("playing without sound");
    return std::make_unique<engine::NullAudioDevice>();
}

int runWindow(engine::World& world, const Options& o, std::unique_ptr<engine::ScriptedInput> script) {
    auto window = engine::Window::open("Striker Career", 1280, 720);
    if (!window) {
        engine::Log::error("no window could be opened; try --headless");
        return 1;
    }
    auto renderer = engine::Renderer::create();
    if (!renderer) return 1;
    std::unique_ptr<engine::InputSource> input;
    if (script)
        input = std::move(script);
    else
        input = std::make_unique<engine::SdlInput>(*window);
    world.addSystem(std::make_unique<engine::InputSystem>(std::move(input)));
    world.addSystem(std::make_unique<engine::AudioSystem>(soundDevice()));
    // The world takes ownership of the renderer; this plain pointer is kept for reading pixels and
    // is valid while the world holds it.
    engine::Renderer* drawing = world.addSystem(std::move(renderer));

    bool background = false;
    bool shot = false;
    // The loop has no increment of its own: f advances after a step, so time spent in the
    // background does not use up --frames.
    for (long long f = 0; framesLeft(f, o, world);) {
        if (!window->pumpEvents()) break;
        // The world is told only when the state changes, not on each pass while it lasts.
        if (window->inBackground() != background) {
            background = window->inBackground();
            world.setApplicationPaused(background);
        }
        if (background) {  // nothing runs behind a minimised window
            SDL_Delay(50);
            continue;
        }
        step(world, o, f);
        ++f;
        // f has been advanced, so it now equals the 1-based number of the frame just drawn:
        // --screenshot-at 1:FILE catches the first. The pixels are read before present() hands the
        // frame over.
        for (const auto& [frame, file] : o.screenshotsAt)
            if (frame == f && !drawing->readPixels()->savePng(file)) return 1;
        // Whether this was the last frame is known only after the step, since the game may have
        // asked to quit during it.
        if (!o.screenshot.empty() && !framesLeft(f, o, world)) {
            if (!drawing->readPixels()->savePng(o.screenshot)) return 1;
            shot = true;
        }
        window->present();
    }
    // Closing the window leaves the loop before a last frame is recognised, and a missing picture
    // must not pass as success.
    if (!o.screenshot.empty() && !shot) {
        engine::Log::error("no screenshot: the game stopped before its last frame was drawn");
        return 1;
    }
    return 0;
}

// Long enough for a replay's save on a slow device; a worker that takes longer is stuck.
constexpr std::chrono::seconds kQuitWait{5};

// The game ends only once its background threads have: a replay being written reaches its file, and no
// thread logs while the statics go. Past the bound the process ends without tearing them down.
int quit(int code) {
    if (platform::BackgroundThreads::finish(kQuitWait)) return code;
    // _Exit runs no destructors and need not flush open streams, so the log and the C streams are
    // written out by hand first.
    engine::Log::closeFile();
    std::fflush(nullptr);
    std::_Exit(code);
}

// The world lives until the frame loop has ended.
int play(const Options& options, std::unique_ptr<engine::ScriptedInput> script) {
    engine::World world;
    world.setDeveloperMode(options.developer);
    world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
    registerScenes(world);
    std::string scene = options.scene.empty() ? kDefaultScene : options.scene;
    // registerScenes() has to come first, or no name would be known. An unknown scene ends the run
    // before a window opens.
    if (!world.hasScene(scene)) {
        std::fprintf(stderr, "striker: unknown scene %s\n", scene.c_str());
        return 2;
    }
    // Long-lived, so the first scene's load keeps them.
    world.instantiate(kSoundManagerTemplate);
    // Both templates are instantiated ahead of loadScene(), so they are there when the first scene
    // starts.
    world.instantiate(kPhoneServicesTemplate);
    world.loadScene(scene);
    return options.headless ? runHeadless(world, options, std::move(script))
                            : runWindow(world, options, std::move(script));
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "striker: %s\n%s", error.c_str(), optionsUsage());
        return 2;
    }
    // Help is answered before a log, a folder or a script is touched.
    if (options->help) {
        std::fputs(optionsUsage(), stdout);
        return 0;
    }
    if (!options->logFile.empty() && !engine::Log::openFile(options->logFile)) {
        std::fprintf(stderr, "striker: cannot open log file %s\n", options->logFile.c_str());
        return 2;
    }
    // Both roots are set before their first use below; ensureFolder() would otherwise create the
    // default data folder instead of the chosen one.
    if (!options->assetsDir.empty()) engine::Assets::setRoot(options->assetsDir);
    if (!options->dataDir.empty()) platform::DataFolder::setRoot(options->dataDir);
    if (!platform::DataFolder::ensureFolder("")) {
        std::fprintf(stderr, "striker: cannot create the data folder %s\n",
                     platform::DataFolder::root().c_str());
        return 2;
    }
    // Temporary files of saves a killed run never finished; one another running game still writes is
    // locked and stays.
    platform::DataFolder::removeStaleTemporaries();

    // Replay deletion is handed over as a function, and this must be in place before play can
    // delete a slot.
    K4RGlobalCookie::setSlotReplaysDeleter(K4RReplayCookie::deleteSlot);
    LM::setCURRENT_LANG(Cookie::lang());

    std::unique_ptr<engine::ScriptedInput> script;
    if (!options->inputFile.empty()) {
        // Loaded before the world exists, so a bad script ends the run with its reason and no
        // window appears.
        auto loaded = engine::ScriptedInput::loadFile(options->inputFile, error);
        if (!loaded) {
            std::fprintf(stderr, "striker: %s\n", error.c_str());
            return 2;
        }
        script = std::make_unique<engine::ScriptedInput>(std::move(*loaded));
    }

    if (!GamePhysics::setUp()) {
        std::fprintf(stderr, "striker: the game's physics layers are not all defined\n");
        return 1;
    }
    // play() finishes first and destroys its world; quit() then waits for the background threads,
    // including work begun during that teardown.
    return quit(play(*options, std::move(script)));
}
