#pragma once
#include "engine/math/Rect.h"

// Where the parts of a body read their kit textures ("kits/Mats/<kit>/body", "/arm", "/leg"), in each
// texture's 0..1 coordinates, v up. The asset generator paints the kits by these places and the body
// rig maps its pieces onto them, so the two always agree. Every kit texture keeps a white corner that
// the skin pieces read, tinted there by the skin colour.
struct KitLayout {
    static constexpr int BODY_SIZE = 128;  // body: square
    static constexpr int ARM_SIZE = 64;    // arm: square
    static constexpr int LEG_WIDTH = 64;   // leg: twice as tall as wide
    static constexpr int LEG_HEIGHT = 128;

    // The white corner: pixels 0 to 5 of every kit texture, and where skin reads it.
    static constexpr int WHITE_PIXELS = 6;
    static constexpr float WHITE_U = 0.02f;
    static constexpr float WHITE_V = 0.02f;

    // Body: the shirt round the torso (u: front, wearer's left side, back, right side, a quarter each),
    // the shorts below.
    static constexpr engine::Rect SHIRT{0.0f, 0.5f, 1.0f, 0.5f};
    static constexpr engine::Rect SHORTS{0.0f, 0.0f, 1.0f, 0.5f};
    // Arm: the sleeve above.
    static constexpr engine::Rect SLEEVE{0.0f, 0.5f, 1.0f, 0.5f};
    // Leg: the shorts' leg at the top, the sock below it.
    static constexpr engine::Rect LEG_SHORTS{0.0f, 0.75f, 1.0f, 0.25f};
    static constexpr engine::Rect SOCK{0.0f, 0.08f, 1.0f, 0.62f};

    // A place inside r, kept off its edges so that point sampling never reads a neighbour.
    static constexpr engine::Rect inset(const engine::Rect& r, float by = 0.03f) {
        return {r.x + r.width * by, r.y + r.height * by, r.width * (1 - 2 * by), r.height * (1 - 2 * by)};
    }
};
