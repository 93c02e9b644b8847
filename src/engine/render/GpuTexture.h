#pragma once

namespace engine {

class Texture2D;

// A texture's copy on the GPU, with its filter and wrap kept in step.
class GpuTexture {
public:
    GpuTexture();
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    void upload(const Texture2D& texture);
    // Binds to unit 0, first matching the sampling to the texture's settings.
    void bind(const Texture2D& texture);

private:
    unsigned id_ = 0;
    int filter_ = -1;
    int wrap_ = -1;
};

}  // namespace engine
