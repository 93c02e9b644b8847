#pragma once
#include <memory>

namespace engine {

class Texture2D;

// What can read the frame just drawn back (the window's renderer).
class FrameReader {
public:
    virtual ~FrameReader() = default;
    virtual std::shared_ptr<Texture2D> readFrame() const = 0;
};

// The picture on the screen, read at the end of a frame (a routine waiting for the end of the frame):
// an RGB image of the screen's size. Without a window (headless) it is black.
struct ScreenCapture {
    static std::shared_ptr<Texture2D> readScreen();
};

// Whether the graphics device draws many copies of a mesh in one go: every OpenGL 3.3 one does.
struct SystemInfo {
    static bool supportsInstancing() { return true; }
};

}  // namespace engine
