/*
 * Turns the SDL events that the window has gathered into changes of the input state, in the order
 * they arrived. Mouse positions are scaled from window units to drawable pixels and flipped to
 * count upwards, while keys and buttons pass through small translation functions first. It reads
 * the window's event list without pumping SDL itself, so the window must have collected the events
 * beforehand.
 */
#include "engine/render/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/input/InputState.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Letters, digits and function keys are mapped by their distance from the first of the run, so
// KeyCode must keep each run consecutive: SDLK_c lies 2 past SDLK_a and gives A + 2. The rest go
// through the switch, and an unmapped key becomes None.
KeyCode keyFor(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Leaves out untouched when it returns false, so the caller must test the result before reading
// the button.
bool buttonFor(Uint8 sdlButton, MouseButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Primary;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Secondary;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

void SdlInput::poll(std::int64_t, InputState& state) {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_.handle(), &windowW, &windowH);
    // Window units and drawable pixels differ on high-density displays. The floor of 1 keeps a
    // window of zero size from dividing by zero.
    float sx = static_cast<float>(window_.width()) / static_cast<float>(std::max(1, windowW));
    float sy = static_cast<float>(window_.height()) / static_cast<float>(std::max(1, windowH));
    auto pixel = [&](int x, int y) {
        // SDL counts y down from the top. With a drawable 600 high and a scale of 2, y = 0 gives
        // 599 and y = 100 gives 399.
        return Vector2{static_cast<float>(x) * sx,
                       static_cast<float>(window_.height()) - 1.0f - static_cast<float>(y) * sy};
    };
    for (const SDL_Event& e : window_.events()) {
        MouseButton button;
        switch (e.type) {
            case SDL_MOUSEMOTION:
                state.moveTo(pixel(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (buttonFor(e.button.button, button)) state.press(button, pixel(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (buttonFor(e.button.button, button)) {
                    // The position is brought up to date before the release, so that the release
                    // happens where the button was let go and not at the last motion event.
                    state.moveTo(pixel(e.button.x, e.button.y));
                    state.release(button);
                }
                break;
            case SDL_KEYDOWN:
                // A held key makes SDL send repeated key-down events; only the first counts as a
                // press.
                if (!e.key.repeat) state.keyDown(keyFor(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                state.keyUp(keyFor(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                state.addText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // A key or button let go while another window has the focus may not be reported
                // here, and would otherwise stay held.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.releaseAll();
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
