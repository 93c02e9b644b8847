/*
 * Opens an SDL window with an OpenGL 3.3 core context and runs its per-frame work. Once open
 * succeeds, pumpEvents gathers a frame's input and window state, and present shows the drawn frame
 * and paces the loop. Both opening and pumping end in refreshSize, which keeps Screen in step with
 * the drawable area.
 */
#include "engine/render/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include "engine/camera/Screen.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    // These must precede SDL_CreateWindow, which picks the pixel format from them; later changes
    // would not reach this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // shadows are drawn once where they overlap
    // Created before its handles, so that an early return below lets the destructor undo whatever
    // steps succeeded.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        Log::error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    // Makes GLEW load entry points that a core context does not announce in the old extension
    // string.
    glewExperimental = GL_TRUE;
    if (GLenum err = glewInit(); err != GLEW_OK) {
        Log::error(std::string("cannot load OpenGL: ") +
                   reinterpret_cast<const char*>(glewGetErrorString(err)));
        return nullptr;
    }
    glGetError();  // glewInit leaves a harmless error behind on core contexts
    SDL_GL_SetSwapInterval(1);
    w->refreshSize();
    return w;
}

Window::~Window() {
    // The context goes before its window; either may be null after a failed open.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::refreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::setSize(width_, height_);
}

bool Window::pumpEvents() {
    events_.clear();
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        // A quit does not end the loop: the queue is still drained into events_.
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            Uint8 what = e.window.event;
            if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) background_ = true;
            if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_SHOWN) background_ = false;
        }
        events_.push_back(e);
    }
    refreshSize();
    return open;
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
    // Frames have a fixed length; without vsync, pace them to 60 per second.
    constexpr unsigned long long kFrameMs = 1000 / 60;
    unsigned long long now = SDL_GetTicks64();
    // Example: 5 ms after the last present, this waits 11 ms (1000 / 60 is 16 in whole numbers).
    // Zero in lastPresent_ means no frame has been shown yet.
    if (lastPresent_ && now - lastPresent_ < kFrameMs)
        SDL_Delay(static_cast<Uint32>(kFrameMs - (now - lastPresent_)));
    lastPresent_ = SDL_GetTicks64();
}

}  // namespace engine
