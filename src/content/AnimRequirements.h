#pragma once
#include <string_view>
#include <vector>

namespace engine {
class AnimatorController;
}

// Every name the game's code plays, tests or sets on a body's animator, and what it relies on in the
// clips: loop flags, lengths and the strike contact frames (whole frames at 60 fps). Loading a body checks
// its controller against these lists, so a missing or wrong name is an error at load, never a silent hang.
class AnimRequirements {
public:
    struct Clip {
        std::string_view state;
        int loop;       // 1 loops, 0 plays once, -1 either
        int minFrames;  // 0: no lower bound
        int maxFrames;  // 0: no upper bound
    };
    struct Contact {
        std::string_view state;
        int frame;  // the "contact" event: when the ball leaves the boot or the head
    };
    struct Body {
        std::string_view controller;  // asset path
        std::vector<std::string_view> states;
        std::vector<std::string_view> floats;
        std::vector<std::string_view> bools;
        std::vector<std::string_view> triggers;
        std::vector<Clip> clips;
        std::vector<Contact> contacts;
    };

    static const Body& player();
    static const Body& keeper();
    static const Body& menu();

    // Logs an error per missing name, wrong parameter type, wrong loop flag or length and contact frame
    // off its table value; false when there is any.
    static bool check(const engine::AnimatorController& controller, const Body& body);
};
