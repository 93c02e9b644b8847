#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/K4RReplayData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/OneShotWorker.h"
#include "replay/FullReplayData.h"

// Writes one recording to a new replay file and answers once whether it did. A snapshot of the recording
// is packed and written on a worker thread; the file takes a name no other replay has (a later sec when
// this second's is taken) and replaces nothing. The saver is kept across scene loads until it has
// answered, and answers only while the component that asked still lives.
class K4RReplaySaver : public engine::Component {
public:
    static constexpr int MIN_FRAMES = 30;
    using Callback = std::function<void(bool saved)>;

    // owner: the component that asked (null for none); the answer is dropped once it is gone.
    static K4RReplaySaver* create(std::shared_ptr<K4RReplayData> data, Callback callBack,
                                  engine::Component* owner = nullptr);

    std::shared_ptr<K4RReplayData> data;
    // The file name chosen (empty before): the file is written under it, or a later one should another
    // process take it first.
    const std::string& replayName() const { return _name; }

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Routine run();
    std::uint32_t freeSec() const;
    void answer(bool saved);

    Callback _callBack;
    engine::Ref<engine::Component> _owner;
    bool _hasOwner = false;
    std::string _name;
    std::uint32_t _sec = 0;
    std::unique_ptr<platform::OneShotWorker<bool>> _writer;
    bool _answered = false;
};
