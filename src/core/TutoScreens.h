#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// How the tutorial's guides, which sit below the screens, open the tutorial's screens: the screens fill
// these hooks at start-up. The text overlay comes back as its object, for its guide to remove.
class TutoScreens {
public:
    static inline std::function<engine::GameObject*(std::string str)> text;
    static inline std::function<void(std::string msg, std::function<void()> onClose)> alert;
    static inline std::function<void()> skip;

    // Null without a hook or for an empty text.
    static engine::GameObject* showText(std::string str);
    // Without a hook the message is logged and the guide goes on, so a tutorial never waits for a box
    // that cannot come.
    static void showAlert(std::string msg, std::function<void()> onClose);
    static void showSkip();
    static void reset();
};
