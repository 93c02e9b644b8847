// Images (PNG, BMP, TGA) as textures decode them; a decoded image must survive a PNG round trip.
#include <vector>

#include "FuzzSupport.h"
#include "engine/graphics/Texture2D.h"

namespace fuzz {

void fuzzImage(Bytes bytes) {
    quietLog();
    engine::Texture2D image(1, 1);
    if (!image.loadImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) return;
    // Encoding is slow; small pictures show a round-trip fault as well as large ones.
    if (image.width() * image.height() > 256 * 256) return;
    engine::Texture2D back(1, 1);
    fuzzCheck(back.loadImage(image.encodeToPNG()), "a decoded image does not load back from its PNG");
    fuzzCheck(back.data() == image.data() && back.width() == image.width(), "an image changes through a PNG");
}

}  // namespace fuzz
