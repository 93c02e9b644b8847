#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The revive rewind: plays the last kick backwards, then rebuilds it in place for another try. A
// stand-in until the replay player exists: with no recording to play it holds the kick for a moment,
// then counts the revive and rebuilds.
class K4RPlayBackControler : public engine::Component {
public:
    static constexpr float REWIND_TIME = 1.0f;  // seconds

    // Starts the rewind unless one runs; null then.
    static K4RPlayBackControler* create();
    static bool isRunning() { return _instance.get() != nullptr; }

    void start() override;
    void onDestroy() override;

private:
    engine::Routine rewind();

    static inline engine::Ref<K4RPlayBackControler> _instance;
};
