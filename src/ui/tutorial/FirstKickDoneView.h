#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// The overlay that ends the first run's replays: it fades in, calls back after 2 s, stays over the scene
// load its callback starts and fades out once that scene is there.
class FirstKickDoneView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/FirstKickDoneView";
    static constexpr float FADE = 0.5f;
    static constexpr float DONE_AFTER = 2.0f;

    engine::Ref<engine::Transform> txtTrans;
    std::function<void()> onCloseCB;

    static FirstKickDoneView* create(std::function<void()> onCloseCB);
    void onDone();

    void start() override;
    void onDestroy() override;

private:
    void onSceneLoaded();

    engine::Event<const std::string&>::Token _loaded = 0;
};
