#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The game's window and its OpenGL 3.3 core context (SDL2 + GLEW).
class Window {
public:
    // Null, with the reason logged, when no window or context can be had.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles window events; false once the player closed the window.
    bool pumpEvents();
    void present();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Window() = default;
    ::SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    unsigned long long lastPresent_ = 0;
};

}  // namespace engine
