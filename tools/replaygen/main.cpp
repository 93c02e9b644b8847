// Makes the built-in replay of the first start: plays the scripted model free kick of "KickShot" headless
// under the scene's own recorder, checks that the recording scored and holds the events the first-run
// camera cuts on, and writes it as a replay file (gzip of its XML) to assets/replays/0 or the path given.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/KickShot.h"
#include "content/Scenes.h"
#include "core/GamePhysics.h"
#include "core/K4RReplayManager.h"
#include "core/KickSession.h"
#include "core/Randomor.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "levelgen/LevelDataGenerator.h"
#include "replay/FullReplayData.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "ui/replay/TutoReplayControler.h"

namespace {

// Bounds a run that never settles to 1800 steps.
constexpr int kMaxFrames = 60 * 30;
constexpr int kStillFrames = 60;  // no new frame this long after the outcome: the recorder has stopped

int fail(const char* why) {
    std::fprintf(stderr, "replaygen: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out =
        argc > 1 ? argv[1] : engine::Assets::root() + "/" + TutoReplayControler::BUILT_IN_REPLAY;
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    engine::Screen::reset();
    KickSession::resetStatics();
    K4RReplayManager::resetStatics();
    resetLevelGenStatics();
    Randomor::resetTable();
    // Seeded after the resets and before the world is built, so loading the scene and playing it
    // start from the same random state every run.
    engine::Random::InitState(KickShot::seed);
    if (!GamePhysics::setUp()) return fail("no physics");

    int result = 0;
    {
        // The world lives in its own block so that it is destroyed before the statics are reset
        // and the physics torn down below.
        engine::World world;
        world.addSystem(std::make_unique<engine::PhysicsWorld>(world));
        registerScenes(world);
        world.loadScene(kKickShotScene);
        int still = 0;
        // No frame count equals -1, so the first step cannot count as still.
        int last = -1;
        for (int frame = 0; frame < kMaxFrames && still < kStillFrames; ++frame) {
            world.step();
            // Looked up again after every step, and tested for null before use.
            const KickSession* session = KickSession::instance();
            const int n = K4RReplayManager::recording ? K4RReplayManager::recording->frameCount() : 0;
            const bool decided = session && (session->isWin() || session->isLose());
            // Counts steps in a row with the outcome decided and no frame added. A new frame sets
            // it back to 0, and a pause before the outcome does not count, so the recorder can
            // finish its tail.
            still = decided && n == last ? still + 1 : 0;
            last = n;
        }
        // Holding a share keeps the recording alive for the checks and the writing. The checks run
        // from the broadest to the narrowest, and the first to fail gives the message.
        const std::shared_ptr<K4RReplayData> recording = K4RReplayManager::recording;
        const KickSession* session = KickSession::instance();
        if (!recording || recording->frames.empty())
            result = fail("nothing was recorded");
        else if (!session || !session->isWin())
            result = fail("the model kick did not score");
        else if (!TutoReplayControler::hasFirstRunEvents(*recording))
            result = fail("the recording lacks the kick-effect or the goal event");
        if (result == 0) {
            FullReplayData full;
            full.name = "0";
            // A copy, so that clearing the saved flag leaves the manager's own recording as it
            // was.
            full.data = std::make_shared<K4RReplayData>(*recording);
            full.data->saved = false;
            const std::optional<std::string> bytes = GZip::Compress(K4RReplayCookie::SerializeObject(full));
            // With an error code this does not throw. A bare file name has no parent folder to
            // make, and a folder that could not be made shows up as a failed write.
            std::error_code ec;
            std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
            std::ofstream file(out, std::ios::binary | std::ios::trunc);
            // The bytes are tested first, because an empty optional must not be read.
            if (!bytes || !file.write(bytes->data(), static_cast<std::streamsize>(bytes->size())))
                result = fail("cannot write the replay");
            else
                std::printf("replaygen: %d frames, %zu events, %zu bytes to %s\n", recording->frameCount(),
                            recording->events.size(), bytes->size(), out.c_str());
        }
    }
    resetLevelGenStatics();
    KickSession::resetStatics();
    K4RReplayManager::resetStatics();
    GamePhysics::tearDown();
    return result;
}
