#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/K4RReplayData.h"
#include "engine/core/Component.h"
#include "platform/OneShotWorker.h"
#include "replay/FullReplayData.h"

// Loads a saved replay by its file name: the worker reads, unpacks and parses the file, the main thread
// only polls. It answers once, on the main thread: the recording and the file's bytes, or null and empty
// for a file that is missing, unreadable or no replay. Destroyed first, it never answers.
class K4RReplayLoader : public engine::Component {
public:
    using Callback = std::function<void(std::shared_ptr<K4RReplayData> data, std::string rawData)>;

    static K4RReplayLoader* create(std::string replayName, Callback callBack);

    std::string replayName;

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    struct Loaded {
        std::optional<FullReplayData> replay;
        std::string raw;
    };
    Callback _callBack;
    std::unique_ptr<platform::OneShotWorker<Loaded>> _worker;
};
