#pragma once
#include <memory>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Texture2D;

// Packs the textures side by side into atlas, which takes the size they need (powers of two, at most
// maxSize a side; when they do not fit, all are halved until they do) and keeps its own format. Returns
// one rectangle per texture, in the atlas's 0..1 coordinates, in the order given; a null texture gets a
// white 1 x 1 place of its own, so every entry keeps its rectangle. padding is the gap in pixels.
std::vector<Rect> packTextures(Texture2D& atlas, const std::vector<std::shared_ptr<Texture2D>>& textures,
                               int padding, int maxSize);

}  // namespace engine
