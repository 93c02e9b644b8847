#pragma once
#include <string>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

// What game code reads of the player's input this frame, filled at the start of each
// frame by the input system. The mouse plays the finger: the primary button is the
// touch. Positions are in pixels from the bottom-left corner of the screen.
class Input {
public:
    // Button 0 primary, 1 secondary, 2 middle; others read as false.
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition();

    static bool getKeyDown(KeyCode key);
    static bool getKey(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    static InputState& state();
    // Nothing held, nothing pressed (for tests).
    static void reset();
};

}  // namespace engine
