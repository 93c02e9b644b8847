#include "replay/K4RReplaySaver.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"

namespace {

// Enough later seconds for any burst of saves; past them the save fails rather than loop.
constexpr int kNameTries = 1000;

std::string nameAt(std::uint32_t sec, const K4RReplayData& d) {
    return K4RReplayCookie::replayNameAt(sec, K4RReplayCookie::REPLAY_VER, d.time, d.team1, d.team2, d.slot);
}

std::string pack(const FullReplayData& replay) {
    return GZip::Compress(K4RReplayCookie::SerializeObject(replay)).value_or(std::string());
}

// Packs the replay and writes it under the first free name from sec on; a name taken meanwhile gets the
// bytes packed again, so that the file's own name field stays its name.
bool writeReplay(const std::string& folder, std::uint32_t sec, FullReplayData replay) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        engine::Log::error("no replays folder " + folder + ": " + ec.message());
        return false;
    }
    for (int i = 0; i < kNameTries; ++i, ++sec) {
        const std::string name = nameAt(sec, *replay.data);
        if (i > 0) replay.name = name;
        const std::string bytes = pack(replay);
        if (bytes.empty()) return false;
        const std::string path = folder + name;
        switch (platform::Files::writeNew(path, bytes)) {
            case platform::Files::NewFile::Written:
                engine::Log::debug("saved replay " + path);
                return true;
            case platform::Files::NewFile::Failed:
                return false;
            case platform::Files::NewFile::Taken:
                break;
        }
    }
    engine::Log::error("no free replay name after " + std::to_string(kNameTries) + " tries");
    return false;
}

}  // namespace

K4RReplaySaver* K4RReplaySaver::create(std::shared_ptr<K4RReplayData> data, Callback callBack,
                                       engine::Component* owner) {
    engine::GameObject* go = engine::GameObject::create("K4RReplaySaver");
    auto* saver = go->addComponent<K4RReplaySaver>();
    saver->data = std::move(data);
    saver->_callBack = std::move(callBack);
    saver->_owner = owner;
    saver->_hasOwner = owner != nullptr;
    // A scene change must not drop the save: the screen that asked may outlive the scene.
    engine::dontDestroyOnLoad(go);
    return saver;
}

void K4RReplaySaver::start() {
    startRoutine(run());
}

engine::Routine K4RReplaySaver::run() {
    co_await engine::nextFrame();
    if (!data || data->frameCount() < MIN_FRAMES) {
        answer(false);
        co_return;
    }
    _sec = freeSec();
    _name = nameAt(_sec, *data);
    co_await engine::nextFrame();
    // From here on the recorder's later frames are not in the file: the lists are copied, their frames
    // shared, and no frame changes once recorded. One worker packs and writes, so the main thread starts
    // one thread and hands over no bytes; the snapshot dies with the worker.
    auto snapshot = std::make_shared<K4RReplayData>(*data);
    snapshot->saved = false;
    FullReplayData full;
    full.name = _name;
    full.data = std::move(snapshot);
    _writer = std::make_unique<platform::OneShotWorker<bool>>(
        [folder = K4RReplayCookie::folderPath(), sec = _sec, full = std::move(full)] {
            return writeReplay(folder, sec, full);
        });
}

// The first second from now whose name neither a file nor another saver at work holds.
std::uint32_t K4RReplaySaver::freeSec() const {
    std::uint32_t sec = K4RReplayCookie::nowSec();
    const std::vector<engine::Component*>& savers = world().listOf<K4RReplaySaver>().items();
    auto taken = [&](std::uint32_t s) {
        const std::string name = nameAt(s, *data);
        for (engine::Component* other : savers)
            if (other != this && static_cast<K4RReplaySaver*>(other)->_name == name) return true;
        return platform::DataFolder::exists(std::string(K4RReplayCookie::FOLDER) + name);
    };
    for (int i = 0; i < kNameTries && taken(sec); ++i)
        ++sec;
    return sec;
}

// Listed in the world, so a new save finds the names at work without searching the scene.
void K4RReplaySaver::onEnable() {
    world().listOf<K4RReplaySaver>().add(this);
}

void K4RReplaySaver::onDisable() {
    world().listOf<K4RReplaySaver>().remove(this);
}

void K4RReplaySaver::update() {
    if (!_writer || !_writer->done()) return;
    const bool saved = _writer->take();
    _writer.reset();
    answer(saved);
}

void K4RReplaySaver::answer(bool saved) {
    if (_answered) return;
    _answered = true;
    Callback callBack = std::exchange(_callBack, nullptr);
    engine::destroy(gameObject());
    if (callBack && (!_hasOwner || _owner)) callBack(saved);
}

void K4RReplaySaver::onDestroy() {
    _callBack = nullptr;
}
