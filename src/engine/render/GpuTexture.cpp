/*
 * Owns one GL texture: upload replaces its pixels, bind sets how they are sampled. Only level 0 is
 * filled and GL's default minifying filter needs mipmaps, so drawing relies on bind having set the
 * filter.
 */
#include "engine/render/GpuTexture.h"

#include <GL/glew.h>

#include "engine/graphics/Texture2D.h"

namespace engine {

GpuTexture::GpuTexture() {
    glGenTextures(1, &id_);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id_);
}

void GpuTexture::upload(const Texture2D& t) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows have no padding: three RGB24 pixels take 9 bytes, where GL's default alignment would
    // step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool rgb = t.format() == TextureFormat::RGB24;
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, t.width(), t.height(), 0, rgb ? GL_RGB : GL_RGBA,
                 GL_UNSIGNED_BYTE, t.data().data());
}

void GpuTexture::bind(const Texture2D& t) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id_);
    int filter = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    int wrap = t.wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // The initial -1 matches no GL value, so the first bind sets both.
    if (filter != filter_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        filter_ = filter;
    }
    if (wrap != wrap_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        wrap_ = wrap;
    }
}

}  // namespace engine
