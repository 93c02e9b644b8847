#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/DeviceFacts.h"

// A panel that closes on the first touch anywhere, once the touch ends.
class DeactiveWhenMouseDown : public engine::Component {
public:
    static constexpr float DELAY = 0.01f;

    void update() override;
    void setDeactive();
};

// An object the iOS build hides (a part that only other phones have).
class HideInIOS : public engine::Component {
public:
    platform::DeviceFacts device = platform::DeviceFacts::current();

    void start() override;
};

// An object shown only in debug builds, and in a run with --developer (the hub's season debug panel).
class OnlyShowWhenDebug : public engine::Component {
public:
    void start() override;
};

// Puts up the in-game debug console (a layout) in a debug build outside the editor.
class ShowInGameDebugConsole : public engine::Component {
public:
    std::string console;

    void start() override;
};

// A button's handler that reveals its target; it never hides it again. It answers the button on its own
// object, if there is one.
class ShowObjectWhenClick : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void start() override;
    void onClick();
};
