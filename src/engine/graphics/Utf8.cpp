/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 calls nextCodepoint until the index
 * reaches the end of the text; each call moves the index by at least one byte, so malformed input
 * cannot stall the loop. appendUtf8 goes the other way, choosing one to four bytes by the size of
 * the value.
 */
#include "engine/graphics/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Gives 0 for a byte that cannot start a sequence: a continuation byte (0x80 to 0xBF) or 0xF8 and
// above.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

// Needs i < text.size(), since the lead byte is read before any check.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
    // Smallest value allowed for each length, indexed by n. It rejects overlong forms: C0 80
    // decodes to 0, which is below 0x80.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    auto lead = static_cast<unsigned char>(text[i]);
    int n = sequenceLength(lead);
    if (n == 0 || i + static_cast<std::size_t>(n) > text.size()) {
        ++i;
        return kReplacement;
    }
    // The mask drops the length bits of the lead. For E2 82 AC, n is 3 and 0x7F >> 3 is 0x0F, so
    // cp starts at 2, then becomes 0x82 and 0x20AC.
    char32_t cp = n == 1 ? lead : (lead & (0x7F >> n));
    for (int k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < kMinimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(n);
    return cp;
}

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size())
        out.push_back(nextCodepoint(text, i));
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace engine
