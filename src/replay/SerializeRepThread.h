#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/OneShotWorker.h"
#include "replay/FullReplayData.h"

// Turns a replay into the bytes of its file (XML, then gzip) on a worker thread, and hands them over on
// the main thread. It owns its input: the saver gives it a snapshot of the recording.
class SerializeRepThread : public engine::Component {
public:
    // Empty bytes: the replay could not be packed.
    using Callback = std::function<void(std::string bytes)>;

    static SerializeRepThread* create(FullReplayData data, Callback callBack);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    FullReplayData _data;
    Callback _callBack;
    std::unique_ptr<platform::OneShotWorker<std::string>> _worker;
    double _startTime = 0;
};
