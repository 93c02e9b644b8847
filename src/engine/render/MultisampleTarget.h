#pragma once

namespace engine {

// An off-screen multisampled colour, depth and stencil buffer the frame is drawn into, then
// resolved into the window's buffer: thin far lines (pitch markings, the net) stay
// whole on any GL, whatever visuals the window system offers.
class MultisampleTarget {
public:
    static constexpr int kSamples = 4;

    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the target for drawing at this size, remaking it when the size changed;
    // false (the window's buffer is bound instead) when it cannot be had.
    bool begin(int width, int height);
    // Copies the resolved picture into the window's buffer and binds that.
    void resolve();

private:
    void release();
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
};

}  // namespace engine
