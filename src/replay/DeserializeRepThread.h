#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/OneShotWorker.h"
#include "replay/FullReplayData.h"

// Turns the bytes of a replay into its records on a worker thread and hands them over on the main
// thread, once: a replay, or null when the bytes hold none.
class DeserializeRepThread : public engine::Component {
public:
    using Callback = std::function<void(std::optional<FullReplayData> replay)>;

    // Plain XML; or, with compressed, a whole replay file, unpacked on the worker too.
    static DeserializeRepThread* create(std::string bytes, Callback callBack, bool compressed = false);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    std::string _bytes;
    bool _compressed = false;
    Callback _callBack;
    std::unique_ptr<platform::OneShotWorker<std::optional<FullReplayData>>> _worker;
    double _startTime = 0;
};
