/*
 * Packs textures into one atlas by placing boxes on horizontal shelves. It tries growing
 * power-of-two areas up to maxSize, and if none holds the boxes, doubles the shrink factor and
 * starts again from the original sizes. Only once a layout is found is the atlas resized and
 * filled, and each box turned into a 0..1 rectangle. Boxes stay in the caller's order throughout;
 * a separate list of indices, tallest first, decides the placing.
 */
#include "engine/graphics/TextureAtlas.h"

#include <algorithm>
#include <numeric>

#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

struct Box {
    int w, h;
    int x = 0, y = 0;
};

// Rounds up, so a side never shrinks to 0: 5 over 2 gives 3, and 1 over 16 gives 1.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Shelves, tallest first, in a width x height area; false when they do not fit.
bool shelve(std::vector<Box>& boxes, const std::vector<std::size_t>& order, int width, int height,
            int padding) {
    // x and y are the next free corner and shelf is the height of the current row. In width 8 with
    // padding 1, a 5 x 4 box moves x to 6; a 3 x 3 box then ends at 9, so it opens a new shelf at
    // y = 5.
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        Box& b = boxes[i];
        if (b.w > width) return false;
        if (x + b.w > width) {
            y += shelf + padding;
            x = 0;
            shelf = 0;
        }
        if (y + b.h > height) return false;
        b.x = x;
        b.y = y;
        x += b.w + padding;
        shelf = std::max(shelf, b.h);
    }
    return true;
}

// The smallest power-of-two area (width at least the height, at most twice it) the boxes fit, or 0.
bool fit(std::vector<Box>& boxes, const std::vector<std::size_t>& order, int padding, int maxSize, int& width,
         int& height) {
    for (int side = 1; side <= maxSize; side *= 2) {
        // The flatter area comes first, so the area doubles at each try: 4 x 2, 4 x 4, 8 x 4. Side
        // 1 has no half and skips it; an empty list fits at 1 x 1.
        for (int h : {side / 2, side}) {
            if (h < 1) continue;
            if (shelve(boxes, order, side, h, padding)) {
                width = side;
                height = h;
                return true;
            }
        }
    }
    return false;
}

void copyInto(Texture2D& atlas, const Texture2D* source, const Box& b, int shrink) {
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            // Takes every shrink-th pixel without averaging. As the box size is rounded up, the
            // last sample still lies inside: width 5 at shrink 2 reads columns 0, 2 and 4.
            Color32 c = source ? source->getPixel32(x * shrink, y * shrink) : Color32{255, 255, 255, 255};
            atlas.setPixel32(b.x + x, b.y + y, c);
        }
    }
}

}  // namespace

std::vector<Rect> packTextures(Texture2D& atlas, const std::vector<std::shared_ptr<Texture2D>>& textures,
                               int padding, int maxSize) {
    padding = std::max(0, padding);
    maxSize = std::clamp(maxSize, 1, Texture2D::kMaxSize);
    std::vector<std::size_t> order(textures.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorted once by full height; shrinking rounds all heights alike, so the order still holds at
    // each later factor.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        int ha = textures[a] ? textures[a]->height() : 1, hb = textures[b] ? textures[b]->height() : 1;
        return ha > hb;
    });
    std::vector<Box> boxes;
    int width = 1, height = 1, shrink = 1;
    for (;; shrink *= 2) {
        boxes.clear();
        for (const auto& t : textures)
            boxes.push_back(t ? Box{ceilDiv(t->width(), shrink), ceilDiv(t->height(), shrink)} : Box{1, 1});
        if (fit(boxes, order, padding, maxSize, width, height)) break;
        // No texture side exceeds kMaxSize, so each box is already one pixel here and further
        // halving would change nothing.
        if (shrink >= Texture2D::kMaxSize) {  // even one pixel each does not fit: they share the corner
            for (Box& b : boxes)
                b = Box{1, 1};
            width = height = 1;
            break;
        }
    }
    // Clears the pixels, so it must come before the copying; gaps and unused room stay zero.
    atlas.reinitialize(width, height);
    std::vector<Rect> rects;
    rects.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        copyInto(atlas, textures[i].get(), b, textures[i] ? shrink : 1);
        rects.push_back({static_cast<float>(b.x) / static_cast<float>(width),
                         static_cast<float>(b.y) / static_cast<float>(height),
                         static_cast<float>(b.w) / static_cast<float>(width),
                         static_cast<float>(b.h) / static_cast<float>(height)});
    }
    atlas.apply();
    return rects;
}

}  // namespace engine
