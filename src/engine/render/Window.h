#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>

struct SDL_Window;

namespace engine {

// The game's window and its OpenGL 3.3 core context (SDL2 + GLEW). Its drawable size
// is the Screen's size.
class Window {
public:
    // Null, with the reason logged, when no window or context can be had.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes the window's events for this frame; false once the player closed the window.
    bool pumpEvents();
    // The events of the last pump, for the input source.
    const std::vector<SDL_Event>& events() const { return events_; }
    // True while the window is minimised or hidden: the application is in the background.
    bool inBackground() const { return background_; }
    void present();
    int width() const { return width_; }
    int height() const { return height_; }
    ::SDL_Window* handle() const { return window_; }

private:
    Window() = default;
    void refreshSize();
    ::SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool background_ = false;
    unsigned long long lastPresent_ = 0;
    std::vector<SDL_Event> events_;
};

}  // namespace engine
