#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The offer to sign in to the games service, on the road to a new career. Whatever the answer, the road
// goes on: the loading screen after 0.75 s, the callback after 1.25 s.
class LoginGPlayView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/LoginGPlayView";
    static constexpr float LOADING_AFTER = 0.75f;
    static constexpr float CALLBACK_AFTER = 1.25f;

    std::function<void()> callBack;
    engine::Ref<engine::Button> okBtn, cancelBtn;
    bool done = false;

    static LoginGPlayView* create(std::function<void()> callBack);
    void onOk();
    void onClose();
    void onDone();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void hide();
};
