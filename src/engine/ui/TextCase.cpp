/*
 * Decodes a text one code point at a time and appends its capital form to a new string. toUpper()
 * settles the language-dependent and multi-letter cases first; upperOf() then handles single
 * letters by fixed offsets and leaves the alternating runs to pairedUpper(). A code point that no
 * rule matches passes through unchanged.
 */
#include "engine/ui/TextCase.h"

#include "engine/graphics/Utf8.h"

namespace engine {
namespace {

bool inRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

// Runs where each capital is followed by its small letter (capital even in the first runs, odd in the
// runs that start on an odd code point).
char32_t pairedUpper(char32_t c) {
    // In these runs the small letter is the even one: 0x13A becomes 0x139, while elsewhere 0x101
    // becomes 0x100.
    bool oddRun = inRange(c, 0x139, 0x148) || inRange(c, 0x179, 0x17E) || inRange(c, 0x1CD, 0x1DC) ||
                  inRange(c, 0x4C1, 0x4CE);
    // 0x138 and 0x149 lie inside the block but have no capital just before them.
    bool paired = (inRange(c, 0x100, 0x17F) && c != 0x138 && c != 0x149) || inRange(c, 0x1CD, 0x1DC) ||
                  inRange(c, 0x1DE, 0x1EF) || inRange(c, 0x1F8, 0x21F) || inRange(c, 0x222, 0x233) ||
                  inRange(c, 0x246, 0x24F) || inRange(c, 0x460, 0x481) || inRange(c, 0x48A, 0x4BF) ||
                  inRange(c, 0x4C1, 0x4CE) || inRange(c, 0x4D0, 0x52F) || inRange(c, 0x1E00, 0x1E95) ||
                  inRange(c, 0x1EA0, 0x1EFF);
    if (!paired) return c;
    bool small = oddRun ? c % 2 == 0 : c % 2 == 1;
    return small ? c - 1 : c;
}

char32_t upperOf(char32_t c) {
    if (inRange(c, U'a', U'z')) return c - 32;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;  // micro sign: Greek capital mu
    // 0xF7 is the division sign, which sits among the letters.
    if (inRange(c, 0xE0, 0xFE) && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // This and the long s must be caught before pairedUpper(), which would turn them into 0x130
    // and 0x17E.
    if (c == 0x131) return U'I';  // dotless i
    if (c == 0x17F) return U'S';  // long s
    if (inRange(c, 0x3B1, 0x3C1) || inRange(c, 0x3C3, 0x3CB)) return c - 0x20;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c == 0x3AC) return 0x386;
    // The accented Greek letters sit at other distances from their capitals: 0x3AD - 0x25 = 0x388.
    if (inRange(c, 0x3AD, 0x3AF)) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (inRange(c, 0x430, 0x44F)) return c - 0x20;
    if (inRange(c, 0x450, 0x45F)) return c - 0x50;
    // This small letter follows its run, whereas its capital stands before it, so the pairing rule
    // cannot reach it.
    if (c == 0x4CF) return 0x4C0;
    if (inRange(c, 0xFF41, 0xFF5A)) return c - 0x20;  // full-width Latin in CJK texts
    return pairedUpper(c);
}

// Letters whose capital is more than one letter.
const char* expands(char32_t c) {
    switch (c) {
        case 0x149:
            return "\u02BCN";
        case 0xFB00:
            return "FF";
        case 0xFB01:
            return "FI";
        case 0xFB02:
            return "FL";
        case 0xFB03:
            return "FFI";
        case 0xFB04:
            return "FFL";
        case 0xFB05:
        case 0xFB06:
            return "ST";
        default:
            return nullptr;
    }
}

}  // namespace

std::string toUpper(std::string_view text, std::string_view language) {
    bool turkic = language == "tr" || language == "az";
    std::string out;
    // A first estimate only; the string still grows when capitals take more bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = nextCodepoint(text, i);
        // Tested before upperOf(), which would give the plain I.
        if (c == U'i' && turkic) {
            appendUtf8(out, 0x130);
        } else if (c == 0xDF) {
            out += "SS";
        } else if (const char* many = expands(c)) {
            out += many;
        } else {
            appendUtf8(out, upperOf(c));
        }
    }
    return out;
}

}  // namespace engine
